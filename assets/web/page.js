// The page around the game: loading bar, the "turn your phone" screen, and the game's options.
//
// Options come from the address: every query parameter is a game option, so
//   index.html?trace&seed=3        runs   runner --trace --seed 3
// except the page's own, which start with "page-":
//   page-portrait                  plays in portrait too (to measure a phone held upright)
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const args = [];
  for (const [name, value] of params) {
    if (name.startsWith('page-')) continue;
    args.push('--' + name);
    if (value !== '') args.push(value);
  }
  const allowPortrait = params.has('page-portrait');

  const loading = document.getElementById('loading');
  const loadingFill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');
  const turn = document.getElementById('turn');
  const canvas = document.getElementById('canvas');

  function fail(text) {
    loading.hidden = true;
    document.getElementById('failed').hidden = false;
    document.getElementById('failed-text').textContent = text;
  }

  let running = false;  // the game's main loop has started
  let turnedAway = false;

  // In portrait the camera would show about a third of the distance ahead: too little warning
  // to play. The game pauses (a running level opens its pause board, as when the player switches
  // away) and waits for the phone to turn.
  const portrait = window.matchMedia('(orientation: portrait)');
  function followOrientation() {
    const away = portrait.matches && !allowPortrait;
    turn.hidden = !away;
    if (!running || away === turnedAway) return;
    turnedAway = away;
    if (away) {
      // The game hears a focus loss: a level in play pauses itself.
      window.dispatchEvent(new FocusEvent('blur'));
      Module.pauseMainLoop();
    } else {
      Module.resumeMainLoop();
    }
  }
  portrait.addEventListener('change', followOrientation);

  window.Module = {
    canvas: canvas,
    arguments: args,
    // The game's lines are diagnostics, not faults: the console's info level. The runtime's own
    // failures (an abort, a missing import) come the same way and are warnings.
    print: (text) => console.info(text),
    printErr: (text) => (/^(Aborted\(|RuntimeError|Uncaught|warning:)/.test(text) ? console.warn : console.info)(text),
    // Called by the game after its first frame is on the screen.
    onFirstFrame: () => {
      Module.startupMs = performance.now();
      showLoaded(1);
      loading.hidden = true;
      running = true;
      canvas.focus();
      followOrientation();
      keepOffline();
    },
    onAbort: (what) => fail(String(what)),
  };

  // ---------------------------------------------------------------- loading
  //
  // Every file of the start is counted in the bar, by its bytes as files.js lists them (the
  // build writes it): the page's own files, already here, then the module's script, its data
  // and its WebAssembly, fetched side by side. The data is handed to the module when it asks
  // (getPreloadedPackage), and the WebAssembly is compiled while it streams in
  // (instantiateStreaming), so its compiling overlaps the download. The bar's last part is the
  // game's own start, up to its first frame.
  const DOWNLOAD_SHARE = 0.9;
  const siteFiles = (self.runnerFiles && self.runnerFiles.files) || {};
  const startFiles = (self.runnerFiles && self.runnerFiles.start) || [];
  const sizeOf = (name) => (siteFiles[name] ? siteFiles[name].size : 0);
  const arrived = new Map();  // file -> bytes arrived
  for (const name of ['index.html', 'page.css', 'page.js']) arrived.set(name, sizeOf(name));
  const totalBytes = startFiles.reduce((sum, name) => sum + sizeOf(name), 0);
  let shown = 0;

  // The bar never moves back, and stops short of full until the first frame.
  // (Each step is kept with its time, for the browser test: a few hundred numbers at most.)
  Module.loadingSteps = [];
  function showLoaded(fraction) {
    const next = Math.max(shown, Math.round(1000 * Math.min(1, fraction)) / 1000);
    if (next === shown) return;
    shown = next;
    loadingFill.style.width = (100 * shown).toFixed(1) + '%';
    Module.loadingSteps.push([performance.now(), shown]);
  }
  function countBytes(name, bytes, whole = false) {
    const size = sizeOf(name);
    const sofar = (arrived.get(name) || 0) + bytes;
    arrived.set(name, whole ? Math.max(size, sofar) : size ? Math.min(size, sofar) : sofar);
    let sum = 0;
    for (const n of startFiles) sum += arrived.get(n) || 0;
    if (totalBytes > 0) {
      showLoaded(DOWNLOAD_SHARE * (sum / totalBytes));
      loadingText.textContent = 'Loading… ' + Math.round(sum / 1024) + ' / ' + Math.round(totalBytes / 1024) + ' KB';
    }
  }
  function fileArrived(name) {
    countBytes(name, 0, true);
  }

  // A response whose body is read at once, each piece counted as it comes, and kept for
  // whoever reads the returned stream (the download never waits for its reader).
  async function fetchCounted(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    const reader = response.body.getReader();
    return new ReadableStream({
      start(controller) {
        (async () => {
          for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            countBytes(name, value.length);
            controller.enqueue(value);
          }
          fileArrived(name);
          controller.close();
        })().catch((e) => controller.error(e));
      },
    });
  }

  function loadGame() {
    const wasm = fetchCounted('runner.wasm');
    const data = fetchCounted('runner.data').then((body) => new Response(body).arrayBuffer());
    Module.instantiateWasm = (imports, done) => {
      // Named application/wasm here, whatever type the server gave it: streaming compilation
      // needs that type, and some static hosts do not know it.
      wasm.then((body) => WebAssembly.instantiateStreaming(
        new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports))
        .then((result) => {
          showLoaded(DOWNLOAD_SHARE + 0.05);
          done(result.instance, result.module);
        })
        .catch((e) => fail('the game\'s code could not be loaded: ' + e.message));
      return {};
    };
    data.then((buffer) => {
      Module.getPreloadedPackage = () => buffer;
      // The script was fetched beside the others (the preload link in index.html): this only
      // runs it.
      const script = document.createElement('script');
      script.src = 'runner.js';
      script.onload = () => {
        fileArrived('runner.js');
        loadingText.textContent = 'Starting…';
      };
      script.onerror = () => fail('runner.js could not be loaded');
      document.body.appendChild(script);
    }).catch((e) => fail('the game\'s files could not be loaded: ' + e.message));
  }

  // The loading screen is painted first; the big files start after it.
  requestAnimationFrame(() => setTimeout(loadGame, 0));

  // ---------------------------------------------------------------- offline
  //
  // Once the game runs, the service worker (sw.js) caches the whole game for the next start
  // without a network; updates take effect at a start, never during one.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((e) => console.warn('runner: the game cannot be kept for offline play: ' + e.message));
  }

  window.addEventListener('error', (e) => {
    if (!running) fail(e.message || 'a script failed to load');
  });
  if (typeof WebAssembly !== 'object') fail('This browser cannot run WebAssembly.');
  followOrientation();
})();
