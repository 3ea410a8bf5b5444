// The tries of the square taken at the step shown, a row a slot: its move, the square it leads
// to and what became of it. No rows at step 0, where nothing was taken.
import { moveInWords, tryInWords } from "../words/board_words.js";
import { square } from "../model/squares.js";
import { writeWords } from "../words/page_words.js";

// BODY, the table's <tbody>.
export function createTriesTable(body) {
  return {
    draw(view) {
      body.replaceChildren();
      if (view.search === null) {
        return;
      }
      for (const move of view.at.tries) {
        const row = document.createElement("tr");
        row.dataset.slot = String(move.slot);
        row.dataset.outcome = move.outcome;
        for (const text of [String(move.slot), moveInWords(move), square(...move.to),
          tryInWords(move)]) {
          const cell = document.createElement("td");
          writeWords(cell, text);
          row.appendChild(cell);
        }
        body.appendChild(row);
      }
    },
  };
}
