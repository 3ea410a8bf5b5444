"""The learner's turn, prediction mode: its button, the question open, the squares marked on the
picking grid, the answer and reveal buttons, the verdict, the score and the learner's marks that
the board draws after a wrong answer."""

from selenium.webdriver.common.by import By

from pages.part import Part

# All that the turn shows, read at one moment.
SHOWN = """
const byId = (id) => document.getElementById(id);
const question = byId('question'), verdict = byId('verdict'), score = byId('score');
const grid = byId('square-picker');
return {
  on: byId('predict').getAttribute('aria-pressed') === 'true',
  boxShown: !byId('turn').hidden,
  ask: question.dataset.ask ?? null, question: question.textContent,
  picking: grid.hidden ? null : grid.dataset.picking ?? null,
  selected: Array.from(grid.querySelectorAll('[aria-selected="true"]'), (cell) =>
    cell.dataset.square),
  answerEnabled: !byId('answer').disabled, revealEnabled: !byId('reveal').disabled,
  right: verdict.dataset.right ?? null, verdict: verdict.textContent,
  score: [score.dataset.right, score.dataset.asked].map(Number), scoreText: score.textContent,
  mine: Array.from(document.querySelectorAll('#board [data-mine="true"]'), (at) =>
    at.dataset.square),
  mineDrawn: Array.from(document.querySelectorAll('#board .mine-mark'))
    .filter((mark) => getComputedStyle(mark).visibility === 'visible')
    .map((mark) => mark.parentElement.dataset.square),
};
"""


class Turn(Part):
    """The learner's turn on one page."""

    def shown(self):
        return self.script(SHOWN)

    def ask(self):
        return self.shown()["ask"]

    def answer(self):
        self.driver.find_element(By.ID, "answer").click()

    def reveal(self):
        self.driver.find_element(By.ID, "reveal").click()

    def wait_for_ask(self, ask, what=None):
        """Waits for the question ASK to be open (None: none open)."""
        self.wait_for(lambda: self.ask() == ask, what or f"the question {ask!r}")
