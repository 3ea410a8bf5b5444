"""The unpacked page served from 127.0.0.1 and a headless Chromium to open it, shared by the page's
test, its screenshot and its benchmark. Needs Debian's chromium, chromium-driver and
python3-selenium.

The server compresses what it sends with gzip when the browser asks for it, as a real host does,
so that the browser and Lighthouse see what a visitor's browser sees; each file once, so that
only the first request for it waits for the compression.
"""

import functools
import gzip
import json
import http.server
import os
import shutil
import subprocess
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.remote.remote_connection import RemoteConnection

CHROMIUM_FLAGS = ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update",
                  "--disable-sync")


class Handler(http.server.SimpleHTTPRequestHandler):
    # Each file compressed once, as a host serves files compressed ahead: path -> (mtime, body).
    compressed = {}
    compressed_lock = threading.Lock()

    def __init__(self, *args, wasm_type="application/wasm", **kwargs):
        self.wasm_type = wasm_type
        super().__init__(*args, **kwargs)

    def guess_type(self, path):
        return self.wasm_type if str(path).endswith(".wasm") else super().guess_type(path)

    def log_message(self, format, *args):  # pylint: disable=redefined-builtin
        pass

    def gzipped(self, path):
        mtime = os.stat(path).st_mtime_ns
        with self.compressed_lock:
            cached = self.compressed.get(path)
            if cached is None or cached[0] != mtime:
                with open(path, "rb") as file:
                    cached = (mtime, gzip.compress(file.read(), mtime=0))
                self.compressed[path] = cached
        return cached[1]

    def do_GET(self):  # pylint: disable=invalid-name
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            super().do_GET()
            return
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "max-age=3600")
        self.end_headers()
        self.wfile.write(body)


def serve(folder, wasm_type="application/wasm"):
    """Serves FOLDER on a free port of 127.0.0.1 until shutdown(), its WebAssembly as WASM_TYPE;
    the URL of its index.html."""
    handler = functools.partial(Handler, directory=str(folder), wasm_type=wasm_type)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


def chromium_flags():
    flags = list(CHROMIUM_FLAGS)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root otherwise
    return flags


BROWSER_LIMIT = 30  # seconds for a page to load or a script of the test's to run


def browser(profile, width=1200, height=1000, phone=False, languages=None):
    """A headless Chromium with a fresh profile; PHONE emulates a phone of WIDTH by HEIGHT CSS
    pixels, with touch; LANGUAGES, where given, are the browser's, the one it prefers first."""
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in chromium_flags() + [f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko)"
                         " Chrome/120.0 Mobile Safari/537.36"})
    else:
        options.add_argument(f"--window-size={width},{height}")
    if languages:
        options.add_argument(f"--lang={languages[0]}")
        options.add_experimental_option("prefs", {"intl.accept_languages": ",".join(languages)})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    # A renderer stuck in an endless loop holds chromedriver too: the test's own wait on each
    # answer ends it, a little after chromedriver's limits would.
    RemoteConnection.set_timeout(BROWSER_LIMIT + 10)
    driver = webdriver.Chrome(service=service, options=options)
    # A page that never yields (a script in an endless loop) fails the step that waits on it,
    # instead of holding the test until it is killed.
    driver.set_page_load_timeout(BROWSER_LIMIT)
    driver.set_script_timeout(BROWSER_LIMIT)
    mutant = os.environ.get("__STRYKER_ACTIVE_MUTANT__")
    if mutant:
        # StrykerJS's mutant under test (web/mutation/mutation_test.sh): the page's instrumented
        # scripts look for it here, where a browser has no environment.
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": f"globalThis.__stryker__ = {{ activeMutant: {json.dumps(mutant)} }};"})
    return driver


def end_browser(driver):
    """Ends chromedriver and the Chromium it started, without asking the page."""
    process = driver.service.process
    subprocess.run(["pkill", "-KILL", "-P", str(process.pid)], check=False)
    process.kill()
    process.wait()
