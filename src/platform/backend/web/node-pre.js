// This emscripten's loader fetches the wasm when a global fetch exists, which node's has by URL only:
// under node the file is read from the disk instead.
var fetch = undefined;
