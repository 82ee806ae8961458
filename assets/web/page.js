// The page around the game: loading bar, the "turn your phone" screen, the browser's back
// button, the safe area and what the address may ask of the game.
//
// The address is no command line. A player's link takes one thing from it:
//   index.html?lang=ja             a first visit starts in that language (a saved choice wins)
// The page's own options start with "page-":
//   page-portrait                  plays in portrait too (to measure a phone held upright)
//   page-test                      our browser tests: every other parameter is a game option,
//                                  index.html?page-test&trace&seed=3 runs runner --trace --seed 3,
//                                  and the game keeps a record of its own, apart from a
//                                  player's, so such a link cannot touch a player's progress
//                                  (an option whose value names a player's data is refused)
// Anything else is ignored, with one line on the console.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);

  // ------------------------------------------------------------ what the address may ask

  // The twelve languages the game speaks, by the name its record keeps them under, and the
  // language codes a browser or an address gives for each.
  function languageOfCode(code) {
    const c = String(code || '').toLowerCase().replace('_', '-');
    if (/^zh-(hant|tw|hk|mo)/.test(c)) return 'ChineseTraditional';
    if (/^zh/.test(c)) return 'ChineseSimplified';
    const names = {
      en: 'English', es: 'Spanish', fr: 'French', ja: 'Japanese', de: 'German', nl: 'Dutch',
      pt: 'Portuguese', it: 'Italian', ko: 'Korean', ru: 'Russian',
    };
    return names[c.split('-')[0]];
  }

  // Whether a path names a player's own data: IndexedDB's folder outside the tests' part of it.
  // Even a tester's link may not reach a player's record.
  function namesPlayersData(value) {
    const parts = [];
    for (const part of ('/' + value).split('/')) {
      if (part === '..') parts.pop();
      else if (part && part !== '.') parts.push(part);
    }
    return parts[0] === 'data' && parts[1] !== 'tests';
  }

  function readAddress() {
    const tester = params.has('page-test');
    const args = [];
    const refused = [];
    let lang;
    for (const [name, value] of params) {
      if (name.startsWith('page-')) continue;
      if (name === 'lang' && languageOfCode(value)) {
        lang = value;
      } else if (tester && !namesPlayersData(value)) {
        args.push('--' + name);
        if (value !== '') args.push(value);
      } else {
        refused.push(name);
      }
    }
    if (refused.length) {
      const why = tester ? 'a test may not name a player\'s data' : 'a player\'s link takes only lang=CODE';
      console.warn(`address: ignored ${refused.map((n) => `"${n}"`).join(', ')}: ${why}`);
    }
    return { args, lang, tester };
  }
  const address = readAddress();

  // ------------------------------------------------------------ the page's own screens

  // In the game's language: the record's choice (which the game keeps in local storage for this
  // page), else the address's, else the browser's.
  const TEXTS = {
    English: ['Loading…', 'Turn your phone', 'Turn your tablet', 'The game plays in landscape.',
      'The game could not start', 'This browser cannot run WebAssembly.', 'a script failed to load', 'Starting…'],
    Spanish: ['Cargando…', 'Gira tu teléfono', 'Gira tu tableta', 'El juego se juega en horizontal.',
      'El juego no pudo iniciarse', 'Este navegador no puede ejecutar WebAssembly.', 'no se pudo cargar un script', 'Iniciando…'],
    French: ['Chargement…', 'Tournez votre téléphone', 'Tournez votre tablette', 'Le jeu se joue en paysage.',
      'Le jeu n’a pas pu démarrer', 'Ce navigateur ne peut pas exécuter WebAssembly.', 'un script n’a pas pu être chargé', 'Démarrage…'],
    Japanese: ['読み込み中…', 'スマートフォンを横にしてください', 'タブレットを横にしてください', 'このゲームは横向きで遊びます。',
      'ゲームを開始できませんでした', 'このブラウザーでは WebAssembly を実行できません。', 'スクリプトを読み込めませんでした', '起動中…'],
    German: ['Wird geladen…', 'Dreh dein Handy', 'Dreh dein Tablet', 'Das Spiel wird im Querformat gespielt.',
      'Das Spiel konnte nicht starten', 'Dieser Browser kann WebAssembly nicht ausführen.', 'ein Skript konnte nicht geladen werden', 'Wird gestartet…'],
    Dutch: ['Laden…', 'Draai je telefoon', 'Draai je tablet', 'Het spel speel je liggend.',
      'Het spel kon niet starten', 'Deze browser kan geen WebAssembly uitvoeren.', 'een script kon niet worden geladen', 'Starten…'],
    Portuguese: ['Carregando…', 'Gire o seu telefone', 'Gire o seu tablet', 'O jogo é jogado na horizontal.',
      'Não foi possível iniciar o jogo', 'Este navegador não executa WebAssembly.', 'não foi possível carregar um script', 'Iniciando…'],
    Italian: ['Caricamento…', 'Ruota il telefono', 'Ruota il tablet', 'Il gioco si gioca in orizzontale.',
      'Il gioco non si è avviato', 'Questo browser non può eseguire WebAssembly.', 'non è stato possibile caricare uno script', 'Avvio…'],
    Korean: ['불러오는 중…', '휴대폰을 가로로 돌려 주세요', '태블릿을 가로로 돌려 주세요', '이 게임은 가로 화면으로 즐깁니다.',
      '게임을 시작할 수 없습니다', '이 브라우저에서는 WebAssembly를 실행할 수 없습니다.', '스크립트를 불러오지 못했습니다', '시작하는 중…'],
    Russian: ['Загрузка…', 'Поверните телефон', 'Поверните планшет', 'В игру играют в альбомной ориентации.',
      'Не удалось запустить игру', 'Этот браузер не может выполнять WebAssembly.', 'не удалось загрузить скрипт', 'Запуск…'],
    ChineseSimplified: ['正在加载…', '请横过手机', '请横过平板电脑', '本游戏需横屏游玩。',
      '游戏无法启动', '此浏览器无法运行 WebAssembly。', '无法加载脚本', '正在启动…'],
    ChineseTraditional: ['載入中…', '請將手機轉為橫向', '請將平板電腦轉為橫向', '本遊戲需橫向遊玩。',
      '遊戲無法啟動', '此瀏覽器無法執行 WebAssembly。', '無法載入指令碼', '正在啟動…'],
  };
  const TEXT_KEYS = ['loading', 'turnPhone', 'turnTablet', 'landscape', 'failed', 'noWasm', 'scriptFailed', 'starting'];
  const LANG_ATTRIBUTES = {
    English: 'en', Spanish: 'es', French: 'fr', Japanese: 'ja', German: 'de', Dutch: 'nl', Portuguese: 'pt',
    Italian: 'it', Korean: 'ko', Russian: 'ru', ChineseSimplified: 'zh-Hans', ChineseTraditional: 'zh-Hant',
  };

  function pageLanguage() {
    let saved = null;
    try {
      saved = localStorage.getItem('runner.language');
    } catch (e) {
      // storage refused (private browsing): the address or the browser decides
    }
    if (saved && TEXTS[saved]) return saved;
    if (address.lang) return languageOfCode(address.lang);
    for (const code of navigator.languages || [navigator.language]) {
      const name = languageOfCode(code);
      if (name) return name;
    }
    return 'English';
  }
  const language = pageLanguage();
  const text = {};
  TEXT_KEYS.forEach((key, i) => (text[key] = TEXTS[language][i]));

  // A tablet is asked to turn as a tablet, not as a phone: its shorter side is 600 CSS px or
  // more (a phone's is under 500).
  function isTablet() {
    return Math.min(screen.width, screen.height) >= 600;
  }

  function speakPageLanguage() {
    document.documentElement.lang = LANG_ATTRIBUTES[language];
    document.getElementById('loading-text').textContent = text.loading;
    document.getElementById('turn-title').textContent = isTablet() ? text.turnTablet : text.turnPhone;
    document.getElementById('turn-text').textContent = text.landscape;
    document.getElementById('failed-title').textContent = text.failed;
  }
  speakPageLanguage();

  const loading = document.getElementById('loading');
  const loadingFill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');
  const turn = document.getElementById('turn');
  const canvas = document.getElementById('canvas');

  function fail(why) {
    loading.hidden = true;
    document.getElementById('failed').hidden = false;
    document.getElementById('failed-text').textContent = why;
  }

  let running = false;  // the game's main loop has started
  let turnedAway = false;

  // In portrait the camera would show about a third of the distance ahead: too little warning
  // to play. The game pauses (a running level opens its pause board, as when the player switches
  // away) and waits for the phone to turn.
  const allowPortrait = params.has('page-portrait');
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

  // ------------------------------------------------------------ the safe area

  // The insets a notch, rounded corners and a home bar leave (CSS env(), read through an
  // element sized by them), given to the game, which keeps its buttons and HUD inside them.
  const safeProbe = document.createElement('div');
  safeProbe.id = 'safe-area-probe';
  document.body.appendChild(safeProbe);
  function tellSafeArea() {
    if (!running) return;
    const style = getComputedStyle(safeProbe);
    const px = (v) => parseFloat(v) || 0;
    Module._runner_set_safe_area(px(style.paddingLeft), px(style.paddingTop), px(style.paddingRight),
      px(style.paddingBottom));
  }
  window.addEventListener('resize', tellSafeArea);

  // ------------------------------------------------------------ the browser's back button

  // Entries of the page's own stand in the browser's history while the game runs: back comes to
  // the game first, as a phone's back key does to an app. The game pauses a level, closes an
  // overlay, goes home from a pause board; only a back it does not take (the home screen with
  // nothing open) goes on to leave the page. The browser's back button skips entries a page adds
  // while the player has not touched it since the last back, so two stand ready, put in at a
  // touch: back on a level, then back on its pause board, needs no entry added between them.
  const GUARDS = 2;
  let depth = 0;  // the page's entries between its first and the one history stands at
  function guardBack() {
    while (depth < GUARDS) history.pushState({ runnerGuard: ++depth }, '');
  }
  window.addEventListener('pointerdown', guardBack, { capture: true });
  window.addEventListener('keydown', guardBack, { capture: true });
  window.addEventListener('popstate', (e) => {
    const now = (e.state && e.state.runnerGuard) || 0;
    const back = now < depth;
    depth = now;
    if (back && running) Module._runner_back();
  });

  // ------------------------------------------------------------ the game

  window.Module = {
    canvas: canvas,
    arguments: address.args,
    // Tests keep a record apart from a player's (see the top of this file).
    testRecord: address.tester,
    preRun: [() => {
      if (address.lang) ENV.LANG = address.lang.replace('-', '_') + '.UTF-8';
    }],
    // The game's lines are diagnostics, not faults: the console's info level. The runtime's own
    // failures (an abort, a missing import) come the same way and are warnings.
    print: (line) => console.info(line),
    printErr: (line) => (/^(Aborted\(|RuntimeError|Uncaught|warning:)/.test(line) ? console.warn : console.info)(line),
    // Called by the game after its first frame is on the screen.
    onFirstFrame: () => {
      Module.startupMs = performance.now();
      showLoaded(1);
      loading.hidden = true;
      running = true;
      canvas.focus();
      tellSafeArea();
      followOrientation();
      keepOffline();
    },
    // The game took a back (history keeps an entry for the next one), or left it alone: the
    // browser goes back past the page's own entries.
    onBackUsed: () => {
      if (depth === 0) history.pushState({ runnerGuard: ++depth }, '');
    },
    onBackUnused: () => history.go(-(depth + 1)),
    // Called at each slice of the game's start before its first frame (its art being made).
    onPreparing: () => showLoaded(shown + (1 - shown) / 4),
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
      // Every byte here: what is left is the game's own start.
      loadingText.textContent = sum >= totalBytes ? text.starting
        : text.loading + ' ' + Math.round(sum / 1024) + ' / ' + Math.round(totalBytes / 1024) + ' KB';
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
      script.onload = () => fileArrived('runner.js');
      script.onerror = () => fail('runner.js could not be loaded');
      document.body.appendChild(script);
    }).catch((e) => fail('the game\'s files could not be loaded: ' + e.message));
  }

  // The loading screen is on the screen first (the browser's first paint with content), and the
  // big files start after it; a browser that does not report its paints starts them after a
  // frame.
  let loadStarted = false;
  function startLoading() {
    if (loadStarted) return;
    loadStarted = true;
    loadGame();
  }
  if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes?.includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntries().some((e) => e.name === 'first-contentful-paint')) return;
      observer.disconnect();
      startLoading();
    }).observe({ type: 'paint', buffered: true });
    setTimeout(startLoading, 500);  // no paint reported (a hidden tab): start all the same
  } else {
    requestAnimationFrame(() => setTimeout(startLoading, 0));
  }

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
    if (!running) fail(e.message || text.scriptFailed);
  });
  if (typeof WebAssembly !== 'object') fail(text.noWasm);
  followOrientation();
})();
