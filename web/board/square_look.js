// What a square of the board shows in a view (step_view.js): its data for the page's readers,
// its class, fill, count and letters, and which of its outlines are drawn. Nothing here touches
// the page, so that Node's test runner checks it for every square at every step.
import { HEAT, UNREACHED } from "./colours.js";
import { alsoFrom } from "../model/printed_search.js";
import { sameSquare, squareName } from "../model/squares.js";
import { say } from "../words/words.js";

const EMPTY = { data: {}, className: "square empty", fill: UNREACHED, count: "", marked: [],
  letters: "", next: false, alsoIn: false, ring: false, mine: false };
// The letters of the knight's square and the target's, in the language in effect: K and T, K and C.
const lettersOf = (marked) => marked.map((which) => say(which === "knight" ? "letterKnight"
  : "letterTarget")).join("");

// How square [X, Y] looks in VIEW.
export function squareLook(view, x, y) {
  const { search, at, isLast } = view;
  if (search === null) {
    // While the target is picked, the knight's square picked or typed before it.
    return view.knight && sameSquare(view.knight, [x, y])
      ? { ...EMPTY, data: { mark: "knight" }, marked: ["knight"], letters: lettersOf(["knight"]) }
      : EMPTY;
  }
  const here = [x, y];
  const data = {};
  const marked = [];
  if (sameSquare(search.knight, here)) {
    marked.push("knight");
  }
  // While the learner is asked, the markup holds nothing that the board does not draw: no final
  // count of a square without one yet, and no other way into the target.
  const asked = view.asking !== null;
  if (sameSquare(search.target, here)) {
    marked.push("target");
    if (!asked) {
      data.alsoFrom = alsoFrom(search).map(squareName).join(";");
    }
  }
  const value = at.counts[x][y];
  const isReached = value !== null;
  const final = search.counts[x][y];
  if (!asked || isReached) {
    data.count = String(asked ? value : final);
  }
  data.reached = String(isReached);
  if (marked.length > 0) {
    data.mark = marked.join(" ");
  }
  const isTaken = at.taken !== null && sameSquare(at.taken, here);
  if (isTaken) {
    data.taken = "true";
  }
  // Once the search has stopped, no square is taken next; while the learner is asked, it is not
  // given away.
  const isNext = !isLast && !view.asking && at.queue.length > 0 && sameSquare(at.queue[0], here);
  if (isNext) {
    data.next = "true";
  }
  const isAlsoIn = isLast && alsoFrom(search).some((other) => sameSquare(other, here));
  if (isAlsoIn) {
    data.alsoIn = "true";
  }
  // The learner's marks of a wrong answer, each right, wrong or missed.
  const mine = view.marks.find((mark) => sameSquare(mark.square, here))?.mine ?? false;
  if (mine) {
    data.mine = mine;
  }
  const kind = isReached ? "reached" : isLast ? "unreached" : "waiting";
  return {
    data,
    className: `square ${kind}${isTaken ? " taken" : ""}`,
    fill: isReached ? HEAT[value] : UNREACHED,
    // A square not reached yet shows nothing; only once the search has stopped does one that it
    // never reached show its -1.
    count: isReached ? String(value) : kind === "unreached" ? String(final) : "",
    marked,
    letters: lettersOf(marked),
    next: isNext,
    alsoIn: isAlsoIn,
    ring: marked.includes("target"),
    mine,
  };
}
