// The board beside the terminal: the program's own search, one step at a time, in SVG. Step 0 is
// the knight alone in the queue; step k, the k-th square taken from the queue, outlined, with its
// eight tries drawn from it (a solid arrow for a square reached now, a dashed line for one reached
// already, a stub to the board's edge for a move off it), each with its slot number; the queue
// after them stands below the board. Every square reached by then shows its count as a heat map,
// and a thin arrow from the square it was reached from (the tree). The last step is the one in
// which the target got its count: only there do the squares never reached show -1, and the route
// stands out of the tree, its moves numbered from the knight. Every step can be taken back.
//
// What it shows comes from printedSearch.readSearch and readSteps (printed_search.js): the board
// draws that and nothing else. Tests read it from the elements' data attributes:
//   #board[data-step]        the step shown, from 0; [data-steps] the squares the search took;
//                            [data-layer] the layer L whose step is shown (the squares with counts
//                            up to L are exactly those reached), else empty; all empty while
//                            there is no table
//   [data-square="X Y"]      each square; data-count (its count in the table), data-reached (by
//                            the step shown) and data-mark once drawn; data-taken="true" on the
//                            square taken at the step; data-also-from on the target: the other
//                            equally short ways in, "X Y;X Y"
//   .try-move                each try of the step: data-slot, data-from, data-to, data-outcome
//                            (reached, already or off)
//   .tree-move               each reached square but the knight's: data-from (its predecessor)
//   .route-move              each arrow of the route at the last step: data-from, data-to and
//                            data-order (1 from the knight)
//   #queue > [data-square]   the queue after the step, front first
"use strict";

