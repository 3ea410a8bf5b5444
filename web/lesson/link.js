// A link to a search and a step, index.html#knight=X,Y&target=X,Y&step=N, with &try=M for only
// the step's first M tries, &present=1 for the presenting view, &predict=1 for prediction mode and
// &lang=cs or &lang=en for the page's language, &level=short, middle or long for the exercises
// level (each of which a link may give alone); in prediction mode the step and tries name the
// question open, since each kind is asked at a place of its own:
// its four numbers are typed for the program as a user types them, and the step is shown once
// the table is printed (the last, saying so, where the search has fewer); the address then
// follows the step and the view shown, without an entry in the browser's history for each. A
// link pasted into the address later is followed as well. A link of another form is refused,
// saying why, and the dialogue is the user's. The link is outside input: only four whole numbers
// of at most three characters each, a step of at most three digits, a try from 0 to 8,
// present=1, predict=1, a language the page has and a level are ever taken from it.
import { sayIn } from "../words/page_words.js";
import { LANGUAGES } from "../words/words.js";
import { LEVEL_NAMES } from "../model/levels.js";

const FIELDS = ["knight", "target", "step", "try", "present", "predict", "lang", "level"];
const VIEWS = ["present", "predict"];
const NUMBER = /^[+-]?[0-9]+$/;

// The two numbers of a square's field, or null where it does not hold two.
function squareField(values) {
  if (values.length !== 1) {
    return null;
  }
  const numbers = values[0].split(",");
  return numbers.length === 2 && numbers.every((number) => number.length <= 3 &&
    NUMBER.test(number)) ? numbers : null;
}

// The link's numbers to type (null where it names no search), its step and tries (null where it
// names none), whether it presents and predicts, and its language (null where it names none),
// from the address's FRAGMENT; null where it names nothing; { refused: true } where it is not a
// link of that form.
export function readLink(fragment) {
  const fields = new URLSearchParams(fragment.replace(/^#/, ""));
  const names = [...fields.keys()];
  if (names.length === 0) {
    return null;
  }
  const squares = ["knight", "target"].map((name) => squareField(fields.getAll(name)));
  const search = fields.has("knight") || fields.has("target");
  const steps = fields.getAll("step");
  const tries = fields.getAll("try");
  const views = VIEWS.map((name) => fields.getAll(name));
  const lang = fields.getAll("lang");
  const level = fields.getAll("level");
  if (!names.every((name) => FIELDS.includes(name)) || (search && squares.includes(null)) ||
      lang.length > 1 || !lang.every((chosen) => LANGUAGES.includes(chosen)) ||
      level.length > 1 || !level.every((chosen) => LEVEL_NAMES.includes(chosen)) ||
      steps.length > (search ? 1 : 0) || !steps.every((step) => /^[0-9]{1,3}$/.test(step)) ||
      tries.length > (steps.length === 1 ? 1 : 0) || !tries.every((made) => /^[0-8]$/.test(made)) ||
      !views.every((on) => on.length <= 1 && on.every((value) => value === "1"))) {
    return { refused: true };
  }
  return { numbers: search ? squares.flat() : null,
    step: steps.length === 1 ? Number(steps[0]) : null,
    tries: tries.length === 1 ? Number(tries[0]) : null, present: views[0].length === 1,
    predict: views[1].length === 1, lang: lang[0] ?? null, level: level[0] ?? null };
}

// The link to STEP of SEARCH, with its first TRIES tries where that is not null, in the views
// that VIEWS turns on ({ present, predict }), its language and its level (lang and level, where
// one was chosen); without a search, to those alone, or to nothing ("").
export function linkTo(search, step, tries, views = {}) {
  const on = VIEWS.filter((name) => views[name]).map((name) => `${name}=1`)
    .concat(views.lang ? [`lang=${views.lang}`] : [], views.level ? [`level=${views.level}`] : []);
  if (search === null) {
    return on.length === 0 ? "" : `#${on.join("&")}`;
  }
  return `#knight=${search.knight.join(",")}&target=${search.target.join(",")}&step=${step}` +
    (tries === null ? "" : `&try=${tries}`) + on.map((view) => `&${view}`).join("");
}

// The page's side of its links: the address that follows the view shown and the views on
// (VIEWS(), { present, predict, lang }), the button that copies it and what it said, and what a
// refused link says (SAID).
export function createLinkPart({ copy, copySaid, said, views }) {
  function follow(fragment) {
    history.replaceState(null, "", fragment === "" ? location.pathname + location.search
      : fragment);
  }
  copy.addEventListener("click", () => {
    navigator.clipboard.writeText(location.href).then(
      () => { sayIn(copySaid, "copied"); },
      () => { sayIn(copySaid, "notCopied"); });
  });
  return {
    // The link in the address, or null; a refused one says so.
    opened() {
      const link = readLink(location.hash);
      sayIn(said, link?.refused ? "linkRefused" : null);
      return link?.refused ? null : link;
    },
    // The link asked for step ASKED of a search whose last is LAST, which is shown instead.
    pastTheEnd(asked, last) {
      sayIn(said, "linkPastTheEnd", { asked, last });
    },
    // The link asked for a step while a question was open, whose answer it would show.
    notWhileAsked() {
      sayIn(said, "linkWhileAsked");
    },
    draw(view) {
      copy.disabled = view.search === null;
      sayIn(copySaid, null);
      if (view.search !== null) {
        follow(linkTo(view.search, view.step, view.tries, views()));
        return;
      }
      // No search, and none to come from the address: it says the views alone.
      const pending = readLink(location.hash);
      const on = views();
      if (!pending?.numbers && !pending?.refused && [...VIEWS, "lang", "level"].some((name) =>
        on[name] || pending?.[name])) {
        follow(linkTo(null, null, null, on));
      }
    },
    // No search to link to, as after Znovu: the views alone.
    forget() {
      follow(linkTo(null, null, null, views()));
    },
  };
}
