// Loads the game into the page: a bar while its files download, a plain message where the browser cannot
// run it, and the game's log on the console.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');
  var canvas = document.getElementById('canvas');

  function showProblem(text) {
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
  }

  // The game is laid out for a wide screen: a phone held upright is asked to turn it, and the game waits
  // until then (it asks each frame, and is paused meanwhile as when the page is hidden).
  var upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  var turn = document.getElementById('turn');
  function followOrientation() { turn.hidden = !upright.matches; }
  upright.addEventListener('change', followOrientation);
  followOrientation();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('Soulrun cannot run in this browser: it has no WebAssembly. ' +
                'A current Chrome, Firefox, Safari or Edge plays it.');
    return;
  }
  // how the build's C++ exceptions work, "wasm" or "js" (the build writes it in)
  var exceptions = '@SOULRUN_WEB_EXCEPTIONS@';
  // a module of one function that catches with WebAssembly's own exception instructions, as the game does
  // when they are its exceptions (browsers since 2022: Chrome and Edge 95, Firefox 100, Safari 15.2)
  var exceptionProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                       10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  if (exceptions === 'wasm' && !WebAssembly.validate(exceptionProbe)) {
    showProblem('Soulrun cannot run in this browser: its WebAssembly is older than the game needs. ' +
                'A current Chrome, Firefox, Safari or Edge plays it.');
    return;
  }
  if (!document.createElement('canvas').getContext('webgl2')) {
    showProblem('Soulrun cannot draw in this browser: it gives the page no WebGL 2 (it may be switched off, ' +
                'or the graphics driver is not supported). A current Chrome, Firefox, Safari or Edge plays it.');
    return;
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // the data package reports "Downloading data... (done/total)"
    setStatus: function (text) {
      var part = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (part && Number(part[2]) > 0) {
        fill.style.width = (100 * Number(part[1]) / Number(part[2])).toFixed(1) + '%';
        status.textContent = 'Loading Soulrun… ' +
          Math.round(Number(part[1]) / 1e6 * 10) / 10 + ' of ' + Math.round(Number(part[2]) / 1e6 * 10) / 10 + ' MB';
      } else if (text) {
        status.textContent = 'Starting Soulrun…';
        fill.style.width = '100%';
      }
    },
    showProblem: showProblem,
    waitsForTurn: function () { return upright.matches; },
    firstFrame: function () {
      loading.hidden = true;
      window.soulrunFirstFrame = performance.now();
      canvas.focus();
    },
    gameEnded: function () {
      showProblem('The game has ended. Reload the page to play again.');
    },
    onAbort: function (what) {
      showProblem('Soulrun stopped: ' + what + '. Reload the page to start it again.');
    }
  };

  // For the page's tests and for players curious about the state: the same JSON as `--dump-state`.
  window.soulrun = {
    // the objects at `paths` (an array) are added as --watch adds them
    state: function (paths) {
      return JSON.parse(Module.ccall('soulrun_state', 'string', ['string'], [(paths || []).join(',')]));
    },
    // where an interface object is on the canvas, in canvas pixels [x, y, width, height], or null
    rect: function (path) { return JSON.parse(Module.ccall('soulrun_rect', 'string', ['string'], [path])); },
    // the buttons on show that take a tap: [path, x, y, width, height] in canvas pixels
    buttons: function () { return JSON.parse(Module.ccall('soulrun_buttons', 'string', [], [])); },
    stored: function () { return Module.dataStored(); }
  };

  var fullscreen = document.getElementById('fullscreen');
  // a browser that cannot put the page in full screen (an iPhone's) gets no button that does nothing
  fullscreen.hidden = !document.documentElement.requestFullscreen;
  fullscreen.addEventListener('click', function () {
    var root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (root.requestFullscreen) {
      // a phone in full screen may also keep the page sideways, where the browser allows it
      root.requestFullscreen().then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
    canvas.focus();
  });

  var script = document.createElement('script');
  script.src = 'soulrun.js';
  script.onerror = function () { showProblem('Soulrun could not load its files. Reload the page to try again.'); };
  document.body.appendChild(script);
})();
