// The step's words under the board, which a screen reader reads as they change: what the step
// did, its layer, the route at the last step and the lit line while the code is shown, with no
// totals while a question is open; and the note on why the route came in where it did. On the
// empty board, why it is empty.
import { writeWords } from "../words/page_words.js";
import { eventInWords, layerInWords, routeInWords, stepInWords, stopInWords,
  whyThisRoute } from "../words/board_words.js";

// TEXT, the live sentence, and NOTE.
export function createStepText(text, note) {
  return {
    draw(view) {
      const { search } = view;
      if (search === null) {
        writeWords(text, view.said);
        note.textContent = "";
        return;
      }
      const asked = view.asking !== null;
      const words = [stepInWords(search, view.step, view.at, asked)];
      if (view.layer >= 0) {
        words.push(layerInWords(search, view.layer, asked));
      }
      if (view.isLast) {
        words.push(routeInWords(search));
      }
      if (view.codeShown) {
        words.push(eventInWords(view.lit));
      }
      writeWords(text, words.join(" "));
      writeWords(note, view.isLast ? [whyThisRoute(search), stopInWords(search)]
        .filter(Boolean).join(" ") : "");
    },
  };
}
