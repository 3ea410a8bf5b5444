// Bundles the page's script, page.js, with esbuild: the page's main and every module it imports,
// xterm.js from its package, and the two modules that the page's build writes, which the parts
// import by the names "built:knight-route.js" (the program's glue from Emscripten) and
// "built:find_route_code.js" (findRoute's code, from find_route_source.js). Minified, with no
// source map; a depfile names every file read, so that the build bundles again when one changes.
//
//   node build/bundle.js GLUE FIND_ROUTE_CODE OUTPUT [DEPFILE]
import path from "node:path";
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const here = path.dirname(fileURLToPath(import.meta.url));

// The modules the build wrote, each found under its name.
function builtModules(built) {
  return {
    name: "built",
    setup(bundler) {
      bundler.onResolve({ filter: /^built:/ }, ({ path: name }) => {
        const file = built[name.slice("built:".length)];
        return file === undefined ? { errors: [{ text: `the build writes no ${name}` }] }
          : { path: path.resolve(file) };
      });
    },
  };
}

// A Makefile rule, as Ninja reads a depfile: TARGET, then each file it was made from.
function depfile(target, inputs) {
  const escaped = (file) => file.replace(/([ #$\\])/g, "\\$1");
  return `${escaped(target)}: ${inputs.map(escaped).join(" \\\n  ")}\n`;
}

const [glue, code, output, deps] = process.argv.slice(2);
if (output === undefined) {
  process.stderr.write("usage: node build/bundle.js GLUE FIND_ROUTE_CODE OUTPUT [DEPFILE]\n");
  process.exit(2);
}
const result = await build({
  entryPoints: [path.join(here, "..", "main.js")],
  outfile: output,
  bundle: true,
  format: "esm",
  minify: true,
  legalComments: "none", // the licences ship beside the page, as LICENSE.txt and LICENSE.xterm.txt
  logLevel: "warning",
  metafile: deps !== undefined,
  plugins: [builtModules({ "knight-route.js": glue, "find_route_code.js": code })],
}).catch(() => process.exit(1)); // esbuild has said why
if (deps !== undefined) {
  const inputs = Object.keys(result.metafile.inputs).map((input) => path.resolve(input));
  fs.writeFileSync(deps, depfile(path.resolve(output), inputs));
}
