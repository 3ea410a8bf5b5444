"""The controls of the search pane, by what they do: the step, line and layer buttons, play and
its pace, the code view's button, the views' buttons, the learner's turn's, Znovu and the link's
copy button."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

from pages.part import Part

CONTROLS = {
    "first step": "step-first",
    "step back": "step-back",
    "play": "step-play",
    "step on": "step-forward",
    "last step": "step-last",
    "line back": "line-back",
    "line on": "line-forward",
    "show code": "show-code",
    "present": "present",
    "predict": "predict",
    "another exercise": "another",
    "answer": "answer",
    "reveal": "reveal",
    "language": "language",
    "layer back": "layer-back",
    "layer on": "layer-forward",
    "restart": "restart",
    "pace": "play-pace",
    "copy link": "copy-link",
    "level": "level",
    "step by": "step-by",
    "score from 0": "score-reset",
}
PLAY = "Play the steps"  # the play button's text while play does not run

ENABLED = """
return Object.fromEntries(Object.entries(arguments[0]).map(([what, id]) =>
  [what, !document.getElementById(id).disabled]));
"""


class Controls(Part):
    """The pane's controls, each named by what it does."""

    def control(self, name):
        return self.driver.find_element(By.ID, CONTROLS[name])

    def enabled(self, name=None):
        """Whether control NAME takes a press; without NAME, each control's."""
        enabled = self.script(ENABLED, CONTROLS)
        return enabled if name is None else enabled[name]

    def play_text(self):
        return self.script("return arguments[0].textContent", self.control("play"))

    def click(self, name):
        self.control(name).click()

    def press(self, name, key):
        """KEY (Enter or Space) on the control NAME, with the focus on it."""
        self.control(name).send_keys(key)

    def focus(self, name):
        """Gives control NAME the focus, as Tab would."""
        self.script("arguments[0].focus()", self.control(name))

    def restart(self, how):
        """Znovu, pressed as HOW says: "click", "double click", "Enter", "Space" or "tap"."""
        restart = self.control("restart")
        if how == "click":
            restart.click()
        elif how == "double click":
            ActionChains(self.driver).double_click(restart).perform()
        elif how == "tap":
            self.touch(*self.script("arguments[0].scrollIntoView();"
                                    " const r = arguments[0].getBoundingClientRect();"
                                    " return [r.x + 20, r.y + 10];", restart))
        else:
            self.focus("restart")
            restart.send_keys(Keys.ENTER if how == "Enter" else Keys.SPACE)

    def pace(self, seconds):
        """Chooses the pace of play, in seconds a step."""
        Select(self.control("pace")).select_by_value(seconds)

    def choose(self, name, value):
        """Chooses VALUE in the select NAME, as a user does."""
        Select(self.control(name)).select_by_value(value)