(function () {
  const SVG = "http://www.w3.org/2000/svg";
  const { BOARD_SIZE } = printedSearch;
  const CELL = 50;
  const LEFT = 56; // room for the labels x=0 to x=3, and a slot number beyond the board's edge
  const TOP = 40; // room for the labels y=0 to y=3, and the same
  const EDGE = 18; // room for a slot number beyond the right and the bottom edge
  // index.html gives the SVG its viewBox, LEFT + 4 CELL + EDGE wide and TOP + 4 CELL + EDGE high,
  // so that the page keeps the board's room before this script has drawn it.
  const OUTSIDE = 9; // how far beyond the edge a move off the board has its slot number
  const PLAY_STEP_MS = 500;
  // Lighter for fewer moves, deeper for more; light enough all of them that every line and mark
  // drawn on them (black, #333 or the route's blue) stands out at least 3 to 1.
  const HEAT = ["#fff4cc", "#fde3a1", "#fbd07a", "#f7b860", "#f4a24f", "#ef8a45"];
  const ROUTE = "#1f3f8f";
  const TRIM = 17; // an arrow stops short of a square's centre, so that its count stays readable
  // Where along its drawn length the route's last arrow ends: at the side of the target's square.
  const SHORT_OF_TARGET = 0.85;
  const BEFORE_TABLE = "The board shows the search once the program has printed its table.";

  function element(name, attributes, parent) {
    const made = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) {
      made.setAttribute(key, value);
    }
    if (parent) {
      parent.appendChild(made);
    }
    return made;
  }

  function centre([x, y]) {
    return [LEFT + y * CELL + CELL / 2, TOP + x * CELL + CELL / 2];
  }

  function name(at) {
    return at.join(" ");
  }

  function arrowHead(defs, id, colour, size) {
    const head = element("marker", { id, viewBox: "0 0 10 10", refX: "8", refY: "5",
      markerWidth: size, markerHeight: size, orient: "auto-start-reverse" }, defs);
    element("path", { d: "M 0 0 L 10 5 L 0 10 z", fill: colour }, head);
  }

  // A line from the centre of FROM towards TO, short of both centres; a TO off the board ends
  // it where it leaves the board. Then a point beyond its end, for a number.
  function ends(from, to) {
    const [fromX, fromY] = centre(from);
    const [toX, toY] = centre(to);
    const length = Math.hypot(toX - fromX, toY - fromY);
    const [dx, dy] = [(toX - fromX) / length, (toY - fromY) / length];
    if (printedSearch.onBoard(to)) {
      return [fromX + dx * TRIM, fromY + dy * TRIM, toX - dx * TRIM, toY - dy * TRIM,
        toX, toY];
    }
    const right = LEFT + BOARD_SIZE * CELL;
    const bottom = TOP + BOARD_SIZE * CELL;
    const reach = Math.min(dx > 0 ? (right - fromX) / dx : dx < 0 ? (LEFT - fromX) / dx : Infinity,
      dy > 0 ? (bottom - fromY) / dy : dy < 0 ? (TOP - fromY) / dy : Infinity);
    return [fromX + dx * TRIM, fromY + dy * TRIM, fromX + dx * reach, fromY + dy * reach,
      fromX + dx * (reach + OUTSIDE), fromY + dy * (reach + OUTSIDE)];
  }

  // A number in a small disc at (X, Y).
  function badge(parent, x, y, text, kind) {
    const group = element("g", { class: `badge ${kind}` }, parent);
    element("circle", { cx: x, cy: y, r: 7 }, group);
    element("text", { x, y: y + 3.5, "text-anchor": "middle" }, group).textContent = text;
    return group;
  }

  // A swatch for each count, with the count on it, under the board.
  function drawLegend() {
    const legend = document.getElementById("heat-legend");
    HEAT.forEach((fill, count) => {
      const swatch = element("g", { "data-count": String(count) }, legend);
      element("rect", { x: count * 30 + 1, y: 1, width: 28, height: 22, rx: 3, fill }, swatch);
      element("text", { x: count * 30 + 15, y: 17, "text-anchor": "middle" }, swatch)
        .textContent = String(count);
    });
  }

  function createBoard() {
    drawLegend();
    const svg = document.getElementById("board");
    const text = document.getElementById("board-text");
    const note = document.getElementById("board-note");
    const queueList = document.getElementById("queue");
    const queueTaken = document.getElementById("queue-taken");
    const buttons = Object.fromEntries(["step-back", "step-play", "step-forward", "layer-back",
      "layer-forward"].map((id) => [id, document.getElementById(id)]));
    // A button that a key has just disabled would drop the focus to the page: it moves on to the
    // button that steps the other way.
    const opposite = { "step-back": "step-forward", "step-forward": "step-back",
      "layer-back": "layer-forward", "layer-forward": "layer-back" };

    const defs = element("defs", {}, svg);
    arrowHead(defs, "route-head", ROUTE, 5);
    arrowHead(defs, "try-head", "#000", 6);
    arrowHead(defs, "tree-head", "#333", 7);

    for (let y = 0; y < BOARD_SIZE; y += 1) {
      element("text", { x: LEFT + y * CELL + CELL / 2, y: TOP - 20, "text-anchor": "middle",
        class: "label" }, svg).textContent = `y=${y}`;
    }
    // Each later group lies above the ones before it.
    const squares = element("g", {}, svg);
    const treeMoves = element("g", { class: "tree" }, svg);
    const tryMoves = element("g", { class: "tries" }, svg);
    const routeMoves = element("g", { class: "route" }, svg);
    const marks = element("g", {}, svg);
    const badges = element("g", {}, svg);
    const cells = [];
    for (let x = 0; x < BOARD_SIZE; x += 1) {
      element("text", { x: LEFT - 19, y: TOP + x * CELL + CELL / 2 + 5, "text-anchor": "end",
        class: "label" }, svg).textContent = `x=${x}`;
      const row = [];
      for (let y = 0; y < BOARD_SIZE; y += 1) {
        const group = element("g", { "data-square": `${x} ${y}` }, squares);
        const rect = element("rect", { x: LEFT + y * CELL + 1, y: TOP + x * CELL + 1,
          width: CELL - 2, height: CELL - 2, rx: 3 }, group);
        const ring = element("rect", { x: LEFT + y * CELL + 5, y: TOP + x * CELL + 5,
          width: CELL - 10, height: CELL - 10, rx: 3, class: "target-ring" }, group);
        const [cx, cy] = centre([x, y]);
        const count = element("text", { x: cx, y: cy + 7, "text-anchor": "middle",
          class: "count" }, group);
        const mark = element("text", { x: LEFT + y * CELL + 5, y: TOP + x * CELL + 15,
          class: "mark" }, marks);
        row.push({ group, rect, ring, count, mark });
      }
      cells.push(row);
    }

    let search = null; // what is drawn: readSteps's result, or null
    let shown = ""; // the output that search was read from, so that a repeat draws nothing new
    let step = 0;
    let timer = null;

    function last() {
      return search.steps.length - 1;
    }

    function stopPlaying() {
      if (timer !== null) {
        clearInterval(timer);
        timer = null;
      }
    }

    function drawSquare(x, y) {
      const { group, rect, ring, count, mark } = cells[x][y];
      for (const attribute of ["data-count", "data-reached", "data-mark", "data-taken",
        "data-also-from"]) {
        group.removeAttribute(attribute);
      }
      if (search === null) {
        group.setAttribute("class", "square empty");
        rect.setAttribute("fill", "#ffffff");
        count.textContent = "";
        mark.textContent = "";
        ring.setAttribute("visibility", "hidden");
        return;
      }
      const { knight, target } = search;
      const at = search.steps[step];
      const marked = [];
      if (knight[0] === x && knight[1] === y) {
        marked.push("knight");
      }
      if (target[0] === x && target[1] === y) {
        marked.push("target");
        group.dataset.alsoFrom = printedSearch.alsoFrom(search).map(name).join(";");
      }
      const value = at.counts[x][y];
      const isReached = value !== null;
      const final = search.counts[x][y];
      group.dataset.count = String(final);
      group.dataset.reached = String(isReached);
      if (marked.length > 0) {
        group.dataset.mark = marked.join(" ");
      }
      const isTaken = at.taken !== null && at.taken[0] === x && at.taken[1] === y;
      if (isTaken) {
        group.dataset.taken = "true";
      }
      let kind = "waiting";
      if (isReached) {
        kind = "reached";
      } else if (step === last()) {
        kind = "unreached";
      }
      group.setAttribute("class", `square ${kind}${isTaken ? " taken" : ""}`);
      rect.setAttribute("fill", isReached ? HEAT[value] : "#ffffff");
      // A square not reached yet shows nothing; only once the search has stopped does one that
      // it never reached show its -1.
      count.textContent = isReached ? String(value) : kind === "unreached" ? String(final) : "";
      mark.textContent = marked.map((which) => (which === "knight" ? "K" : "T")).join("");
      ring.setAttribute("visibility", marked.includes("target") ? "visible" : "hidden");
    }

    function drawMoves() {
      for (const group of [treeMoves, tryMoves, routeMoves, badges]) {
        group.replaceChildren();
      }
      if (search === null) {
        return;
      }
      const at = search.steps[step];
      for (const [from, to] of at.tree) {
        const [x1, y1, x2, y2] = ends(from, to);
        element("line", { class: "tree-move", "data-from": name(from), "data-to": name(to),
          x1, y1, x2, y2, "marker-end": "url(#tree-head)" }, treeMoves);
      }
      for (const move of at.tries) {
        const [x1, y1, x2, y2, beyondX, beyondY] = ends(move.from, move.to);
        element("line", { class: `try-move ${move.outcome}`, "data-slot": String(move.slot),
          "data-from": name(move.from), "data-to": name(move.to), "data-outcome": move.outcome,
          x1, y1, x2, y2, ...(move.outcome === "reached" ? { "marker-end": "url(#try-head)" }
            : {}) }, tryMoves);
        // Half a knight's move from a centre is the middle of a square's side, clear of every
        // count; a stub's number stands just beyond the board's edge.
        const [fromX, fromY] = centre(move.from);
        const [midX, midY] = printedSearch.onBoard(move.to)
          ? [(fromX + beyondX) / 2, (fromY + beyondY) / 2] : [beyondX, beyondY];
        badge(badges, midX, midY, String(move.slot), `slot ${move.outcome}`);
      }
      if (step < last()) {
        return;
      }
      const { route } = search;
      for (let order = 1; order < route.length; order += 1) {
        let [x1, y1, x2, y2] = ends(route[order - 1], route[order]);
        if (order === route.length - 1) {
          // The last arrow stops at the edge of the target's square, short of its ring and mark.
          [x2, y2] = [x1 + (x2 - x1) * SHORT_OF_TARGET, y1 + (y2 - y1) * SHORT_OF_TARGET];
        }
        element("line", { class: "route-move", "data-from": name(route[order - 1]),
          "data-to": name(route[order]), "data-order": String(order), x1, y1, x2, y2,
          "marker-end": "url(#route-head)" }, routeMoves);
        badge(badges, x1 + (x2 - x1) / 4, y1 + (y2 - y1) / 4, String(order), "order");
      }
    }

    function drawQueue() {
      queueList.replaceChildren();
      queueTaken.textContent = "";
      if (search === null) {
        return;
      }
      const at = search.steps[step];
      const freed = step === last();
      const joined = new Set(at.joined.map(name));
      for (const queued of at.queue) {
        const item = document.createElement("li");
        item.dataset.square = name(queued);
        item.textContent = printedSearch.square(...queued);
        if (joined.has(name(queued))) {
          item.classList.add("joined");
        }
        if (freed) {
          item.classList.add("freed");
        }
        queueList.appendChild(item);
      }
      const taken = at.taken === null ? "The knight's square joins the queue."
        : `Taken from its front: ${printedSearch.square(...at.taken)}.`;
      const end = at.queue.length === 0 ? " The queue is empty."
        : " The search has stopped: the queue frees what is left in it, struck through.";
      queueTaken.textContent = taken + (freed ? end : "");
    }

    function draw() {
      const layer = search === null ? -1 : search.layers.indexOf(step);
      svg.dataset.step = search === null ? "" : String(step);
      svg.dataset.steps = search === null ? "" : String(last());
      svg.dataset.layer = layer < 0 ? "" : String(layer);
      for (let x = 0; x < BOARD_SIZE; x += 1) {
        for (let y = 0; y < BOARD_SIZE; y += 1) {
          drawSquare(x, y);
        }
      }
      drawMoves();
      drawQueue();
      const layers = search === null ? [] : search.layers;
      buttons["step-back"].disabled = search === null || step === 0;
      buttons["step-forward"].disabled = search === null || step === last();
      buttons["step-play"].disabled = search === null || last() === 0;
      buttons["step-play"].textContent = timer === null ? "Play the steps" : "Pause";
      buttons["layer-back"].disabled = !layers.some((at) => at < step);
      buttons["layer-forward"].disabled = !layers.some((at) => at > step);
      for (const [id, other] of Object.entries(opposite)) {
        if (buttons[id].disabled && document.activeElement === buttons[id]) {
          buttons[other].focus();
        }
      }
      if (search === null) {
        return;
      }
      const words = [printedSearch.stepInWords(search, step)];
      if (layer >= 0) {
        words.push(printedSearch.layerInWords(search, layer));
      }
      if (step === last()) {
        words.push(printedSearch.routeInWords(search));
      }
      text.textContent = words.join(" ");
      note.textContent = step === last() ? [printedSearch.whyThisRoute(search),
        printedSearch.stopInWords(search)].filter(Boolean).join(" ") : "";
    }

    function show(at) {
      step = Math.min(last(), Math.max(0, at));
      draw();
    }

    function on(id, action) {
      buttons[id].addEventListener("click", () => {
        stopPlaying();
        if (search !== null) {
          action();
        }
      });
    }
    on("step-back", () => show(step - 1));
    on("step-forward", () => show(step + 1));
    on("layer-back", () => show(Math.max(...search.layers.filter((at) => at < step))));
    on("layer-forward", () => show(Math.min(...search.layers.filter((at) => at > step))));
    buttons["step-play"].addEventListener("click", () => {
      if (timer !== null) {
        stopPlaying();
        draw();
        return;
      }
      if (search === null) {
        return;
      }
      if (step === last()) {
        step = 0; // from the knight alone again
      }
      timer = setInterval(() => {
        if (step + 1 >= last()) {
          stopPlaying();
        }
        show(step + 1);
      }, PLAY_STEP_MS);
      draw();
    });

    return {
      // Draws what the program's output and its search's steps say: a table shows the search at
      // its last step; anything else, the empty board with a word on why.
      show(printed, handedOn, stepLines) {
        if (printed === shown) {
          return;
        }
        shown = printed;
        let read = printedSearch.readSearch(printed, handedOn);
        if (read.status === "pending" && search === null) {
          return;
        }
        if (read.status === "table") {
          read = printedSearch.readSteps(read, stepLines);
        }
        stopPlaying();
        search = read.status === "table" ? read : null;
        step = search === null ? 0 : last();
        if (read.status === "rejected") {
          text.textContent = "The input was rejected: no search, so the board stays empty.";
        } else if (read.status === "unreadable") {
          text.textContent = `The board cannot show this run: ${read.reason}.`;
        } else if (search === null) {
          text.textContent = BEFORE_TABLE;
        }
        note.textContent = "";
        draw();
      },
      clear() {
        stopPlaying();
        search = null;
        shown = "";
        step = 0;
        text.textContent = BEFORE_TABLE;
        note.textContent = "";
        draw();
      },
    };
  }

  // terminal.js makes the board once the terminal shows the first prompt, which comes first.
  window.createKnightRouteBoard = () => {
    const board = createBoard();
    board.clear();
    return board;
  };
}());
