"""The page in Czech and in English: opened in Czech by a link's lang=cs or by a Czech browser,
with no English word of the page's own left at any step, in the code view, the presenting view
and the learner's turn, and every word said to be Czech; the language changed in place by its
control or by a link, the search, the step, the modes and the address kept; lang= alone; a
refused link said in Czech."""

import re

import pytest

import cases
from cases import SEARCHES
from pages import Page

LONGEST = SEARCHES[3]
# English words that no Czech text of the page's own holds ("program" is Czech too); the
# program's texts, findRoute's code and its values' names are apart, and so are the keys' names
# (Tab, Esc, Home, End, Page Down), which Czech uses too.
ENGLISH = re.compile(
    r"(?<![^\W\d_])(the|and|of|is|step|steps|square|squares|queue|board|search|route|count|counts"
    r"|reached|taken|tries|try|move|moves|target|knight|layer|line|lines|show|shown|present"
    r"|play|pause|pick|answer|next|first|last|back|on|copy|link|terminal|what|which"
    r"|your|turn|right|not|so|none|pace|language|start|again|another|exercise|predict"
    r"|predicting|front|with|from|its|it|no)(?![^\W\d_])", re.IGNORECASE)


# What a Czech text may hold of another language: a link's fields, as in #knight=0,0, and the
# name of one of findRoute's values before the value.
FOREIGN = re.compile(r"#\S+|\b(square|distance|slot|nextX|nextY) (?=[(\d-])")


# The words that the Czech textbook's terms replaced: taking ("vzít"), a try ("pokus", "slot"),
# the arrow to a predecessor ("ukazatel"), showing ("ukázat").
OLD = re.compile(r"vzetí|vzat|vzal|vezm|vzít|pokus|slot|ukazatel|ukázan|ukázat", re.IGNORECASE)


def english_left(page):
    """The page's own words that are in English, not said to be Czech, or the old words."""
    return [(text, lang) for text, lang in page.words.shown()
            if lang != "cs" or ENGLISH.search(FOREIGN.sub("", text)) or
            OLD.search(FOREIGN.sub("", text))]


def in_czech(browser_at, how):
    """A page in Czech, by a link's lang=cs or by a Czech browser: the fragment to add, and the
    page."""
    if how == "link":
        return "&lang=cs", browser_at(1200, 1000, languages=["en-US"])
    return "", browser_at(1200, 1000, languages=["cs-CZ", "cs"])


HOW = [pytest.param("link", id="lang=cs"), pytest.param("browser", id="a Czech browser")]


@pytest.mark.parametrize("how", HOW)
def test_in_czech_no_english_word_is_left_at_any_step_or_line(browser_at, how):
    more, page = in_czech(browser_at, how)
    page.load("#knight={},{}&target={},{}&step=0".format(*LONGEST.typed) + more)
    page.wait_for(lambda: page.board.step() == "0" and page.terminal.state() == "waiting",
                  "the link's search")
    assert page.words.language() == "cs" and page.words.chosen() == "cs"
    for step in range(LONGEST.last + 1):
        assert page.board.step() == str(step)
        assert not english_left(page), f"step {step}: {english_left(page)}"
        if step < LONGEST.last:
            page.controls.click("step on")
    page.controls.click("show code")
    page.controls.click("first step")
    for _ in range(30):
        assert not english_left(page), f"at {cases.place(page)}: {english_left(page)}"
        page.controls.click("line on")
    page.controls.click("present")
    assert not english_left(page), f"presenting: {english_left(page)}"


def test_in_czech_the_learners_turn_leaves_no_english_word(browser_at):
    page = browser_at(1200, 1000, languages=["cs"])
    page.load("#knight=0,0&target=3,3&predict=1")
    page.turn.wait_for_ask("order")
    assert not english_left(page), english_left(page)
    page.board.click_square(1, 2)  # the right squares in the wrong order
    page.board.click_square(2, 1)
    page.turn.answer()
    page.turn.wait_for_ask("next")
    assert page.turn.shown()["verdict"].startswith("Ne, pole jsou správná, ale pořadí ne")
    assert page.board.queue()["queueTaken"] == "Ve frontě jsou 2 pole: které je na " \
        "začátku, řekněte vy."
    assert not english_left(page), english_left(page)
    page.board.click_square(2, 1)
    page.turn.wait_for_ask("order")
    assert page.turn.shown()["verdict"].startswith("Správně")
    page.turn.reveal()
    page.turn.wait_for_ask("route")
    assert not english_left(page), english_left(page)
    page.board.click_square(1, 2)  # as short, but not the program's way
    page.turn.answer()
    page.turn.wait_for_ask(None)
    shown = page.turn.shown()
    assert shown["scoreText"] == "Správné odpovědi: 1 z\u00a03." and not english_left(page), \
        (shown, english_left(page))


