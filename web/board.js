// The board beside the terminal: the program's own search, one step at a time, in SVG. Step 0 is
// the knight alone in the queue, and the board opens there once the program has printed its
// table; step k is the k-th square taken from the queue, outlined. One thing is in front at each
// step: the only lines across squares are the tries of the square taken (a solid arrow from side
// to side to a square reached now, a dashed line to one reached already, each with its slot
// number in the middle; a dotted stub inside the taken square, ending in a cross, for a move off
// the board). Every square reached shows its count as a heat map and, inside it, a short pointer
// towards the square it came from (the tree); the queue's front, the square taken next, is
// outlined dashed. The last step is the one in which the target got its count: only there do the
// squares never reached show -1, the route is drawn in front, its moves numbered from the
// knight, the last tries are thin and unnumbered, and the other equally short ways into the
// target are outlined in the route's colour. Every step can be taken back.
//
// It draws what printedSearch.readSearch and readSteps read (printed_search.js), in its parts:
// the marks on the squares (createBoardMarks), the queue beside them (createQueueList), the table
// of tries (createTriesTable), the step buttons and play (createStepControls), the squares to
// pick (createSquarePicker) and the board that holds the step shown (createBoard). Tests read it
// from the elements' data attributes:
//   #board[data-step]        the step shown, from 0; [data-steps] the squares the search took;
//                            [data-layer] the layer L whose step is shown (the squares with counts
//                            up to L are exactly those reached), else empty; all empty while
//                            there is no table
//   [data-square="X Y"]      each square; data-count (its count in the table), data-reached (by
//                            the step shown) and data-mark once drawn; data-taken="true" on the
//                            square taken at the step; data-next="true" on the queue's front
//                            while the search goes on; data-also-from on the target: the other
//                            equally short ways in, "X Y;X Y", each of which has
//                            data-also-in="true" at the last step
//   .try-move                each try of the step: data-slot, data-from, data-to, data-outcome
//                            (reached, already or off)
//   .tree-move               each reached square but the knight's: data-from (its predecessor)
//                            and data-to (the square it lies in)
//   .route-move              each arrow of the route at the last step: data-from, data-to and
//                            data-order (1 from the knight)
//   #queue > [data-square]   the queue after the step, front first, each with data-count
//   #tries tr[data-slot]     the tries of the square taken, in slot order, with data-outcome
"use strict";

const SVG = "http://www.w3.org/2000/svg";
// Lighter for fewer moves, deeper for more; light enough all of them that every line and mark
// drawn on them (black, #333 or the route's blue) stands out at least 3 to 1.
const HEAT = ["#fff4cc", "#fde3a1", "#fbd07a", "#f7b860", "#f4a24f", "#ef8a45"];
const ROUTE = "#1f3f8f";

function svgElement(name, attributes, parent) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    made.setAttribute(key, value);
  }
  if (parent) {
    parent.appendChild(made);
  }
  return made;
}

function squareName(at) {
  return at.join(" ");
}

// A swatch for each count, with the count on it, in LEGEND.
function drawHeatLegend(legend) {
  HEAT.forEach((fill, count) => {
    const swatch = svgElement("g", { "data-count": String(count) }, legend);
    svgElement("rect", { x: count * 30 + 1, y: 1, width: 28, height: 22, rx: 3, fill }, swatch);
    svgElement("text", { x: count * 30 + 15, y: 17, "text-anchor": "middle" }, swatch)
      .textContent = String(count);
  });
}

