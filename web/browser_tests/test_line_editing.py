"""The terminal's line discipline: what is typed is echoed and can be rubbed out, on the screen
exactly as in the line; keys that are no text leave the line as it was; text that comes without
keys (inserted, composed, pasted) is taken as typed; Enter hands the line to the program."""

import pytest

import cases
from pages import COLUMNS, FIRST_PROMPT, SECOND_PROMPT, Keys

ROUTE_0_0_TO_3_3 = cases.expected("route_0_0_to_3_3")
ROUTE_3_3_TO_0_0 = cases.expected("route_3_3_to_0_0")
REJECTED = cases.expected("rejected")
# The program takes a line in reads of this many bytes; a longer line comes in more than one.
READ_SIZE = 256
LONG_LINE = "0" * 300 + "1"
SCREENFUL = 1000  # characters: more than the terminal's 24 rows of 40 hold


def edited(first_row, *more):
    """The screen's first rows once the edited line is handed on: the second prompt follows."""
    return [first_row, *more, SECOND_PROMPT.rstrip()]


# Each: what is typed at the first prompt, the keys after it (("ctrl", letter) is that chord,
# ("alt", letter) too; ("wait", prompt) waits for the program to write the prompt), and the
# screen's first rows once Enter has handed the line on.
EDITING = [pytest.param(*row[1:], id=row[0]) for row in (
    ("Backspace back across a wrapped row", "1234567890123456789", [Keys.BACKSPACE * 19 + "0"],
     edited(FIRST_PROMPT + "0")),
    ("Backspace over characters two columns wide", "1\u6f22\u5b57", [Keys.BACKSPACE * 2],
     edited(FIRST_PROMPT + "1")),
    ("Backspace over a Tab", "\t", [Keys.BACKSPACE + "0"], edited(FIRST_PROMPT + "0")),
    ("Backspace over a Tab in a row's last column",
     "0" * (COLUMNS - len(FIRST_PROMPT) - 1) + "\t", [Keys.BACKSPACE],
     edited(FIRST_PROMPT + "0" * (COLUMNS - len(FIRST_PROMPT) - 1))),
    ("a Tab, to the next tab stop", "\t0", [], edited(FIRST_PROMPT + " " * 7 + "0")),
    ("Backspace over a wide character at a wrapped row's end", "123456789012345\u6f22",
     [Keys.BACKSPACE * 16 + "1"], edited(FIRST_PROMPT + "1")),
    ("Backspace at a wrapped row's start, then the same again", "0000000000000001",
     [Keys.BACKSPACE + "1"], edited(FIRST_PROMPT + "000000000000000", "1")),
    ("Backspace on an empty line", "", [Keys.BACKSPACE + Keys.BACKSPACE + "0"],
     edited(FIRST_PROMPT + "0")),
    ("Ctrl-H as Backspace", "12", [("ctrl", "h")], edited(FIRST_PROMPT + "1")),
    ("Ctrl-A, which types nothing", "1", [("ctrl", "a"), "2"], edited(FIRST_PROMPT + "12")),
    ("Alt with a letter, which types nothing", "1", [("alt", "x"), "2"],
     edited(FIRST_PROMPT + "12")),
    ("Ctrl-J, a line end as Enter is", "1", [("ctrl", "j"), ("wait", SECOND_PROMPT), "2"],
     [FIRST_PROMPT + "1", SECOND_PROMPT + "2", "Zadej x souradnici cile:"]),
    ("arrow keys, which type nothing", "1", [Keys.LEFT + Keys.UP + "2"],
     edited(FIRST_PROMPT + "12")),
    ("Ctrl-D, which hands on the line without a line end", "1", [("ctrl", "d"), "2"],
     edited(FIRST_PROMPT + "12")),
    # The rows scrolled out of sight stay as they are; the cursor goes no further up than the
    # screen's first row.
    ("Backspace back to a start scrolled out of sight", "0" * SCREENFUL,
     [Keys.BACKSPACE * SCREENFUL + "1"], edited(" " * len(FIRST_PROMPT) + "1")),
    ("a line longer than one read", LONG_LINE, [],
     edited(*[(FIRST_PROMPT + LONG_LINE)[at:at + COLUMNS]
              for at in range(0, len(FIRST_PROMPT + LONG_LINE), COLUMNS)])),
)]


