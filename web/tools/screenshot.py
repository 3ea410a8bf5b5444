#!/usr/bin/env python3
"""Makes the README's picture of the page: the terminal and the board of the unpacked page in
headless Chromium, in a window of 1280 by 1000 pixels, after the dialogue for the knight on
(0 ; 0) and the target on (3 ; 0), stepped on to STEP, where the board shows a square taken, its
tries, the queue and the tree, down to the step's words, in COLOURS colours, which keep it small
beside the other documents that the packages install. Fails when the PNG is larger than
MAX_BYTES.

    web/tools/screenshot.py PAGE_FOLDER docs/page.png

Needs Debian's chromium, chromium-driver, python3-selenium and python3-pil; run it with Debian's
/usr/bin/python3.
"""

import io
import pathlib
import sys
import tempfile

from PIL import Image

from selenium.webdriver.common.by import By

import served_page

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "browser_tests"))
from pages import Page  # noqa: E402 pylint: disable=wrong-import-position

MAX_BYTES = 40 * 1024
COLOURS = 32
STEP = 5


def main():
    if len(sys.argv) != 3 or not (pathlib.Path(sys.argv[1]) / "index.html").is_file():
        sys.exit("usage: web/tools/screenshot.py PAGE_FOLDER OUTPUT.png")
    output = pathlib.Path(sys.argv[2])
    server, url = served_page.serve(pathlib.Path(sys.argv[1]).resolve())
    with tempfile.TemporaryDirectory(prefix="knight-route-screenshot-") as profile:
        driver = served_page.browser(profile, 1280, 1000)
        try:
            page = Page(driver, url)
            page.type_dialogue((0, 0, 3, 0))
            page.wait_for(lambda: page.board.step() == "0", "the search on the board")
            page.show_step(STEP)
            page.blur()  # no cursor in the picture
            shot = driver.find_element(By.CSS_SELECTOR, ".panes").screenshot_as_png
            # Down to the step's words under the board and the tries beside it.
            bottom = driver.execute_script(
                "const top = document.querySelector('.panes').getBoundingClientRect().top;"
                " return Math.max(...['#board-text', '#tries'].map((id) =>"
                " document.querySelector(id).getBoundingClientRect().bottom)) - top + 8")
        finally:
            driver.quit()
            server.shutdown()
    picture = Image.open(io.BytesIO(shot)).convert("RGB")
    picture = picture.crop((0, 0, picture.width, min(picture.height, round(bottom))))
    picture.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT).save(output, optimize=True)
    size = output.stat().st_size
    print(f"{output}: {size} bytes")
    if size > MAX_BYTES:
        sys.exit(f"{output} is {size} bytes, more than {MAX_BYTES}")


if __name__ == "__main__":
    main()
