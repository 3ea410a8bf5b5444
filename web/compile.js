// Starts compiling the program's WebAssembly as soon as the page's head is read, while the rest
// of the page loads; terminal.js hands the compiled module to each run of the program. A server
// that does not send it as application/wasm makes the streaming compile fail: the bytes are
// then compiled as they came.
"use strict";

self.knightRouteWasm = (() => {
  const response = fetch("knight-route.wasm").then((got) => {
    if (!got.ok) {
      throw new Error(`knight-route.wasm: ${got.status} ${got.statusText}`);
    }
    return got;
  });
  return WebAssembly.compileStreaming(response.then((got) => got.clone()))
    .catch(() => response.then((got) => got.arrayBuffer()).then(WebAssembly.compile));
})();
self.dispatchEvent(new Event("knight-route-wasm"));