def test_the_language_changed_in_place_keeps_the_search_the_step_and_the_modes(page):
    page.open_at_step(LONGEST.typed, 5)
    page.controls.click("show code")
    for _ in range(3):
        page.controls.click("line on")
    place, (address, length) = cases.place(page), page.link.address()
    step = page.board.step()
    page.words.choose("cs")
    page.wait_for(lambda: page.board.text().startswith(f"Krok {step} z\u00a013"), "the step in Czech")
    assert cases.place(page) == place and page.link.address() == [f"{address}&lang=cs", length]
    assert page.words.language() == "cs" and page.focused() == "language"
    assert page.controls.control("show code").text == "Zobrazit terminál"
    page.words.choose("en")
    page.wait_for(lambda: page.board.text().startswith(f"Step {step} of 13"),
                  "the step in English")
    assert cases.place(page) == place and page.link.address() == [f"{address}&lang=en", length]


def test_a_question_open_stays_open_in_the_other_language(page):
    page.load("#knight=0,0&target=3,0&step=2&predict=1")
    page.turn.wait_for_ask("next")
    page.board.click_square(*LONGEST.steps[2]["queue"][0])
    page.turn.wait_for_ask("order")
    before = page.turn.shown(), page.board.step()
    page.words.choose("cs")
    page.wait_for(lambda: page.turn.shown()["question"].startswith("Jste na řadě"),
                  "the question in Czech")
    shown = page.turn.shown()
    assert (shown["ask"], shown["score"], shown["right"], page.board.step()) == \
        (before[0]["ask"], before[0]["score"], before[0]["right"], before[1])
    assert shown["verdict"].startswith("Správně: prohledávání odebere")


def test_a_link_changes_the_language_in_place_and_lang_alone_opens_the_page_in_it(page):
    page.open_at_step(LONGEST.typed, 5)
    page.script("location.hash = arguments[0]",
                "#knight={},{}&target={},{}&step=5&lang=cs".format(*LONGEST.typed))
    page.wait_for(lambda: page.words.language() == "cs", "the page in Czech")
    assert page.board.step() == "5" and page.board.text().startswith("Krok 5 z\u00a013")
    page.load_fresh("#lang=cs")
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt")
    page.board.wait_for_picking()
    assert page.board.text() == "Vyberte pole koně na šachovnici, nebo zadejte jeho x " \
        "v\u00a0terminálu."
    page.controls.restart("click")
    assert page.link.address()[0] == "#lang=cs" and page.words.language() == "cs"


@pytest.mark.parametrize(("languages", "fragment", "language"), [
    pytest.param(["cs-CZ", "cs"], "", "cs", id="a Czech browser"),
    pytest.param(["cs-CZ", "cs"], "#lang=en", "en", id="a Czech browser, lang=en"),
    pytest.param(["de-DE", "cs"], "", "cs", id="German first, then Czech"),
    pytest.param(["de-DE"], "", "en", id="German alone"),
    pytest.param(["en-GB", "cs"], "#lang=cs", "cs", id="an English browser, lang=cs"),
])
def test_the_browsers_first_language_that_the_page_has_unless_a_link_says(browser_at,
                                                                           languages, fragment,
                                                                           language):
    page = browser_at(1200, 1000, languages=languages)
    page.load(fragment)
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt")
    assert (page.words.language(), page.words.chosen()) == (language, language)
    intro = page.script("return document.querySelector('.intro').textContent")
    assert intro.startswith("Nejkratší cesta" if language == "cs" else "The shortest route")


def test_a_refused_link_is_said_in_czech(browser_at):
    page = browser_at(1200, 1000, languages=["cs"])
    page.load("#knight=0,0,3&target=0")
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt")
    said, _ = page.link.said()
    assert said.startswith("Odkaz nebyl otevřen") and not english_left(page), \
        (said, english_left(page))