// The squares, their counts and letters, and the lines and numbers of a step, drawn into SVG.
function createBoardMarks(svg) {
  const { BOARD_SIZE, alsoFrom, onBoard, sameSquare } = printedSearch;
  const { LEFT, TOP, CELL, box, centre, sides, pointer, stub } = boardGeometry;
  // An off-board stub ends in a cross of this half-width.
  const CROSS = 3;

  function arrowHead(defs, id, colour, size) {
    const head = svgElement("marker", { id, viewBox: "0 0 10 10", refX: "8", refY: "5",
      markerWidth: size, markerHeight: size, orient: "auto-start-reverse" }, defs);
    svgElement("path", { d: "M 0 0 L 10 5 L 0 10 z", fill: colour }, head);
  }

  const defs = svgElement("defs", {}, svg);
  arrowHead(defs, "route-head", ROUTE, 5);
  arrowHead(defs, "try-head", "#000", 6);
  arrowHead(defs, "tree-head", "#333", 5);
  for (let y = 0; y < BOARD_SIZE; y += 1) {
    svgElement("text", { x: LEFT + y * CELL + CELL / 2, y: TOP - 8, "text-anchor": "middle",
      class: "label" }, svg).textContent = `y=${y}`;
  }
  // Each later group lies above the ones before it.
  const squares = svgElement("g", {}, svg);
  const treeMoves = svgElement("g", { class: "tree" }, svg);
  const tryMoves = svgElement("g", { class: "tries" }, svg);
  const routeMoves = svgElement("g", { class: "route" }, svg);
  const marks = svgElement("g", {}, svg);
  const badges = svgElement("g", {}, svg);
  const cells = [];
  for (let x = 0; x < BOARD_SIZE; x += 1) {
    svgElement("text", { x: LEFT - 6, y: TOP + x * CELL + CELL / 2 + 4, "text-anchor": "end",
      class: "label" }, svg).textContent = `x=${x}`;
    const row = [];
    for (let y = 0; y < BOARD_SIZE; y += 1) {
      const group = svgElement("g", { "data-square": `${x} ${y}` }, squares);
      const rect = svgElement("rect", { ...box(x, y, 1), rx: 3 }, group);
      const next = svgElement("rect", { ...box(x, y, 3), rx: 2, class: "next-ring" }, group);
      const alsoIn = svgElement("rect", { ...box(x, y, 3), rx: 2, class: "also-in-ring" }, group);
      const ring = svgElement("rect", { ...box(x, y, 5), rx: 3, class: "target-ring" }, group);
      const [cx, cy] = centre([x, y]);
      const count = svgElement("text", { x: cx, y: cy + 7, "text-anchor": "middle",
        class: "count" }, group);
      const corner = box(x, y, 5);
      const mark = svgElement("text", { x: corner.x, y: corner.y + 10, class: "mark" }, marks);
      row.push({ group, rect, next, alsoIn, ring, count, mark });
    }
    cells.push(row);
  }

  // A number in a small disc at (X, Y).
  function badge(x, y, text, kind) {
    const group = svgElement("g", { class: `badge ${kind}` }, badges);
    svgElement("circle", { cx: x, cy: y, r: 7 }, group);
    svgElement("text", { x, y: y + 3.5, "text-anchor": "middle" }, group).textContent = text;
  }

  function drawSquare(search, at, isLast, x, y) {
    const { group, rect, next, alsoIn, ring, count, mark } = cells[x][y];
    for (const attribute of ["data-count", "data-reached", "data-mark", "data-taken",
      "data-also-from", "data-next", "data-also-in"]) {
      group.removeAttribute(attribute);
    }
    if (search === null) {
      group.setAttribute("class", "square empty");
      rect.setAttribute("fill", "#ffffff");
      count.textContent = "";
      mark.textContent = "";
      for (const hidden of [next, alsoIn, ring]) {
        hidden.setAttribute("visibility", "hidden");
      }
      return;
    }
    const marked = [];
    if (sameSquare(search.knight, [x, y])) {
      marked.push("knight");
    }
    if (sameSquare(search.target, [x, y])) {
      marked.push("target");
      group.dataset.alsoFrom = alsoFrom(search).map(squareName).join(";");
    }
    const value = at.counts[x][y];
    const isReached = value !== null;
    const final = search.counts[x][y];
    group.dataset.count = String(final);
    group.dataset.reached = String(isReached);
    if (marked.length > 0) {
      group.dataset.mark = marked.join(" ");
    }
    const isTaken = at.taken !== null && sameSquare(at.taken, [x, y]);
    if (isTaken) {
      group.dataset.taken = "true";
    }
    // Once the search has stopped, no square is taken next.
    const isNext = !isLast && at.queue.length > 0 && sameSquare(at.queue[0], [x, y]);
    if (isNext) {
      group.dataset.next = "true";
    }
    const isAlsoIn = isLast && alsoFrom(search).some((other) => sameSquare(other, [x, y]));
    if (isAlsoIn) {
      group.dataset.alsoIn = "true";
    }
    const kind = isReached ? "reached" : isLast ? "unreached" : "waiting";
    group.setAttribute("class", `square ${kind}${isTaken ? " taken" : ""}`);
    rect.setAttribute("fill", isReached ? HEAT[value] : "#ffffff");
    // A square not reached yet shows nothing; only once the search has stopped does one that
    // it never reached show its -1.
    count.textContent = isReached ? String(value) : kind === "unreached" ? String(final) : "";
    mark.textContent = marked.map((which) => (which === "knight" ? "K" : "T")).join("");
    next.setAttribute("visibility", isNext ? "visible" : "hidden");
    alsoIn.setAttribute("visibility", isAlsoIn ? "visible" : "hidden");
    ring.setAttribute("visibility", marked.includes("target") ? "visible" : "hidden");
  }

  // Each square reached but the knight's holds a pointer towards the square it came from.
  function drawTree(at) {
    for (const [from, to] of at.tree) {
      const [x1, y1, x2, y2] = pointer(to, from);
      svgElement("line", { class: "tree-move", "data-from": squareName(from),
        "data-to": squareName(to), x1, y1, x2, y2, "marker-end": "url(#tree-head)" }, treeMoves);
    }
  }

  // The tries of the square taken: to a square on the board from side to side, with its slot
  // number in the middle; off the board, a stub inside the square taken that ends in a cross.
  // FAINT, once the route is shown: thin, and without their numbers.
  function drawTries(at, faint) {
    for (const move of at.tries) {
      const classes = `try-move ${move.outcome}${faint ? " faint" : ""}`;
      const common = { class: classes, "data-slot": String(move.slot),
        "data-from": squareName(move.from), "data-to": squareName(move.to),
        "data-outcome": move.outcome };
      if (!onBoard(move.to)) {
        const [x1, y1, x2, y2] = stub(move.from, move.to);
        svgElement("line", { ...common, x1, y1, x2, y2 }, tryMoves);
        const [dx, dy] = [(x2 - x1) / Math.hypot(x2 - x1, y2 - y1),
          (y2 - y1) / Math.hypot(x2 - x1, y2 - y1)];
        const [ax, ay] = [(dx - dy) * CROSS, (dy + dx) * CROSS];
        svgElement("path", { class: `off-end${faint ? " faint" : ""}`,
          "data-slot": String(move.slot), d: `M ${x2 - ax} ${y2 - ay} L ${x2 + ax} ${y2 + ay} ` +
            `M ${x2 + ay} ${y2 - ax} L ${x2 - ay} ${y2 + ax}` }, tryMoves);
        continue;
      }
      const [x1, y1, x2, y2, midX, midY] = sides(move.from, move.to);
      svgElement("line", { ...common, x1, y1, x2, y2,
        ...(move.outcome === "reached" ? { "marker-end": "url(#try-head)" } : {}) }, tryMoves);
      if (!faint) {
        badge(midX, midY, String(move.slot), `slot ${move.outcome}`);
      }
    }
  }

  function drawRoute(route) {
    for (let order = 1; order < route.length; order += 1) {
      const [x1, y1, x2, y2] = sides(route[order - 1], route[order]);
      svgElement("line", { class: "route-move", "data-from": squareName(route[order - 1]),
        "data-to": squareName(route[order]), "data-order": String(order), x1, y1, x2, y2,
        "marker-end": "url(#route-head)" }, routeMoves);
      badge(x1 + (x2 - x1) / 4, y1 + (y2 - y1) / 4, String(order), "order");
    }
  }

  return {
    // Draws AT, a step of SEARCH (ISLAST where the search has stopped), or the empty board where
    // SEARCH is null.
    draw(search, at, isLast) {
      for (let x = 0; x < BOARD_SIZE; x += 1) {
        for (let y = 0; y < BOARD_SIZE; y += 1) {
          drawSquare(search, at, isLast, x, y);
        }
      }
      for (const group of [treeMoves, tryMoves, routeMoves, badges]) {
        group.replaceChildren();
      }
      if (search === null) {
        return;
      }
      drawTree(at);
      drawTries(at, isLast);
      if (isLast) {
        drawRoute(search.route);
      }
    },
  };
}

