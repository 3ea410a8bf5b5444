// The page's folders and what each may import, as README.md's table says: every import of every
// module is held to its folder's row, so that a part cannot reach into a component above it or
// beside it without the table saying so first.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";

const WEB = path.dirname(fileURLToPath(import.meta.url));
const WIRING = ["main.js", "search_pane.js"];

// The table's rows: a folder's name, then the names in the last column, each in backticks.
function importRules(readme) {
  const rules = new Map();
  for (const [, folder, allowed] of readme.matchAll(/^\| `([a-z_]+\/)` \|.*\| ((?:`[^`]+` ?)+)\|$/gm)) {
    rules.set(folder, [...allowed.matchAll(/`([^`]+)`/g)].map(([, name]) => name));
  }
  return rules;
}

// Every import and re-export of a module's source, static or dynamic.
function importsOf(source) {
  const found = [];
  const patterns = [/^\s*(?:import|export)\b[^;"']*?\bfrom\s*"([^"]+)"/gm, /^\s*import\s*"([^"]+)"/gm,
    /\bimport\(\s*"([^"]+)"\s*\)/g];
  for (const pattern of patterns) {
    found.push(...[...source.matchAll(pattern)].map(([, name]) => name));
  }
  return found;
}

// Why FILE (relative to web/) may not import NAME under RULES, or null where it may.
function refusal(rules, file, name) {
  const folder = file.includes("/") ? `${file.slice(0, file.indexOf("/"))}/` : null;
  const isTest = file.endsWith(".test.js");
  if (folder === null) {
    return WIRING.includes(file) || isTest ? null
      : `${file} is no part of the wiring, and only the wiring lives at the top`;
  }
  const allowed = rules.get(folder);
  if (allowed === undefined) {
    return `${folder} is a folder that README.md's table does not name`;
  }
  const granted = isTest ? [...allowed, "testing/", "node:"] : allowed;
  let target = name;
  if (name.startsWith(".")) {
    const resolved = path.posix.normalize(path.posix.join(path.posix.dirname(file), name));
    if (resolved.startsWith("..")) {
      return `${file} imports ${name}, outside the page's folder`;
    }
    if (!resolved.includes("/")) {
      return `${file} imports ${resolved}, the wiring, which no component imports`;
    }
    target = resolved;
  }
  const ok = granted.some((rule) => rule.endsWith("/") || rule.endsWith(":")
    ? target.startsWith(rule) : target === rule);
  return ok ? null : `${file} (${folder}) imports ${name}, which its row does not allow`;
}

function modules(folder = WEB, prefix = "") {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const relative = prefix + entry.name;
    if (entry.isDirectory() && !["node_modules", "browser_tests", "mutation"].includes(entry.name)) {
      found.push(...modules(path.join(folder, entry.name), `${relative}/`));
    } else if (entry.isFile() && entry.name.endsWith(".js")) {
      found.push(relative);
    }
  }
  return found;
}

describe("the page's folders", () => {
  const rules = importRules(fs.readFileSync(path.join(WEB, "README.md"), "utf8"));
  const files = modules();

  test("README.md's table names the components and what each may import", () => {
    assert.deepEqual([...rules.keys()].sort(), ["board/", "build/", "code_view/", "learner/",
      "lesson/", "model/", "program/", "testing/", "words/"]);
    assert.deepEqual(rules.get("model/"), ["model/"]);
  });

  test("every module imports only what its folder's row allows", () => {
    assert.ok(files.length > 40, `only ${files.length} modules found`);
    const refused = files.flatMap((file) => importsOf(fs.readFileSync(path.join(WEB, file), "utf8"))
      .map((name) => refusal(rules, file, name)).filter((why) => why !== null));
    assert.deepEqual(refused, []);
  });

  test("every module lives in a folder of the table, or is the wiring or a test at the top", () => {
    const homeless = files.filter((file) => file.includes("/")
      ? !rules.has(file.slice(0, file.indexOf("/") + 1))
      : !WIRING.includes(file) && !file.endsWith(".test.js"));
    assert.deepEqual(homeless, []);
  });

  test("every relative import names a module that is there", () => {
    const missing = files.flatMap((file) => importsOf(fs.readFileSync(path.join(WEB, file), "utf8"))
      .filter((name) => name.startsWith("."))
      .map((name) => path.join(path.dirname(path.join(WEB, file)), name))
      .filter((target) => !fs.existsSync(target)).map((target) => `${file}: ${target}`));
    assert.deepEqual(missing, []);
  });

  test("a module reaching into another component, or up into the wiring, is refused", () => {
    const cases = [
      ["board/queue_list.js", "../learner/prediction.js", /its row does not allow/],
      ["model/step_view.js", "../words/words.js", /its row does not allow/],
      ["words/words.js", "../board/colours.js", /its row does not allow/],
      ["program/screen.js", "../model/squares.js", /its row does not allow/],
      ["code_view/code_view.js", "../board/board_svg.js", /its row does not allow/],
      ["learner/prediction.js", "../lesson/link.js", /its row does not allow/],
      ["lesson/link.js", "@xterm/xterm", /its row does not allow/],
      ["board/board_svg.js", "built:knight-route.js", /its row does not allow/],
      ["model/squares.js", "node:fs", /its row does not allow/],
      ["board/board_svg.js", "../search_pane.js", /the wiring/],
      ["model/squares.js", "../../src/x.js", /outside the page's folder/],
      ["extra/part.js", "../model/squares.js", /does not name/],
      ["stray.js", "./model/squares.js", /only the wiring/],
    ];
    for (const [file, name, why] of cases) {
      assert.match(refusal(rules, file, name) ?? "allowed", why, `${file} importing ${name}`);
    }
  });

  test("what the rows allow stays allowed, tests taking testing/ and node: besides", () => {
    const cases = [
      ["lesson/square_picker.js", "../board/board_geometry.js"],
      ["board/queue_list.js", "../words/board_words.js"],
      ["board/queue_list.js", "./colours.js"],
      ["learner/prediction.test.js", "../testing/search.js"],
      ["learner/prediction.test.js", "node:test"],
      ["program/screen.js", "@xterm/xterm"],
      ["main.js", "./program/screen.js"],
      ["main.js", "built:find_route_code.js"],
      ["search_pane.js", "./learner/learner_turn.js"],
    ];
    for (const [file, name] of cases) {
      assert.equal(refusal(rules, file, name), null, `${file} importing ${name}`);
    }
    assert.match(refusal(rules, "learner/prediction.js", "../testing/search.js") ?? "allowed",
      /its row does not allow/);
  });

  test("imports are found in each form a module may write them", () => {
    assert.deepEqual(importsOf([
      'import { a } from "./a.js";',
      "import {\n  b,\n  c } from \"../b.js\";",
      'import "./side.js";',
      'export { d } from "./d.js";',
      // split, so that this file's own scan does not find it
      `const e = await ${"im"}port("./e.js");`,
      '// from "./not.js" in a comment after code',
    ].join("\n")), ["./a.js", "../b.js", "./d.js", "./side.js", "./e.js"]);
  });
});