@pytest.mark.parametrize("when", ["opened", "pasted"])
def test_a_refused_link_keeps_its_language_in_an_english_browser(browser_at, when):
    page = browser_at(1200, 1000, languages=["en-US"])
    refused = "#knight=a,0&target=3,0&lang=cs"
    if when == "opened":
        page.load(refused)
    else:
        page.load()
        page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt")
        page.script("location.hash = arguments[0]", refused)
    page.wait_for(lambda: page.link.said()[0] != "", "the refusal")
    assert page.link.said()[0].startswith("Odkaz nebyl otevřen"), page.link.said()
    assert page.words.language() == "cs" and page.words.chosen() == "cs"
    assert not english_left(page), english_left(page)


# The terminal's labels for screen readers in each language, as the page opens and once the
# language is changed in place; the terminal itself stays Czech for the program's lines.
TERMINAL_LABELS = {"en": "Terminal input", "cs": "Vstup terminálu"}


@pytest.mark.parametrize(("first", "then"), [("en", "cs"), ("cs", "en")])
def test_the_terminals_labels_are_the_pages_language_and_follow_a_change(browser_at, first,
                                                                       then):
    page = browser_at(1200, 1000, languages=[first])
    page.load()
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt")
    for language in (first, then):
        assert page.terminal.labels() == {"input": TERMINAL_LABELS[language],
                                          "inputLang": language, "regionLang": language,
                                          "own": "cs"}, language
        page.words.choose(then)


def test_the_czech_board_marks_the_target_c_and_the_knight_k(browser_at):
    page = browser_at(1200, 1000, languages=["cs"])
    page.load("#knight=0,0&target=3,3&step=1")
    page.wait_for(lambda: page.board.step() == "1", "the link's step")
    assert sorted(text for text, *_ in page.board.places()["letters"]) == ["C", "K"]
    legend = page.script("return document.querySelector('[data-words=legend]').textContent")
    assert legend.startswith("K\u00a0pole koně, C cíl.")
    description = page.script("return document.querySelector('meta[name=description]').content")
    assert description.startswith("Nejkratší cesta šachového koně")
    page.words.choose("en")
    assert sorted(text for text, *_ in page.board.places()["letters"]) == ["K", "T"]


def test_the_page_that_knows_no_language_of_the_browsers_is_english(page):
    assert isinstance(page, Page)
    page.open()
    assert page.words.language() == "en" and not page.link.address()[0]


# A browser's languages and a link's fragment, and whether the page's English words are kept out
# of sight until its own are drawn.
PENDING = [
    pytest.param(["cs-CZ", "cs"], "", True, id="a Czech browser"),
    pytest.param(["en-US"], "#lang=cs", True, id="lang=cs"),
    pytest.param(["cs-CZ", "cs"], "#lang=en", False, id="a Czech browser, lang=en"),
    pytest.param(["en-US"], "", False, id="an English browser"),
    pytest.param(["de-DE"], "", False, id="a German browser"),
]


@pytest.mark.parametrize(("languages", "fragment", "pending"), PENDING)
def test_words_in_another_language_are_out_of_sight_until_drawn_then_all_shown(
        browser_at, languages, fragment, pending):
    page = browser_at(1200, 1000, languages=languages)
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
        "document.addEventListener('DOMContentLoaded', () => { window.pendingAtFirst ="
        " document.documentElement.hasAttribute('data-words-pending'); window.hiddenAtFirst ="
        " [...document.querySelectorAll('[data-words]')].filter((element) =>"
        " getComputedStyle(element).visibility === 'hidden').length; });")})
    page.load(fragment)
    page.board.wait_for_picking()  # the board is made, the program waits for the knight
    at_first = page.script("return [window.pendingAtFirst, window.hiddenAtFirst]")
    assert at_first[0] == pending and (at_first[1] > 40) == pending, \
        f"at DOMContentLoaded, pending and how many words out of sight: {at_first}"
    now = page.script("return [document.documentElement.hasAttribute('data-words-pending'),"
                      " [...document.querySelectorAll('[data-words]')].filter((element) =>"
                      " getComputedStyle(element).visibility === 'hidden').length]")
    assert now == [False, 0], f"once the board is made, pending and out of sight: {now}"


@pytest.mark.parametrize("how", HOW)
def test_in_czech_the_paces_seconds_have_a_decimal_comma(browser_at, how):
    more, page = in_czech(browser_at, how)
    page.load("#knight=0,0&target=3,3&step=0" + more)
    page.wait_for(lambda: page.board.step() == "0", "the link's search")
    paces = page.script("return Array.from(document.querySelectorAll('#play-pace option'),"
                        " (option) => [option.value, option.textContent])")
    assert len(paces) == 6
    for value, text in paces:
        assert text.split()[0] == value.replace(".", ","), (value, text)
