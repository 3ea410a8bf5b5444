// A link to a search and a step, index.html#knight=X,Y&target=X,Y&step=N, with &try=M for only
// the step's first M tries, &present=1 for the presenting view, &predict=1 for prediction mode and
// &lang=cs or &lang=en for the page's language, &level=short, middle or long for the exercises
// level, &code=1 for findRoute's code and &by=step, try or line for what a press steps (each of
// which a link may give alone); &line=K, in place of &try=, for the K-th line that findRoute runs
// in the step, from 1; in prediction mode the step and its tries or line name the question open,
// since each kind is asked at a place of its own:
// its four numbers are typed for the program as a user types them, and the step is shown once
// the table is printed (the last, saying so, where the search has fewer); the address then
// follows the step and the view shown, without an entry in the browser's history for each. A
// link pasted into the address later is followed as well. A link of another form is refused,
// saying why, and the dialogue is the user's. The link is outside input: only four whole numbers
// of at most three characters each, a step of at most three digits, a try from 0 to 8,
// present=1, predict=1, code=1, a line of at most three digits, a language the page has, a level
// and a kind of press are ever taken from it.
import { sayIn } from "../words/page_words.js";
import { LANGUAGES, languageInEffect } from "../words/words.js";
import { LEVEL_NAMES } from "../model/levels.js";
import { STEP_BY } from "../model/step_view.js";

const FIELDS = ["knight", "target", "step", "try", "line", "present", "predict", "code", "lang",
  "level", "by"];
const VIEWS = ["present", "predict", "code"];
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
// from the address's FRAGMENT; null where it names nothing; { refused: true, lang } where it is
// not a link of that form, with the language it names where it names one the page has, so that
// its refusal is said in that language.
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
  const lines = fields.getAll("line");
  const by = fields.getAll("by");
  if (!names.every((name) => FIELDS.includes(name)) || (search && squares.includes(null)) ||
      lang.length > 1 || !lang.every((chosen) => LANGUAGES.includes(chosen)) ||
      level.length > 1 || !level.every((chosen) => LEVEL_NAMES.includes(chosen)) ||
      by.length > 1 || !by.every((chosen) => STEP_BY.includes(chosen)) ||
      lines.length > (steps.length === 1 && tries.length === 0 ? 1 : 0) ||
      !lines.every((line) => /^[0-9]{1,3}$/.test(line) && Number(line) >= 1) ||
      steps.length > (search ? 1 : 0) || !steps.every((step) => /^[0-9]{1,3}$/.test(step)) ||
      tries.length > (steps.length === 1 ? 1 : 0) || !tries.every((made) => /^[0-8]$/.test(made)) ||
      !views.every((on) => on.length <= 1 && on.every((value) => value === "1"))) {
    return { refused: true, lang: lang.length === 1 && LANGUAGES.includes(lang[0]) ? lang[0]
      : null };
  }
  return { numbers: search ? squares.flat() : null,
    step: steps.length === 1 ? Number(steps[0]) : null,
    tries: tries.length === 1 ? Number(tries[0]) : null,
    line: lines.length === 1 ? Number(lines[0]) : null, present: views[0].length === 1,
    predict: views[1].length === 1, code: views[2].length === 1, lang: lang[0] ?? null,
    level: level[0] ?? null, by: by[0] ?? null };
}

// The values that a link gives by name, where one was chosen.
const CHOSEN = ["lang", "level", "by"];

// The link to STEP of SEARCH, with its first TRIES tries where that is not null, or at its LINE
// (from 1) where that is not, in the views that VIEWS turns on ({ present, predict, code }), its
// language, its level and what a press steps (lang, level and by, where one was chosen); without a
// search, to those alone, or to nothing ("").
export function linkTo(search, step, tries, views = {}, line = null) {
  const on = VIEWS.filter((name) => views[name]).map((name) => `${name}=1`)
    .concat(CHOSEN.filter((name) => views[name]).map((name) => `${name}=${views[name]}`));
  if (search === null) {
    return on.length === 0 ? "" : `#${on.join("&")}`;
  }
  return `#knight=${search.knight.join(",")}&target=${search.target.join(",")}&step=${step}` +
    (line !== null ? `&line=${line}` : tries === null ? "" : `&try=${tries}`) +
    on.map((view) => `&${view}`).join("");
}

// The page's side of its links: the address that follows the view shown and the views on
// (VIEWS(), { present, predict, lang }), the button that copies it and what it said, and what a
// refused link says (SAID), in the language it names, which USE_LANGUAGE(lang) puts in effect.
export function createLinkPart({ copy, copySaid, said, views, useLanguage }) {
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
      if (link?.refused && link.lang !== null && link.lang !== languageInEffect()) {
        useLanguage(link.lang);
      }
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
        follow(view.codeShown ? linkTo(view.search, view.step, null, views(), view.event + 1)
        : linkTo(view.search, view.step, view.tries, views()));
        return;
      }
      // No search, and none to come from the address: it says the views alone.
      const pending = readLink(location.hash);
      const on = views();
      if (!pending?.numbers && !pending?.refused && [...VIEWS, ...CHOSEN].some((name) =>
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