// The queue after a step, front first, each square with its count in the count's colour, and a
// sentence on what left it and what joined it.
function createQueueList(list, caption) {
  const { square } = printedSearch;
  const { queueInWords } = boardWords;
  return {
    draw(search, at, isLast) {
      list.replaceChildren();
      caption.textContent = "";
      if (search === null) {
        return;
      }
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
        item.append(chip, ` ${square(...queued)}`);
        if (joined.has(squareName(queued))) {
          item.classList.add("joined");
        }
        if (place === 0 && !isLast) {
          item.classList.add("next");
        }
        list.appendChild(item);
      });
      caption.textContent = queueInWords(at, isLast);
    },
  };
}

// The tries of the square taken at a step, a row a slot: its move, the square it leads to and
// what became of it. No rows at step 0, where nothing was taken.
function createTriesTable(body) {
  const { square } = printedSearch;
  const { moveInWords, tryInWords } = boardWords;
  return {
    draw(search, at) {
      body.replaceChildren();
      if (search === null) {
        return;
      }
      for (const move of at.tries) {
        const row = document.createElement("tr");
        row.dataset.slot = String(move.slot);
        row.dataset.outcome = move.outcome;
        for (const text of [String(move.slot), moveInWords(move), square(...move.to),
          tryInWords(move)]) {
          const cell = document.createElement("td");
          cell.textContent = text;
          row.appendChild(cell);
        }
        body.appendChild(row);
      }
    },
  };
}

