// findRoute's code beside the board, as the page's build read it from src/route_search.cpp, each
// line with its number in the file; the lines of the event shown lit and marked in the margin,
// and the values that the program holds there. The lines that report the steps to the page are
// dimmed. A button lets the code take the terminal's place and gives the terminal back.
import { VALUE_NAMES, valueInWords } from "./board_words.js";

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
    item.append(term, value);
    variables.appendChild(item);
    values.set(name, value);
  }

  return {
    // Lights the lines of the view's event and shows its values; none on the empty board.
    draw(view) {
      const event = view.search === null ? null : view.lit;
      for (const line of shown.values()) {
        line.classList.remove("lit");
        line.removeAttribute("aria-current");
      }
      for (const number of event === null ? [] : event.lines) {
        shown.get(number).classList.add("lit");
        shown.get(number).setAttribute("aria-current", "true");
      }
      for (const name of VALUE_NAMES) {
        values.get(name).textContent = event === null ? "" : valueInWords(event.values[name]);
      }
    },
  };
}

// The button BUTTON that shows the code pane PANE in the terminal's place within PANES, and the
// terminal again: TOGGLED(shown) is told each change.
export function createCodeToggle(button, panes, pane, toggled) {
  button.addEventListener("click", () => {
    const shown = button.getAttribute("aria-pressed") !== "true";
    button.setAttribute("aria-pressed", String(shown));
    button.textContent = shown ? "Show the terminal" : "Show findRoute's code";
    panes.classList.toggle("code-shown", shown);
    pane.hidden = !shown;
    toggled(shown);
  });
  return {
    isShown: () => button.getAttribute("aria-pressed") === "true",
    enable(enabled) {
      button.disabled = !enabled;
    },
  };
}