@pytest.mark.parametrize(("typed", "keys", "rows"), EDITING)
def test_edited_line_shows_as_it_is_handed_on(page, typed, keys, rows):
    page.open()
    page.type(typed)
    for key in keys:
        if isinstance(key, tuple) and key[0] == "wait":
            page.terminal.wait_for_prompt(key[1])
        elif isinstance(key, tuple):
            page.chord(*key)
        else:
            page.type(key)
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.terminal.state() == "waiting" and page.terminal.transcript().endswith(b": "),
                  "the next prompt")
    page.terminal.screen_shows(lambda shown: shown[:len(rows)] == rows and not any(shown[len(rows):]),
                      f"the edited line alone: {rows}")


# The first byte after a whole read, a letter where the number's digits end, rejects the input at
# once; a 4 as the last byte of a whole read, once the other three are read.
@pytest.mark.parametrize(("line", "others"), [
    pytest.param("0" * READ_SIZE + "x", (), id="a letter after a whole read"),
    pytest.param("0" * (READ_SIZE - 1) + "4", ("0", "0", "0"), id="a 4 ending a whole read"),
])
def test_line_longer_than_a_read_is_read_whole(page, line, others):
    page.open()
    page.type(line + Keys.ENTER)
    for other in others:
        page.terminal.type_line(other)
    page.wait_for(lambda: page.terminal.transcript().endswith(b"\n"), "the program's answer")
    assert page.terminal.transcript() == REJECTED


def test_text_inserted_after_a_key_is_typed(page):
    page.open()
    page.type("0")
    page.terminal.insert_text("03")
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT + "003",
                      "the typed 0 and the inserted 03 on the screen")
    page.type(Keys.ENTER)
    page.terminal.wait_for_prompt(SECOND_PROMPT)
    page.terminal.answer((3, 0, 0))
    assert page.terminal.transcript() == ROUTE_3_3_TO_0_0


def test_composed_text_is_typed_once_committed(page):
    page.open()
    page.type("3" + Keys.ENTER)
    page.terminal.wait_for_prompt(SECOND_PROMPT)
    # Composed in an input method: a letter, then another, then committed as 3.
    for composing in ("\u0161", "\u0161x"):
        page.terminal.compose(composing)
    page.terminal.composing_input("5")  # not typed: it comes again, composed
    page.terminal.insert_text("3")
    page.terminal.screen_shows(lambda rows: rows[:2] == [FIRST_PROMPT + "3", SECOND_PROMPT + "3"],
                      "the composed 3 alone on the screen")
    page.type(Keys.ENTER)
    page.terminal.answer((0, 0))
    assert page.terminal.transcript() == ROUTE_3_3_TO_0_0


def test_inserted_text_keeps_its_spaces(page):
    page.open()
    page.terminal.insert_text(" 1")
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT + " 1",
                      "the inserted text with its space")


def test_text_beyond_ascii_is_handed_on_as_utf8(page):
    """The two bytes of U+0133, no digit among them: the program rejects them."""
    page.open()
    page.terminal.insert_text("\u0133")
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.terminal.transcript().endswith(b"\n"), "the program to read U+0133")
    assert page.terminal.transcript() == REJECTED


def test_pasted_line_waits_unread_while_the_program_runs(page):
    page.open()
    assert page.terminal.paste("0\n") == "running"


def test_pasted_dialogue_is_typed(page):
    page.open()
    page.terminal.paste("0\n0\n3\n3\n")
    page.wait_for(lambda: page.terminal.state() == "waiting" and page.terminal.transcript().endswith(b"\n"),
                  "the pasted dialogue's table")
    assert page.terminal.transcript() == ROUTE_0_0_TO_3_3


def test_text_typed_ahead_of_a_prompt_is_rubbed_out_where_it_stands(page):
    page.open()
    page.terminal.paste("1\n23")
    page.terminal.wait_for_prompt(SECOND_PROMPT)
    page.type(Keys.BACKSPACE + Keys.ENTER)
    page.terminal.wait_for_prompt("cile: ")
    page.terminal.screen_shows(lambda rows: rows[:3] == [
        FIRST_PROMPT + "1", "2 " + SECOND_PROMPT.rstrip(), "Zadej x souradnici cile:"],
        "the 3 typed ahead rubbed out")
