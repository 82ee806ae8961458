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
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // "Downloading data... (done/total)" while the files arrive.
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m && Number(m[2]) > 0) {
        loadingFill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
        loadingText.textContent = 'Loading… ' + Math.round(Number(m[1]) / 1024) + ' KB';
      } else if (text) {
        loadingText.textContent = text;
      }
    },
    // Called by the game after its first frame is on the screen.
    onFirstFrame: () => {
      Module.startupMs = performance.now();
      loadingFill.style.width = '100%';
      loading.hidden = true;
      running = true;
      canvas.focus();
      followOrientation();
    },
    onAbort: (what) => fail(String(what)),
  };

  window.addEventListener('error', (e) => {
    if (!running) fail(e.message || 'a script failed to load');
  });
  if (typeof WebAssembly !== 'object') fail('This browser cannot run WebAssembly.');
  followOrientation();
})();
