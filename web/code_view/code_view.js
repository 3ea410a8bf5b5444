// findRoute's code beside the board, as the page's build read it from src/route_search.cpp, each
// line with its number in the file; the line that the program runs at the event shown lit and
// marked in the margin, and the values that the program holds there, with what they mean. The
// lines that report the steps to the page are dimmed. A button lets the code take the terminal's
// place and gives the terminal back.
import { VALUE_NAMES, valueGloss, valueInWords } from "../words/board_words.js";
import { sayIn, writeWords } from "../words/page_words.js";

// CODE, the <ol> of the lines, and VARIABLES, the <dl> of the values, for findRoute's LINES:
// [number, text, isHook].
export function createCodeView(code, variables, lines) {
  const shown = new Map();
  for (const [number, text, hook] of lines) {
    const line = document.createElement("li");
    line.dataset.line = String(number);
    if (hook) {
      line.classList.add("hook");
    }
    const numberText = document.createElement("span");
    numberText.className = "line-number";
    numberText.textContent = String(number);
    numberText.setAttribute("aria-hidden", "true");
    const codeText = document.createElement("code");
    codeText.textContent = text;
    line.append(numberText, codeText);
    code.appendChild(line);
    shown.set(number, line);
  }
  const values = new Map();
  for (const name of VALUE_NAMES) {
    const item = document.createElement("div");
    item.dataset.name = name;
    const term = document.createElement("dt");
    term.textContent = name;
    const value = document.createElement("dd");
    const gloss = document.createElement("dd");
    gloss.className = "gloss";
    item.append(term, value, gloss);
    variables.appendChild(item);
    values.set(name, [value, gloss]);
  }

  return {
    // Lights the line of the view's event and shows its values; none on the empty board.
    draw(view) {
      const event = view.search === null ? null : view.lit;
      for (const line of shown.values()) {
        line.classList.remove("lit");
        line.removeAttribute("aria-current");
      }
      if (event !== null) {
        const line = shown.get(event.line);
        line.classList.add("lit");
        line.setAttribute("aria-current", "true");
        // The lit line in view within the code's own box, the page left where it is.
        if (line.offsetTop < code.scrollTop ||
            line.offsetTop + line.offsetHeight > code.scrollTop + code.clientHeight) {
          code.scrollTop = line.offsetTop - (code.clientHeight - line.offsetHeight) / 2;
        }
      }
      for (const name of VALUE_NAMES) {
        const [value, gloss] = values.get(name);
        writeWords(value, event === null ? "" : valueInWords(event.values[name]));
        writeWords(gloss, event === null ? "" : valueGloss(name, event));
      }
    },
  };
}

// The button BUTTON that shows the code pane PANE in the terminal's place within PANES, and the
// terminal again: TOGGLED(shown) is told each change.
export function createCodeToggle(button, panes, pane, toggled) {
  const isShown = () => button.getAttribute("aria-pressed") === "true";
  function set(shown) {
    if (shown === isShown()) {
      return;
    }
    button.setAttribute("aria-pressed", String(shown));
    sayIn(button, shown ? "showTerminal" : "showCode");
    panes.classList.toggle("code-shown", shown);
    pane.hidden = !shown;
    toggled(shown);
  }
  button.addEventListener("click", () => set(!isShown()));
  return {
    isShown,
    // Shows the code, or with false the terminal, as the button does.
    set,
    enable(enabled) {
      button.disabled = !enabled;
    },
  };
}