// The buttons that step the board and play its steps, and the keys that do the same: each asks
// SHOW for a place, { step, event }, and play takes one step on at the pace chosen in PACE
// (seconds a step, read afresh at each step) until the last. A step is shown whole, all its tries
// made, at its event WHOLE(step); its events are COUNT(step) in all (the last step's last, the
// stop). The keys work wherever the focus is but in the terminal, a field that takes arrows itself
// (the pace), and the squares while they are picked; with Shift, the arrows take one line.
function createStepControls(buttons, pace, places, show) {
  // A button that a key has just disabled would drop the focus to the page: it moves on to the
  // button that steps the other way.
  const opposite = { "step-back": "step-forward", "step-forward": "step-back",
    "step-first": "step-last", "step-last": "step-first", "line-back": "line-forward",
    "line-forward": "line-back", "layer-back": "layer-forward", "layer-forward": "layer-back" };
  let timer = null;
  let shown = { search: null, step: 0, event: 0 };
  const { whole, count } = places;
  const wholeStep = (step) => ({ step, event: whole(step) });

  function stopPlaying() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
  }

  function go(to) {
    stopPlaying();
    if (shown.search !== null) {
      show(to(shown.search, shown));
    }
  }

  const last = (search) => search.steps.length - 1;
  const moves = {
    "step-first": () => wholeStep(0),
    "step-last": (search) => wholeStep(last(search)),
    "step-back": (search, at) => wholeStep(at.step - 1),
    // Within the last step, on to its last try.
    "step-forward": (search, at) => wholeStep(Math.min(last(search), at.step + 1)),
    "line-back": (search, at) => (at.event > 0 ? { step: at.step, event: at.event - 1 }
      : { step: at.step - 1, event: count(at.step - 1) - 1 }),
    "line-forward": (search, at) => (at.event < count(at.step) - 1
      ? { step: at.step, event: at.event + 1 } : { step: at.step + 1, event: 0 }),
    "layer-back": (search, at) => wholeStep(Math.max(...search.layers.filter((layer) =>
      layer < at.step))),
    "layer-forward": (search, at) => wholeStep(Math.min(...search.layers.filter((layer) =>
      layer > at.step))),
  };
  for (const [id, to] of Object.entries(moves)) {
    buttons[id].addEventListener("click", () => go(to));
  }
  // Each key does what its button does, and nothing where its button is disabled.
  const keys = { ArrowRight: "step-forward", PageDown: "step-forward", ArrowLeft: "step-back",
    PageUp: "step-back", Home: "step-first", End: "step-last" };
  const shiftKeys = { ArrowRight: "line-forward", ArrowLeft: "line-back" };
  document.addEventListener("keydown", (event) => {
    const id = (event.shiftKey ? shiftKeys : keys)[event.key];
    const at = event.target;
    if (id === undefined || shown.search === null || event.altKey || event.ctrlKey ||
        event.metaKey || at.closest?.("#terminal, select, input, textarea, [role='grid']")) {
      return;
    }
    event.preventDefault(); // the page does not scroll as well
    if (!buttons[id].disabled) {
      go(moves[id]);
    }
  });

  function playNext() {
    const next = shown.step + 1;
    timer = next < last(shown.search) ? setTimeout(playNext, Number(pace.value) * 1000) : null;
    show(wholeStep(next));
  }
  buttons["step-play"].addEventListener("click", () => {
    if (timer !== null) {
      stopPlaying();
      show(shown);
      return;
    }
    const { search } = shown;
    if (search === null) {
      return;
    }
    timer = setTimeout(playNext, Number(pace.value) * 1000);
    // From the knight alone again, once the last step is shown.
    show(shown.step === last(search) ? wholeStep(0) : shown);
  });

  return {
    stopPlaying,
    // Enables the buttons that can move from AT, a place in SEARCH (none while SEARCH is null).
    draw(search, at) {
      shown = { search, ...at };
      const end = search === null ? 0 : last(search);
      const layers = search === null ? [] : search.layers;
      const none = search === null;
      const atFirst = none || (at.step === 0 && at.event === 0);
      const atWhole = none || at.event >= whole(at.step);
      buttons["step-first"].disabled = atFirst;
      buttons["step-back"].disabled = none || at.step === 0;
      buttons["step-forward"].disabled = none || (at.step === end && atWhole);
      buttons["step-last"].disabled = none || (at.step === end && atWhole);
      buttons["line-back"].disabled = atFirst;
      buttons["line-forward"].disabled = none || (at.step === end && at.event === count(end) - 1);
      buttons["step-play"].disabled = none || end === 0;
      buttons["step-play"].textContent = timer === null ? "Play the steps" : "Pause";
      buttons["layer-back"].disabled = !layers.some((layer) => layer < at.step);
      buttons["layer-forward"].disabled = !layers.some((layer) => layer > at.step);
      for (const [id, other] of Object.entries(opposite)) {
        if (buttons[id].disabled && document.activeElement === buttons[id]) {
          buttons[other].focus();
        }
      }
    },
  };
}

