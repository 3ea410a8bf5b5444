"""The page's colours, as its own styles give them: every mark on the board stands out at least
3 to 1 from every square colour it can lie on, every count 4.5 to 1, the counts' colours deepen
count by count, and the terminal's text and a selection in it can be read."""

import re

import pytest

from pages import FIRST_PROMPT, SCREEN_LIMIT, Page

STEPS_SEEN = (0, 5, 13)  # of the longest route: the knight alone, every kind of try, the last


def contrast_ratio(first, second):
    def luminance(colour):
        channels = [int(value) / 255 for value in re.findall(r"\d+", colour)[:3]]
        linear = [value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
                  for value in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def hex_colour(colour):
    return "rgb({}, {}, {})".format(*bytes.fromhex(colour[1:]))


@pytest.fixture(scope="module")
def drawn(desktop, url):
    """The colours the board draws at the steps seen, put together: the squares' fills, the
    marks and the counts; and at the last step, where the route ends and the target's ring."""
    page = Page(desktop, url)
    page.type_dialogue((0, 0, 3, 0))
    fills, marks, counts = set(), set(), set()
    for step in reversed(STEPS_SEEN):
        page.show_step(step)
        colours = page.board.mark_colours()
        fills |= set(colours["squares"])
        marks |= {tuple(mark) for mark in colours["marks"]}
        counts |= set(colours["counts"])
        if step == STEPS_SEEN[-1]:
            last, ring = colours["last"], colours["ring"]
    return {"fills": fills, "marks": marks, "counts": counts, "last": last, "ring": ring,
            "legend": page.board.legend()}


def test_every_mark_stands_out_on_every_square_colour(drawn):
    low = [f"{kind} ({colour}) on {fill}: {contrast_ratio(fill, colour):.2f} to 1"
           for fill in sorted(drawn["fills"]) for kind, colour in sorted(drawn["marks"])
           if contrast_ratio(fill, colour) < 3]
    assert not low


def test_every_count_reads_on_every_square_colour(drawn):
    low = [f"a count ({colour}) on {fill}: {contrast_ratio(fill, colour):.2f} to 1"
           for fill in sorted(drawn["fills"]) for colour in drawn["counts"]
           if contrast_ratio(fill, colour) < 4.5]
    assert not low


def test_counts_colours_deepen_count_by_count(drawn):
    legend = drawn["legend"]
    depths = [contrast_ratio("rgb(255, 255, 255)", hex_colour(legend[str(count)]))
              for count in range(len(legend))]
    assert depths == sorted(set(depths)), legend
    # Every count the longest route reaches, 0 to 5, and white, is a square's colour.
    assert {hex_colour(colour) for colour in legend.values()} | {"rgb(255, 255, 255)"} <= \
        drawn["fills"]


def test_routes_last_arrow_ends_inside_the_targets_ring(drawn):
    """The route's last head reaches into the target's square, where its pointer would be."""
    x, y = drawn["last"]
    left, top, width, height = drawn["ring"]
    assert left < x < left + width and top < y < top + height, f"the arrow ends at ({x}, {y})"


def test_terminal_text_and_a_selection_in_it_can_be_read(page):
    page.open()
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT.rstrip(), "the first prompt")
    page.terminal.select_first_word()
    page.wait_for(lambda: page.terminal.looks()["selected"],
                  "a double click on the terminal's first word to select it", SCREEN_LIMIT)
    looks = page.terminal.looks()
    text, ground = looks["text"], looks["ground"]
    assert contrast_ratio(text, ground) >= 4.5, f"{text} on {ground}"
    for colour in set(looks["selected"]):
        assert contrast_ratio(colour, ground) >= 1.5 and contrast_ratio(colour, text) >= 4.5, \
            f"the selection ({colour}) on {ground} with text in {text}"
