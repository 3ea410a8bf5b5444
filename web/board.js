// The board beside the terminal: the 4 by 4 squares in SVG, each square's move count as a heat
// map, the knight and the target marked, and the route as arrows. The search is shown one layer
// at a time: layer L shows the squares the search had reached with at most L moves, and the
// arrows stand only on the last layer. Every step can be taken back.
//
// What it shows comes from printedSearch.readSearch (printed_search.js): the board draws that and
// nothing else. Tests read it from the elements' data attributes:
//   #board[data-layer]       the highest count shown, empty while there is no table
//   [data-square="X Y"]      each square; data-count, data-reached and data-mark once drawn
//   .route-move              each arrow, with data-from="X Y" and data-to="X Y"
"use strict";

(function () {
  const SVG = "http://www.w3.org/2000/svg";
  const { BOARD_SIZE } = printedSearch;
  const CELL = 50;
  const LEFT = 40; // room for the labels x=0 to x=3
  const TOP = 24; // room for the labels y=0 to y=3
  const PLAY_STEP_MS = 500;
  // Lighter for fewer moves, darker for more; the text on the darker ones is white.
  const HEAT = ["#fff2c6", "#fcd98a", "#f6b25e", "#e5813e", "#c4522d", "#8e2e1f"];
  const DARK_FROM = 4;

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

  function centre(x, y) {
    return [LEFT + y * CELL + CELL / 2, TOP + x * CELL + CELL / 2];
  }

  function createBoard() {
    const svg = document.getElementById("board");
    const text = document.getElementById("board-text");
    const note = document.getElementById("board-note");
    const back = document.getElementById("layer-back");
    const forward = document.getElementById("layer-forward");
    const play = document.getElementById("layer-play");

    const defs = element("defs", {}, svg);
    const head = element("marker", {
      id: "arrow-head", viewBox: "0 0 10 10", refX: "8", refY: "5", markerWidth: "5",
      markerHeight: "5", orient: "auto-start-reverse",
    }, defs);
    element("path", { d: "M 0 0 L 10 5 L 0 10 z", fill: "#1f3f8f" }, head);

    for (let y = 0; y < BOARD_SIZE; y += 1) {
      element("text", { x: LEFT + y * CELL + CELL / 2, y: TOP - 8, "text-anchor": "middle",
        class: "label" }, svg).textContent = `y=${y}`;
    }
    // The marks lie above the arrows, which lie above the squares.
    const squares = element("g", {}, svg);
    const arrows = element("g", { class: "route" }, svg);
    const marks = element("g", {}, svg);
    const cells = [];
    for (let x = 0; x < BOARD_SIZE; x += 1) {
      element("text", { x: LEFT - 6, y: TOP + x * CELL + CELL / 2 + 5, "text-anchor": "end",
        class: "label" }, svg).textContent = `x=${x}`;
      const row = [];
      for (let y = 0; y < BOARD_SIZE; y += 1) {
        const group = element("g", { "data-square": `${x} ${y}` }, squares);
        const rect = element("rect", { x: LEFT + y * CELL + 1, y: TOP + x * CELL + 1,
          width: CELL - 2, height: CELL - 2, rx: 3 }, group);
        const ring = element("rect", { x: LEFT + y * CELL + 5, y: TOP + x * CELL + 5,
          width: CELL - 10, height: CELL - 10, rx: 3, class: "target-ring" }, group);
        const [cx, cy] = centre(x, y);
        const count = element("text", { x: cx, y: cy + 7, "text-anchor": "middle",
          class: "count" }, group);
        const mark = element("text", { x: LEFT + y * CELL + 5, y: TOP + x * CELL + 15,
          class: "mark" }, marks);
        row.push({ group, rect, ring, count, mark });
      }
      cells.push(row);
    }

    let search = null; // what is drawn: a readSearch result with status "table", or null
    let shown = ""; // the output that search was read from, so that a repeat draws nothing new
    let layer = 0;
    let timer = null;

    function stopPlaying() {
      if (timer !== null) {
        clearInterval(timer);
        timer = null;
      }
    }

    function drawSquare(x, y) {
      const { group, rect, ring, count, mark } = cells[x][y];
      const marks = [];
      if (search && search.knight[0] === x && search.knight[1] === y) {
        marks.push("knight");
      }
      if (search && search.target[0] === x && search.target[1] === y) {
        marks.push("target");
      }
      if (search === null) {
        for (const name of ["data-count", "data-reached", "data-mark"]) {
          group.removeAttribute(name);
        }
        group.setAttribute("class", "square empty");
        rect.setAttribute("fill", "#ffffff");
        count.textContent = "";
        mark.textContent = "";
        ring.setAttribute("visibility", "hidden");
        return;
      }
      const value = search.counts[x][y];
      const isReached = printedSearch.reached(value, layer);
      group.dataset.count = String(value);
      group.dataset.reached = String(isReached);
      if (marks.length > 0) {
        group.dataset.mark = marks.join(" ");
      } else {
        group.removeAttribute("data-mark");
      }
      let kind = "waiting";
      if (value < 0) {
        kind = "unreached";
      } else if (isReached) {
        kind = value >= DARK_FROM ? "reached dark" : "reached";
      }
      group.setAttribute("class", `square ${kind}`);
      rect.setAttribute("fill", isReached ? HEAT[value] : "#ffffff");
      // A square that the search never reached shows its -1 at every step; one that it reaches
      // later shows nothing until then.
      count.textContent = isReached || value < 0 ? String(value) : "";
      mark.textContent = marks.map((name) => (name === "knight" ? "K" : "T")).join("");
      ring.setAttribute("visibility", marks.includes("target") ? "visible" : "hidden");
    }

    function drawArrows() {
      arrows.replaceChildren();
      if (search === null || layer < search.highest) {
        return;
      }
      const { route } = search;
      for (let step = 1; step < route.length; step += 1) {
        const [fromX, fromY] = centre(...route[step - 1]);
        const [toX, toY] = centre(...route[step]);
        // Short of both centres, so that the counts stay readable.
        const length = Math.hypot(toX - fromX, toY - fromY);
        const [dx, dy] = [(toX - fromX) / length, (toY - fromY) / length];
        const trim = 17;
        element("line", {
          class: "route-move", "data-from": route[step - 1].join(" "),
          "data-to": route[step].join(" "), x1: fromX + dx * trim, y1: fromY + dy * trim,
          x2: toX - dx * trim, y2: toY - dy * trim, stroke: "#1f3f8f", "stroke-width": 3,
          "marker-end": "url(#arrow-head)",
        }, arrows);
      }
    }

    function draw() {
      svg.dataset.layer = search === null ? "" : String(layer);
      for (let x = 0; x < BOARD_SIZE; x += 1) {
        for (let y = 0; y < BOARD_SIZE; y += 1) {
          drawSquare(x, y);
        }
      }
      drawArrows();
      back.disabled = search === null || layer === 0;
      forward.disabled = search === null || layer === search.highest;
      play.disabled = search === null || search.highest === 0;
      play.textContent = timer === null ? "Play the layers" : "Pause";
      // A button that a key has just disabled would drop the focus to the page: it moves on to
      // the button that steps the other way.
      if (back.disabled && document.activeElement === back) {
        forward.focus();
      } else if (forward.disabled && document.activeElement === forward) {
        back.focus();
      }
      if (search === null) {
        return;
      }
      const last = layer === search.highest;
      text.textContent = `${printedSearch.layerInWords(search, layer)} ` +
        (last ? printedSearch.routeInWords(search)
          : "The route is drawn on the last layer.");
      note.textContent = last ? printedSearch.stopInWords(search) || "" : "";
    }

    function step(by) {
      if (search === null) {
        return;
      }
      layer = Math.min(search.highest, Math.max(0, layer + by));
      draw();
    }

    back.addEventListener("click", () => {
      stopPlaying();
      step(-1);
    });
    forward.addEventListener("click", () => {
      stopPlaying();
      step(1);
    });
    play.addEventListener("click", () => {
      if (timer !== null) {
        stopPlaying();
        draw();
        return;
      }
      if (search === null) {
        return;
      }
      if (layer === search.highest) {
        layer = 0; // from the knight alone again
      }
      timer = setInterval(() => {
        layer += 1;
        if (layer >= search.highest) {
          stopPlaying();
        }
        draw();
      }, PLAY_STEP_MS);
      draw();
    });

    return {
      // Draws what the program's output says: a table shows the whole search; anything else,
      // the empty board with a word on why.
      show(printed, handedOn) {
        if (printed === shown) {
          return;
        }
        shown = printed;
        const read = printedSearch.readSearch(printed, handedOn);
        if (read.status === "pending" && search === null) {
          return;
        }
        stopPlaying();
        search = read.status === "table" ? read : null;
        layer = search === null ? 0 : search.highest;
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
        layer = 0;
        text.textContent = BEFORE_TABLE;
        note.textContent = "";
        draw();
      },
    };
  }

  const BEFORE_TABLE = "The board shows the search once the program has printed its table.";

  window.knightRouteBoard = createBoard();
  window.knightRouteBoard.clear();
}());