// The squares as a grid of cells over the board, while the program waits for a square: a click
// or a tap on one picks it, and so do Enter and Space on the cell that the arrow keys move to
// (the grid pattern of ARIA's practices: one stop in the Tab order). Otherwise it is hidden, and
// the board is a picture that takes no focus.
function createSquarePicker(grid) {
  const { BOARD_SIZE } = printedSearch;
  const { CELL, LEFT, TOP, VIEW_BOX } = boardGeometry;
  const [, , width, height] = VIEW_BOX.split(" ").map(Number);
  Object.assign(grid.style, { left: `${100 * LEFT / width}%`, top: `${100 * TOP / height}%`,
    width: `${100 * BOARD_SIZE * CELL / width}%`, height: `${100 * BOARD_SIZE * CELL / height}%` });
  let picked = null; // what a pick does, while one is awaited
  let refocus = false; // whether the grid had the focus when it was last hidden
  let at = [0, 0]; // the cell in the Tab order
  const cells = [];
  for (let x = 0; x < BOARD_SIZE; x += 1) {
    const row = document.createElement("div");
    row.setAttribute("role", "row");
    cells.push([]);
    for (let y = 0; y < BOARD_SIZE; y += 1) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.setAttribute("aria-label", `x=${x} y=${y}`);
      cell.dataset.square = `${x} ${y}`;
      cell.tabIndex = -1;
      // A click or a tap leaves the focus where it was, in the terminal as a rule, for the
      // keys after it; the keyboard's picks keep it in the grid.
      cell.addEventListener("mousedown", (event) => event.preventDefault());
      cell.addEventListener("click", () => picked?.(x, y));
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
    // PICK(x, y) is called for each square picked, until it is called with null. A grid hidden
    // with the focus in it takes the focus back when it is shown again for the same dialogue.
    await(pick) {
      if (pick === null && grid.contains(document.activeElement)) {
        refocus = true;
      }
      picked = pick;
      grid.hidden = pick === null;
      if (pick !== null && refocus) {
        refocus = false;
        cells[at[0]][at[1]].focus();
      }
    },
    // The dialogue is over: the grid takes the focus back no more.
    forget() {
      refocus = false;
    },
  };
}

