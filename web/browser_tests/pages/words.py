"""The page's own words as a reader meets them: every text shown and every name given to an
element, but the program's (its name, its terminal, its texts in the glossary), findRoute's code
and the names of its values; the language they are said to be in; and the control that changes it."""

from selenium.webdriver.common.by import By
from selenium.webdriver.support.select import Select

from pages.part import Part

# Each text shown on the page, and each element's accessible name given by the page, with the
# language that stands on it; the program's own parts left out. A square's name, a span of its
# own, is read as part of the sentence around it.
SHOWN = """
const apart = '#terminal, #code, #variables dt, .texts dt, code, #language, h1';
const shown = (element) => element.checkVisibility();
const sentences = new Map();
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  let element = node.parentElement;
  if (element.classList.contains('square-name')) {
    element = element.parentElement;
  }
  if (node.textContent.trim() && !element.closest(apart) && shown(element)) {
    sentences.set(element, (sentences.get(element) ?? '') + node.textContent);
  }
}
const texts = Array.from(sentences, ([element, text]) =>
  [text.trim(), element.closest('[lang]').lang]);
for (const element of document.querySelectorAll('[aria-label]')) {
  if (!element.closest(apart) && shown(element)) {
    texts.push([element.getAttribute('aria-label'), element.closest('[lang]').lang]);
  }
}
return texts;
"""


class Words(Part):
    """The page's words and its language."""

    def shown(self):
        """Each text shown and name given by the page: [text, the language standing on it]."""
        return self.script(SHOWN)

    def language(self):
        """The language of the page's own words, as its root says it."""
        return self.script("return document.documentElement.lang")

    def choose(self, language):
        """Changes the language by its control, as a user picks it."""
        Select(self.driver.find_element(By.ID, "language")).select_by_value(language)

    def chosen(self):
        return self.script("return document.getElementById('language').value")
