// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script, run while its head is read: starts compiling the
// engine's WebAssembly (preloaded) on the browser's compiler threads while
// the page is laid out, so that it is ready when the page's script makes the
// engine (engine.ts). A server that does not label the file
// application/wasm gets it compiled from its bytes, as the module's own
// loader would. A plain script, not a module: modules run only once the
// page is read.
var radeffWasm: Promise<WebAssembly.Module> | undefined = ((file: string) =>
  WebAssembly.compileStreaming(fetch(file)).catch(() =>
    fetch(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes))))("radeff.wasm");