// findRoute's code beside the board (findRouteCode, which the page's build reads from
// src/route_search.cpp), each line with its number in the file, the lines of the event shown
// lit and marked in the margin, and the values that the program holds there. The lines that
// report the steps to the page are dimmed.
function createCodeView(code, variables) {
  const NAMES = ["square", "distance", "slot", "nextX", "nextY"];
  const { square } = printedSearch;
  const lines = new Map();
  for (const [number, text, hook] of findRouteCode.lines) {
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
    lines.set(number, line);
  }
  const values = new Map();
  for (const name of NAMES) {
    const item = document.createElement("div");
    item.dataset.name = name;
    const term = document.createElement("dt");
    term.textContent = name;
    const value = document.createElement("dd");
    item.append(term, value);
    variables.appendChild(item);
    values.set(name, value);
  }

  // A value as the page writes it: a square as (x ; y), nothing where it is not set.
  function written(value) {
    return value === undefined ? "" : Array.isArray(value) ? square(...value) : String(value);
  }

  return {
    // Lights EVENT's lines and shows its values; null shows none.
    draw(event) {
      for (const line of lines.values()) {
        line.classList.remove("lit");
        line.removeAttribute("aria-current");
      }
      for (const number of event === null ? [] : event.lines) {
        lines.get(number).classList.add("lit");
        lines.get(number).setAttribute("aria-current", "true");
      }
      for (const name of NAMES) {
        values.get(name).textContent = event === null ? "" : written(event.values[name]);
      }
    },
    // EVENT's lines and values in words, for the step's sentence.
    words(event) {
      const set = NAMES.filter((name) => event.values[name] !== undefined)
        .map((name) => `${name} ${written(event.values[name])}`);
      const range = event.lines.length === 1 ? `line ${event.lines[0]}`
        : `lines ${event.lines[0]} to ${event.lines[event.lines.length - 1]}`;
      const none = event.lines[0] === findRouteCode.at.loop
        ? "the loop's condition no longer holds, and the search ends"
        : "the knight's square queued, before the first take";
      return `In findRoute, ${range}: ${set.length === 0 ? none : set.join(", ")}.`;
    },
  };
}

