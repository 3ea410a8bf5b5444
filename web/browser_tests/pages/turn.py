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
    cell.dataset.square).sort(),
  order: Object.fromEntries(Array.from(grid.querySelectorAll('[data-order]'), (cell) =>
    [cell.dataset.square, cell.dataset.order])),
  answerEnabled: !byId('answer').disabled, revealEnabled: !byId('reveal').disabled,
  right: verdict.dataset.right ?? null, verdict: verdict.textContent,
  score: [score.dataset.right, score.dataset.asked].map(Number), scoreText: score.textContent,
  // The learner's marks after a wrong answer, [square, kind], as the markup says them and as
  // they are drawn: the corner's class and its sign.
  mine: Array.from(document.querySelectorAll('#board [data-mine]'), (at) =>
    [at.dataset.square, at.dataset.mine]).sort(),
  mineDrawn: Array.from(document.querySelectorAll('#board .mine-mark'))
    .filter((mark) => getComputedStyle(mark).visibility === 'visible')
    .map((mark) => [mark.parentElement.dataset.square,
      {'\u2713': 'right', '\u2717': 'wrong', '?': 'missed'}[mark.textContent] ??
        mark.textContent, mark.getAttribute('class')])
    .map(([square, kind, looks]) => [square, looks === `mine-mark ${kind}` ? kind : looks])
    .sort(),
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
