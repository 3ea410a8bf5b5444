// The queue after the step shown, front first, each square with its count in the count's
// colour, and a sentence on what left it and what joined it; while the learner is asked which
// square is taken next, only how many it holds.
import { queueInWords } from "../words/board_words.js";
import { writeWords } from "../words/page_words.js";
import { HEAT } from "./colours.js";
import { square, squareName } from "../model/squares.js";

// LIST, the queue's <ol>, and CAPTION, its sentence.
export function createQueueList(list, caption) {
  return {
    draw(view) {
      list.replaceChildren();
      caption.textContent = "";
      if (view.search === null) {
        return;
      }
      const { at, isLast } = view;
      if (view.asking?.ask === "next") {
        list.dataset.covered = "true";
        writeWords(caption, queueInWords(at, isLast, true));
        return;
      }
      delete list.dataset.covered;
      const joined = new Set(at.joined.map(squareName));
      at.queue.forEach((queued, place) => {
        const count = at.counts[queued[0]][queued[1]];
        const item = document.createElement("li");
        item.dataset.square = squareName(queued);
        item.dataset.count = String(count);
        const chip = document.createElement("span");
        chip.className = "count-chip";
        chip.style.background = HEAT[count];
        chip.textContent = String(count);
        const name = document.createElement("span");
        name.className = "square-name";
        name.textContent = square(...queued);
        item.append(chip, " ", name);
        if (joined.has(squareName(queued))) {
          item.classList.add("joined");
        }
        if (place === 0 && !isLast && !view.asking) {
          item.classList.add("next");
        }
        list.appendChild(item);
      });
      writeWords(caption, queueInWords(at, isLast));
    },
  };
}