// The board as a whole: the step of the search it shows, drawn by its parts, and its words.
// ELEMENTS are the page's: svg, legend, text, note, queue, queueTaken, tries (the table's body),
// stepControls, pace, picker, code, variables and buttons by id. A place in the search is a step
// and one of its events (codeSteps.eventsOf), the tries that the board shows, the line lit.
// SHOWN(search, step, tries) is told each place drawn (TRIES null where the step is whole),
// SHOWN(null) the empty board.
function createBoard(elements, shown) {
  const { layerInWords, routeInWords, stepInWords, stopInWords, whyThisRoute } = boardWords;
  const { eventAfter, eventsOf, partialStep } = codeSteps;
  const BEFORE_TABLE = "The board shows the search once the program has printed its table.";
  const { svg, text, note } = elements;
  drawHeatLegend(elements.legend);
  const marks = createBoardMarks(svg);
  const queue = createQueueList(elements.queue, elements.queueTaken);
  const tries = createTriesTable(elements.tries);
  const codeView = createCodeView(elements.code, elements.variables);
  let search = null; // what is drawn: readSteps's result, or null
  let events = []; // the events of each step of the search
  let place = { step: 0, event: 0 };
  const places = {
    whole: (step) => eventAfter(search, step),
    count: (step) => events[step].length,
  };
  const controls = createStepControls(elements.buttons, elements.pace, places, (at) => show(at));
  const picker = createSquarePicker(elements.picker);

  function last() {
    return search.steps.length - 1;
  }

  function draw() {
    const { step } = place;
    const event = search === null ? null : events[step][place.event];
    const isWhole = search !== null && place.event >= places.whole(step);
    const isLast = isWhole && step === last();
    const at = search === null ? null : partialStep(search, step, event.tries);
    const layer = search === null || !isWhole ? -1 : search.layers.indexOf(step);
    svg.dataset.step = search === null ? "" : String(step);
    svg.dataset.steps = search === null ? "" : String(last());
    svg.dataset.try = search === null ? "" : String(event.tries);
    svg.dataset.layer = layer < 0 ? "" : String(layer);
    marks.draw(search, at, isLast);
    queue.draw(search, at, isLast);
    tries.draw(search, at);
    controls.draw(search, place);
    codeView.draw(event);
    shown(search, step, search === null || isWhole ? null : event.tries);
    if (search === null) {
      return;
    }
    const words = [stepInWords(search, step, at)];
    if (layer >= 0) {
      words.push(layerInWords(search, layer));
    }
    if (isLast) {
      words.push(routeInWords(search));
    }
    if (elements.code.closest("[hidden]") === null) {
      words.push(codeView.words(event));
    }
    text.textContent = words.join(" ");
    note.textContent = isLast ? [whyThisRoute(search), stopInWords(search)]
      .filter(Boolean).join(" ") : "";
  }

  // Shows AT, { step, event }, within the search; an event beyond a step's is its last.
  function show(at) {
    if (search !== null) {
      const step = Math.min(last(), Math.max(0, at.step));
      place = { step, event: Math.min(events[step].length - 1, Math.max(0, at.event)) };
      draw();
    }
  }

  // The empty board, saying WORDS.
  function empty(words) {
    controls.stopPlaying();
    picker.forget();
    search = null;
    events = [];
    place = { step: 0, event: 0 };
    text.textContent = words;
    note.textContent = "";
    draw();
  }

  const board = {
    // Shows what a run of the program READ says (readSearch's result, with readSteps's where
    // there is a table): a search from its step 0, the board and its step buttons brought into
    // the window where they are not all in it (on a phone, the terminal is above); anything else,
    // the empty board with a word on why. A run still pending leaves an empty board as it is.
    show(read) {
      if (read.status === "pending" && search === null) {
        return;
      }
      if (read.status !== "table") {
        empty(read.status === "rejected"
          ? "The input was rejected: no search, so the board stays empty."
          : read.status === "unreadable" ? `The board cannot show this run: ${read.reason}.`
            : BEFORE_TABLE);
        return;
      }
      controls.stopPlaying();
      picker.forget();
      search = read;
      events = search.steps.map((_, step) => eventsOf(search, step, findRouteCode.at));
      place = { step: 0, event: 0 };
      draw();
      const top = svg.getBoundingClientRect().top;
      if (top < 0 || elements.stepControls.getBoundingClientRect().bottom > window.innerHeight) {
        svg.scrollIntoView({ block: "start" });
      }
    },
    clear() {
      empty(BEFORE_TABLE);
    },
    // Shows step STEP of the search shown, if any, whole, or with its first TRIES tries.
    showStep(step, shownTries = null) {
      if (search !== null) {
        const at = Math.min(last(), step);
        show({ step: at, event: eventAfter(search, at, shownTries ?? undefined) });
      }
    },
    // Draws the place shown afresh, as after the code view is shown or hidden.
    redraw() {
      if (search !== null) {
        draw();
      }
    },
    // While a square is awaited, PICK(x, y) takes each square picked; null ends that.
    pickSquares(pick) {
      picker.await(pick);
    },
  };
  board.clear();
  return board;
}
