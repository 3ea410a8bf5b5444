"""The fixtures of the browser tests: the unpacked page served from 127.0.0.1, headless Chromium
(one browser for the whole run at a desktop's size, others at a given size for a test), a fresh
page for each test, the board's walk through each search, and the browser's console, which must
stay free of warnings and errors in every test.

    pytest web/browser_tests --page PAGE_FOLDER [--performance]
"""

import pathlib

import pytest
from urllib3.exceptions import HTTPError

# The helpers' own assertions say what they compared, as the tests' do.
pytest.register_assert_rewrite("cases", "pages")

import pages  # noqa: E402 pylint: disable=wrong-import-position
import served_page  # noqa: E402 pylint: disable=wrong-import-position


def pytest_addoption(parser):
    parser.addoption("--page", metavar="PAGE_FOLDER",
                     help="the unpacked page: the folder with index.html")
    parser.addoption("--performance", action="store_true",
                     help="hold Lighthouse's medians to the page's target, for a quiet machine")


@pytest.fixture(scope="session")
def page_folder(request):
    folder = request.config.getoption("--page")
    if not folder or not (pathlib.Path(folder) / "index.html").is_file():
        raise pytest.UsageError("--page PAGE_FOLDER: the unpacked page, with its index.html")
    return pathlib.Path(folder).resolve()


@pytest.fixture(scope="session")
def serve(page_folder):
    """Serves a folder (the page's, unless given) from 127.0.0.1 until the run ends: its URL."""
    servers = []

    def start(folder=page_folder, wasm_type="application/wasm"):
        server, url = served_page.serve(folder, wasm_type)
        servers.append(server)
        return url

    yield start
    for server in servers:
        server.shutdown()


@pytest.fixture(scope="session")
def url(serve):
    return serve()


class Browsers:
    """The browsers of a run: each started with a fresh profile and ended when it is done. One that
    stopped answering (a page that never yields holds it) is ended without asking the page."""

    def __init__(self, profiles):
        self.profiles = profiles
        self.live = []
        self.unanswered = False

    def start(self, width=1200, height=1000, phone=False, languages=None):
        started = served_page.browser(str(self.profiles.mktemp("chromium")), width, height, phone,
                                      languages)
        self.live.append(started)
        return started

    def end(self, ended):
        self.live.remove(ended)
        if self.unanswered:
            served_page.end_browser(ended)
        else:
            ended.quit()

    def console_messages(self):
        return [message for live in self.live for message in pages.Page(live, None)
                .console_messages()]


BROWSERS = pytest.StashKey()


@pytest.fixture(scope="session")
def browsers(request, tmp_path_factory):
    started = Browsers(tmp_path_factory)
    request.config.stash[BROWSERS] = started
    yield started
    for live in list(started.live):
        started.end(live)


@pytest.fixture(scope="session")
def desktop(browsers):
    return browsers.start()


def forget_the_tabs_storage(driver, url):
    """Empties the session storage that the page at URL keeps in DRIVER's tab, where the tab
    shows a page of its origin (a test that left it elsewhere left nothing of its own there)."""
    origin = "/".join(url.split("/")[:3])
    if driver.current_url.startswith(origin + "/"):
        driver.execute_script("sessionStorage.clear()")


@pytest.fixture
def page(desktop, url):
    """The page in the desktop's browser, which a test opens afresh; nothing of an earlier test's
    page is left in it, nor what it let or refused the page, nor what it kept in the tab's
    session storage (the learner's score), nor its history (which the browser holds to 50
    entries, so that an entry added would no longer show)."""
    forget_the_tabs_storage(desktop, url)
    desktop.get("about:blank")
    desktop.execute_cdp_cmd("Page.resetNavigationHistory", {})
    yield pages.Page(desktop, url)
    forget_the_tabs_storage(desktop, url)
    desktop.execute_cdp_cmd("Browser.resetPermissions", {})


@pytest.fixture
def before_page(page):
    """before_page(SOURCE): SOURCE runs in every document the page's browser loads, before the
    page's own scripts, until the test ends."""
    added = []

    def run(source):
        added.append(page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                 {"source": source}))

    yield run
    for script in added:
        page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)


@pytest.fixture(params=["en", "cs"])
def speaking(request):
    """Each of the page's languages in turn, as a browser's own, for a test that must hold in
    both: a fit of the page's words, above all."""
    return request.param


@pytest.fixture
def browser_at(browsers, url):
    """Opens the page's browser at a size: browser_at(width, height, phone=False, languages=None)
    is a Page in a browser of its own, with touch where it is a phone's, in the browser's
    LANGUAGES where they are given, ended after the test."""
    started = []

    def at(width, height, phone=False, languages=None):
        started.append(browsers.start(width, height, phone, languages))
        return pages.Page(started[-1], url)

    yield at
    for ended in started:
        browsers.end(ended)


@pytest.fixture(autouse=True)
def console_stays_clear(browsers):
    """Any warning or error in a browser's console during a test fails it, a refusal of the
    page's Content-Security-Policy among them."""
    browsers.console_messages()  # what came before the test is not its own
    yield
    messages = browsers.console_messages()
    assert not messages, "the browser's console says:\n" + "\n".join(messages)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A browser that no longer answers holds every test after it: the run stops there."""
    yield
    if call.excinfo is not None and call.excinfo.errisinstance(HTTPError):
        item.session.shouldstop = (f"the browser did not answer within"
                                   f" {served_page.BROWSER_LIMIT + 10} s: the page never yields")
        browsers = item.config.stash.get(BROWSERS, None)
        if browsers is not None:
            browsers.unanswered = True


@pytest.fixture(scope="session")
def board_walk(desktop, url):
    """The board of a search's dialogue walked once: from step 0, where it opens, on to the last
    step by click, then back again to step 0 by keyboard (Enter, then Space and Enter in turn,
    with the focus on the button), what the board showed at each step either way, and where the
    focus was at either end. Each search is walked once a run, by whichever test needs it
    first."""
    walks = {}

    def walk(search):
        if search.name in walks:
            return walks[search.name]
        page = pages.Page(desktop, url)
        page.type_dialogue(search.typed)

        def seen():
            return dict(page.board.snapshot(), buttons=page.controls.enabled(),
                        onTop=page.board.on_top())
        on = {0: seen()}
        for step in range(1, search.last + 1):
            page.controls.click("step on")
            on[step] = seen()
        at_last = page.focused()
        back = {search.last: on[search.last]}
        for step in range(search.last - 1, -1, -1):
            page.controls.press("step back", pages.Keys.ENTER if step % 2 else pages.Keys.SPACE)
            back[step] = seen()
        walks[search.name] = {"back": back, "on": on, "focus at the first": page.focused(),
                              "focus at the last": at_last}
        return walks[search.name]

    return walk
