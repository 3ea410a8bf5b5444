// The squares as a grid of cells over the board, while the program waits for a square: a click
// or a tap on one picks it, and so do Enter and Space on the cell that the arrow keys move to
// (the grid pattern of ARIA's practices: one stop in the Tab order). Otherwise it is hidden, and
// the board is a picture that takes no focus. Each cell is named by what the board shows on it.
// On touch, a second tap on a cell hard after the first is the same pick (a double tap answers
// once), and the focus ring shows only once a key was pressed.
import { CELL, LEFT, TOP, VIEW_BOX } from "../board/board_geometry.js";
import { squareLook } from "../board/square_look.js";
import { labelIn } from "../words/page_words.js";
import { BOARD_SIZE, sameSquare, square } from "../model/squares.js";
import { say } from "../words/words.js";

// A tap on the cell tapped last, this soon after it, is the second of a double tap.
const DOUBLE_TAP_MS = 500;

// What the board shows on square [X, Y] in VIEW, in words, for the cell's name: the knight's or
// the target's letter, its count where one is drawn, taken, and in the queue where the queue's
// list shows it; never what the board does not show.
export function cellInWords(view, x, y) {
  const look = squareLook(view, x, y);
  const shown = [];
  if (look.marked.includes("knight")) {
    shown.push(say("cellKnight"));
  }
  if (look.marked.includes("target")) {
    shown.push(say("cellTarget"));
  }
  if (look.count !== "") {
    shown.push(say("cellCount", { count: look.count }));
  }
  if (look.data.taken) {
    shown.push(say("cellTaken"));
  }
  if (view.search !== null && !view.isLast && view.asking?.ask !== "next" &&
      view.at.queue.some((at) => sameSquare(at, [x, y]))) {
    shown.push(say("cellQueued"));
  }
  return shown.length === 0 ? say("cellEmpty", { square: square(x, y) })
    : say("cellName", { square: square(x, y), shown: shown.join(", ") });
}

export function createSquarePicker(grid) {
  const [, , width, height] = VIEW_BOX.split(" ").map(Number);
  Object.assign(grid.style, { left: `${100 * LEFT / width}%`, top: `${100 * TOP / height}%`,
    width: `${100 * BOARD_SIZE * CELL / width}%`, height: `${100 * BOARD_SIZE * CELL / height}%` });
  let picked = null; // what a pick does, while one is awaited
  let refocus = false; // whether the grid had the focus when it was last hidden
  let at = [0, 0]; // the cell in the Tab order
  let lastTap = { cell: null, time: -Infinity };
  const cells = [];
  for (let x = 0; x < BOARD_SIZE; x += 1) {
    const row = document.createElement("div");
    row.setAttribute("role", "row");
    cells.push([]);
    for (let y = 0; y < BOARD_SIZE; y += 1) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.setAttribute("aria-label", square(x, y));
      cell.dataset.square = `${x} ${y}`;
      cell.tabIndex = -1;
      // A click or a tap leaves the focus where it was, in the terminal as a rule, for the
      // keys after it; the keyboard's picks keep it in the grid.
      cell.addEventListener("mousedown", (event) => event.preventDefault());
      cell.addEventListener("click", (event) => {
        const isSecond = event.pointerType === "touch" && lastTap.cell === cell &&
          event.timeStamp - lastTap.time < DOUBLE_TAP_MS;
        lastTap = event.pointerType === "touch" ? { cell, time: event.timeStamp }
          : { cell: null, time: -Infinity };
        if (!isSecond) {
          picked?.(x, y);
        }
      });
      row.appendChild(cell);
      cells[x].push(cell);
    }
    grid.appendChild(row);
  }

  function moveTo(x, y) {
    cells[at[0]][at[1]].tabIndex = -1;
    at = [x, y];
    cells[x][y].tabIndex = 0;
  }
  moveTo(0, 0);
  // The focus ring is for the keys: shown once one is pressed, gone with a tap or a click.
  document.addEventListener("keydown", () => {
    grid.dataset.keys = "true";
  }, true);
  document.addEventListener("pointerdown", () => {
    delete grid.dataset.keys;
  }, true);
  const steps = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
  grid.addEventListener("keydown", (event) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      picked?.(...at);
      return;
    }
    const step = steps[event.key];
    if (step === undefined) {
      return;
    }
    event.preventDefault();
    const x = Math.min(BOARD_SIZE - 1, Math.max(0, at[0] + step[0]));
    const y = Math.min(BOARD_SIZE - 1, Math.max(0, at[1] + step[1]));
    moveTo(x, y);
    cells[x][y].focus();
  });

  return {
    // PICK(x, y) is called for each square picked, until it is called with null; WHICH, the
    // square awaited ("knight" or "target") or "answer" for the learner's, is the grid's
    // data-picking. A grid hidden with the focus in it takes the focus back when it is shown
    // again for the same dialogue.
    await(pick, which = null) {
      labelIn(grid, which === "answer" ? "pickerForAnswer" : "pickerForProgram");
      if (pick === null && grid.contains(document.activeElement)) {
        refocus = true;
      }
      picked = pick;
      grid.hidden = pick === null;
      if (pick === null) {
        delete grid.dataset.picking;
      } else {
        grid.dataset.picking = which;
      }
      if (pick !== null && refocus) {
        refocus = false;
        cells[at[0]][at[1]].focus();
      }
    },
    // The dialogue is over: the grid takes the focus back no more.
    forget() {
      refocus = false;
    },
    // Marks SQUARES as selected, the others not, for an answer of several squares, each with
    // its number in SQUARES where ORDERED; null: the grid selects none.
    select(squares, ordered = false) {
      if (squares === null) {
        grid.removeAttribute("aria-multiselectable");
      } else {
        grid.setAttribute("aria-multiselectable", "true");
      }
      cells.forEach((row, x) => row.forEach((cell, y) => {
        const place = squares?.findIndex((at) => at[0] === x && at[1] === y) ?? -1;
        if (squares === null) {
          cell.removeAttribute("aria-selected");
        } else {
          cell.setAttribute("aria-selected", String(place >= 0));
        }
        if (ordered && place >= 0) {
          cell.dataset.order = String(place + 1);
        } else {
          delete cell.dataset.order;
        }
      }));
    },
    // Names each cell by what VIEW shows on its square.
    name(view) {
      cells.forEach((row, x) => row.forEach((cell, y) => {
        cell.setAttribute("aria-label", cellInWords(view, x, y));
      }));
    },
    focus() {
      cells[at[0]][at[1]].focus();
    },
    holdsFocus: () => grid.contains(document.activeElement),
  };
}
