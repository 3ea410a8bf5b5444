"""findRoute's code beside the board: its lines, the lit one, the values beside it, and how it
fits its room."""

from pages.part import Part

# Each line's number, its text and whether it is dimmed as a hook's or lit (and marked in the
# margin).
LINES = """
return Array.from(document.querySelectorAll('#code [data-line]'), (line) => {
  const mark = getComputedStyle(line.querySelector('.line-number'), '::before').content;
  return [Number(line.dataset.line), line.querySelector('code').textContent,
    line.classList.contains('hook'), line.getAttribute('aria-current') === 'true',
    mark !== 'none' && mark !== 'normal' && mark !== '""'];
});
"""

# The values beside the code, by their names.
VALUES = """
return Object.fromEntries(Array.from(document.querySelectorAll('#variables [data-name]'),
  (at) => [at.dataset.name, at.querySelector('dd').textContent]));
"""

# What each value means, beside it, by the values' names.
GLOSSES = """
return Object.fromEntries(Array.from(document.querySelectorAll('#variables [data-name]'),
  (at) => [at.dataset.name, at.querySelector('dd.gloss').textContent]));
"""

# The code's font, whether it scrolls sideways or up and down, and the lines that take more than one
# row: wrapped, for want of width.
FIT = """
const code = document.getElementById('code');
const row = parseFloat(getComputedStyle(code).lineHeight);
return {font: parseFloat(getComputedStyle(code).fontSize),
  sideways: code.scrollWidth > code.clientWidth,
  // Whether the code's box scrolls, holding fewer lines than the code has.
  scrolls: code.scrollHeight > code.clientHeight + 1,
  wrapped: Array.from(code.querySelectorAll('li'), (line) => [Number(line.dataset.line),
    line.getBoundingClientRect().height / row]).filter(([, rows]) => rows > 1.5)
    .map(([number]) => number)};
"""


class CodeView(Part):
    """The code view."""

    def shown(self):
        return self.script("return !document.getElementById('code-pane').hidden")

    def lines(self):
        return self.script(LINES)

    def lit(self):
        """The numbers of the lines lit, and of those marked in the margin."""
        lines = self.lines()
        return ([number for number, _, _, current, _ in lines if current],
                [number for number, *_, mark in lines if mark])

    def values(self):
        return self.script(VALUES)

    def glosses(self):
        """What the page says beside each value, by the value's name."""
        return self.script(GLOSSES)

    def tries(self):
        """How many of the take's tries the board shows, as its data attribute says it."""
        return self.script("return document.getElementById('board').dataset.try")

    def note(self):
        return self.script("return document.querySelector('.code-note').textContent")

    def fit(self):
        return self.script(FIT)
