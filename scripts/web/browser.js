// Drives the browser build in headless Chromium through the DevTools protocol, as a player
// would on a phone: touches, not clicks. Used by scripts/web/test.sh.
//
//   node scripts/web/browser.js test    URL OUT_DIR    plays, saves, reloads; fails on any step
//   node scripts/web/browser.js measure URL OUT_DIR    frame times, start-up and memory
//   node scripts/web/browser.js profile URL OUT_DIR    where a phone's frame time goes
//   node scripts/web/browser.js startup URL OUT_DIR    where a first visit's start-up time goes
//
// The protocol runs over a pipe (--remote-debugging-pipe: file descriptors 3 and 4, one JSON
// message per NUL-terminated chunk), so no port is opened and no WebSocket client is needed.
'use strict';

const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [mode, baseUrl, outDir] = process.argv.slice(2);
if (!['test', 'measure', 'profile', 'startup'].includes(mode) || !baseUrl || !outDir) {
  console.error('usage: node browser.js test|measure|profile|startup URL OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// Where the home screen's START button is, as fractions of a landscape screen (the home menu
// centres it; move this when the menu moves it).
const PLAY_BUTTON = { x: 0.5, y: 0.49 };
// The pause board's resume button (the right one of its three).
const RESUME_BUTTON = { x: 0.6, y: 0.74 };
// Somewhere to tap in a level that is no button (the pause button sits in a top corner).
const OPEN_GROUND = { x: 0.5, y: 0.6 };
const STEP_TIMEOUT_MS = 60000;

// ---------------------------------------------------------------- the browser and its protocol

class Browser {
  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'runner-chromium-'));
    const args = [
      '--headless=new',
      '--remote-debugging-pipe',
      `--user-data-dir=${this.profile}`,
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-background-networking',
      '--disable-extensions',
      '--mute-audio',
      // WebGL in software (SwiftShader), at 60 animation frames a second as on a phone.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--window-size=1280,720',
    ];
    // Chromium refuses to run as root with its sandbox on; only then is it turned off.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    // Extra switches for experiments (for example V8's, through --js-flags=...).
    args.push(...(process.env.CHROMIUM_FLAGS || '').split(' ').filter(Boolean));
    const chromium = process.env.CHROMIUM || 'chromium';
    this.log = fs.openSync(path.join(outDir, 'chromium.log'), 'w');
    this.proc = spawn(chromium, args, { stdio: ['ignore', this.log, this.log, 'pipe', 'pipe'] });
    this.proc.on('exit', (code) => {
      if (!this.closing) fail(`chromium exited (code ${code}); see ${path.join(outDir, 'chromium.log')}`);
    });
    this.toBrowser = this.proc.stdio[3];
    this.fromBrowser = this.proc.stdio[4];
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    this.fromBrowser.on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiter) return;
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.toBrowser.write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  async close() {
    this.closing = true;
    const exited = new Promise((resolve) => this.proc.once('exit', resolve));
    try {
      await withTimeout(this.send('Browser.close'), 5000, 'closing chromium');
      await withTimeout(exited, 10000, 'chromium to exit');
    } catch (e) {
      this.proc.kill('SIGKILL');
      await exited;
    }
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

// One tab, with the game's console output collected line by line.
class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.lines = [];
    // Every console line since the tab opened, with its level (log, info, debug, warning,
    // error; "exception" for an uncaught one), across reloads.
    this.console = [];
    this.waiters = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        for (const line of text.split('\n')) this.addLine(line, m.params.type);
      } else if (m.method === 'Runtime.exceptionThrown') {
        this.addLine('page exception: ' + (m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text), 'exception');
      }
    });
  }

  // A tab. With `language`, in a browser context of its own (its own storage: a first run) whose
  // browser speaks that language; with `fresh`, in one of its own too (its own cache, storage
  // and service worker: a first visit), or, given a context's id, in that context. `device`
  // emulates a phone: its pixel ratio and user agent.
  static async open(browser, width, height, language = undefined, fresh = false, device = {}) {
    const target = { url: 'about:blank' };
    if (typeof fresh === 'string') target.browserContextId = fresh;
    else if (language || fresh) target.browserContextId = (await browser.send('Target.createBrowserContext')).browserContextId;
    const { targetId } = await browser.send('Target.createTarget', target);
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    page.targetId = targetId;
    page.contextId = target.browserContextId;
    page.dpr = device.dpr || 1;
    await browser.send('Target.activateTarget', { targetId });  // in front: a hidden tab gets no frames
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    if (language || device.userAgent) {
      const userAgent = device.userAgent || (await browser.send('Browser.getVersion')).userAgent;
      await page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: language || 'en-US' });
    }
    await page.resize(width, height);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  addLine(line, type) {
    this.lines.push(line);
    this.console.push({ type, line });
    fs.appendFileSync(path.join(outDir, 'console.log'), line + '\n');
    this.waiters = this.waiters.filter((w) => !(w.pattern.test(line) && (w.resolve(line), true)));
  }

  // Resolves with the first console line (from now on, or already seen after `since`) that
  // matches.
  waitFor(pattern, what, since = this.lines.length) {
    const seen = this.lines.slice(since).find((l) => pattern.test(l));
    if (seen) return Promise.resolve(seen);
    return withTimeout(new Promise((resolve) => this.waiters.push({ pattern, resolve })), STEP_TIMEOUT_MS, what);
  }

  async resize(width, height) {
    this.width = width;
    this.height = height;
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: this.dpr || 1, mobile: true });
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  async waitUntil(expression, what) {
    const start = Date.now();
    for (;;) {
      if (await this.evaluate(expression)) return;
      if (Date.now() - start > STEP_TIMEOUT_MS) throw new Error(`timed out: ${what}`);
      await sleep(100);
    }
  }

  async navigate(url) {
    this.lines = [];
    await this.send('Page.navigate', { url });
  }

  async reload() {
    this.lines = [];
    await this.send('Page.reload', { ignoreCache: false });
  }

  // A finger down and up at a point given as fractions of the screen.
  async touch(at) {
    const x = Math.round(at.x * this.width), y = Math.round(at.y * this.height);
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await sleep(50);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async screenshot(name) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const file = path.join(outDir, name);
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
    return file;
  }

  // The player's record as the page holds it (the SQLite file and its journal), read with
  // Python's sqlite3 module: key -> value.
  async record() {
    const files = await this.evaluate(`(() => {
      const folder = Module.recordFolder, out = {};
      for (const name of FS.readdir(folder)) {
        if (!name.startsWith('record.sqlite')) continue;
        const bytes = FS.readFile(folder + '/' + name);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[name] = btoa(text);
      }
      return out;
    })()`);
    if (!files['record.sqlite']) throw new Error('the page has no record file');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'runner-record-'));
    for (const [name, data] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), Buffer.from(data, 'base64'));
    const json = execFileSync('/usr/bin/python3', ['-c',
      'import json, sqlite3, sys\n' +
      'db = sqlite3.connect(sys.argv[1])\n' +
      'print(json.dumps(dict(db.execute("SELECT key, value FROM prefs"))))',
      path.join(dir, 'record.sqlite')]).toString();
    fs.rmSync(dir, { recursive: true, force: true });
    return JSON.parse(json);
  }
}

// ---------------------------------------------------------------- helpers

function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms / 1000} s: ${what}`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

let browser;
function fail(message) {
  console.error(`web test: FAILED: ${message}`);
  console.error(`  (console of the page: ${path.join(outDir, 'console.log')})`);
  if (browser) {
    browser.closing = true;
    browser.proc.kill('SIGKILL');
  }
  process.exit(1);
}

function withQuery(url, query) {
  return url + (url.includes('?') ? '&' : '?') + query;
}

let passed = 0;
async function step(name, body) {
  const start = Date.now();
  try {
    await body();
  } catch (e) {
    fail(`${name}: ${e.message}`);
  }
  passed++;
  console.log(`web test: ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
}

// ---------------------------------------------------------------- the test

async function test() {
  const page = await Page.open(browser, 1280, 720);
  // A fixed seed and the game's event trace, which tells the test what happened (tester options:
  // the page takes them only from our tests).
  const url = withQuery(baseUrl, 'page-test&trace&seed=3');
  let coins = 0;

  await step('the page loads and shows the home screen', async () => {
    await page.navigate(url);
    await page.waitFor(/scene Scene0$/, 'the home scene');
    await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
    await page.screenshot('home.png');
  });

  await step('a touch on Play starts level 1', async () => {
    const since = page.lines.length;
    await page.touch(PLAY_BUTTON);
    await page.waitFor(/press playButton/, `the START button pressed by a touch at ${JSON.stringify(PLAY_BUTTON)}`, since);
    await page.waitFor(/scene Scene1$/, 'level 1 after touching Play', since);
    await page.waitFor(/state Wait->Play/, 'the end of the countdown', since);
  });

  await step('a touch jumps, and coins are collected', async () => {
    const since = page.lines.length;
    await page.waitFor(/pickup Coin/, 'a coin', since);
    await page.touch(OPEN_GROUND);
    await page.waitFor(/ jump$/, 'a jump after a touch', since);
    await sleep(300);  // in the air, for the picture
    await page.screenshot('level1.png');
  });

  await step('a hidden page pauses the level', async () => {
    const since = page.lines.length;
    // Another tab in front hides this one, as another app or the home screen does on a phone.
    const other = await Page.open(browser, 1280, 720);
    await page.waitUntil("document.visibilityState === 'hidden'", 'the page hidden');
    await browser.send('Target.closeTarget', { targetId: other.targetId });
    await browser.send('Target.activateTarget', { targetId: page.targetId });
    await page.waitUntil("document.visibilityState === 'visible'", 'the page shown again');
    await page.waitFor(/state Play->Pause/, 'the pause after the page was hidden', since);
    await sleep(300);
    await page.screenshot('paused.png');
    const resumed = page.lines.length;
    await page.touch(RESUME_BUTTON);
    await page.waitFor(/state \w+->Play/, `the level in play again after a touch at ${JSON.stringify(RESUME_BUTTON)}`, resumed);
  });

  await step('held in portrait, the level pauses and asks to turn the phone', async () => {
    const since = page.lines.length;
    await page.resize(720, 1280);
    await page.waitUntil("!document.getElementById('turn').hidden", 'the turn-your-phone screen');
    await page.screenshot('portrait.png');
    await page.resize(1280, 720);
    await page.waitFor(/state Play->Pause/, 'the pause after turning back', since);
  });

  await step('the record is saved to IndexedDB', async () => {
    await page.evaluate('Module.recordSaved()');
    const record = await page.record();
    coins = record.CurrentCoin;
    if (!(coins > 0)) throw new Error(`the record has no coins: ${JSON.stringify(record)}`);
  });

  await step('after a reload the record keeps its coins', async () => {
    await page.reload();
    await page.waitFor(/scene Scene0$/, 'the home scene after the reload');
    const record = await page.record();
    if (record.CurrentCoin !== coins)
      throw new Error(`CurrentCoin was ${coins} before the reload and is ${record.CurrentCoin} after it`);
  });

  await step('a record that cannot be read is moved aside and a fresh one started', async () => {
    // The game stopped, its record overwritten with junk and that written to IndexedDB.
    await page.evaluate(`(() => {
      Module.pauseMainLoop();
      const folder = Module.recordFolder;
      for (const name of FS.readdir(folder))
        if (name.startsWith('record.sqlite-')) FS.unlink(folder + '/' + name);
      FS.writeFile(folder + '/record.sqlite', 'this is not a record '.repeat(100));
      Module.runnerStorage.changed();
      return Module.recordSaved();
    })()`);
    await page.reload();
    // (Lines since the reload, in whatever order they come.)
    await page.waitFor(/record file .* moved to .*\.corrupt-/, 'the log line about the unreadable record', 0);
    await page.waitFor(/scene Scene0$/, 'the home scene on a fresh record', 0);
    const aside = await page.evaluate(`FS.readdir(Module.recordFolder).filter((n) => n.includes('.corrupt-'))`);
    if (aside.length !== 1) throw new Error(`expected one file moved aside, found ${JSON.stringify(aside)}`);
    const record = await page.record();
    if (record.CurrentCoin) throw new Error(`the fresh record has coins: ${JSON.stringify(record)}`);
  });

  await step('console: the game\'s lines are info, and a run without faults has no warnings', () => {
    const scene = page.console.find((c) => /scene Scene0$/.test(c.line));
    if (!scene || !['info', 'debug', 'log'].includes(scene.type)) throw new Error(`the game's line "scene Scene0" came as ${scene?.type}`);
    const faults = page.console.filter((c) => ['warning', 'error', 'assert', 'exception'].includes(c.type));
    if (faults.length) throw new Error('faults in the console:\n  ' + faults.map((c) => `${c.type}: ${c.line}`).join('\n  '));
  });

  await browser.send('Target.closeTarget', { targetId: page.targetId });

  await step('in Japanese, the CJK face is fetched when needed and the home screen speaks Japanese', async () => {
    const ja = await Page.open(browser, 1280, 720, 'ja-JP');
    await ja.navigate(url);
    await ja.waitFor(/scene Scene0$/, 'the home scene in Japanese');
    await ja.waitFor(/font file \/fonts\/NotoSansCJKjp\.otf arrived/, 'the Japanese face', 0);
    await sleep(500);  // a few frames drawn in it
    await ja.screenshot('home-ja.png');
    await browser.send('Target.closeTarget', { targetId: ja.targetId });
  });

  await firstVisitChecks(url);
  await offlineChecks();
  await updateChecks();
  await phone();
  const crossBuild = await scoresChecks();

  // The one line a run's summary repeats: it says whether the run the native worker verified
  // was among the checks, so a run without the score service cannot pass for one with it.
  console.log(`${passed} passed, 0 failed; ` + (crossBuild
    ? 'cross-build check passed: a level played in the browser with a ticket, verified by the native worker'
    : 'cross-build check left out (no score service: SCORES_BUILD not set)'));
}

// ---------------------------------------------------------------- the online board

// GET `url` from node: the answer's JSON (null when it is none).
function getJson(url) {
  return new Promise((resolve) => {
    require('http').get(url, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => { try { resolve(JSON.parse(body)); } catch { resolve(null); } });
    }).on('error', () => resolve(null));
  });
}

// With RUNNER_SCORES_URL (a score service whose ORIGINS let this page in, as scripts/web/test.sh
// starts one when SCORES_BUILD names a build with its programs): a level played in the browser
// under a ticket, left from its pause board, is replayed by the native worker to the score the
// browser gave it. Returns whether it ran (it fails the test if it ran and did not pass).
async function scoresChecks() {
  const scores = process.env.RUNNER_SCORES_URL;
  if (!scores) {
    console.log('web test: no RUNNER_SCORES_URL: the browser run the native worker verifies is left out');
    return false;
  }
  const page = await Page.open(browser, 1280, 720);
  // The computer plays (jumps, double jumps, coins and birds) for forty seconds; then the level
  // is paused and left, which sends its run.
  const url = withQuery(baseUrl, `page-test&trace&seed=3&autoplay&scores-url=${encodeURIComponent(scores)}`);
  await step('a level played in the browser with a ticket verifies on the native worker', async () => {
    await page.navigate(url);
    await page.waitFor(/scene Scene0$/, 'the home scene');
    await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
    let since = 0;
    const ticket = await page.waitFor(/online run [0-9a-f]{32} ticket$/, 'a ticket from the service', since);
    const runId = ticket.match(/online run ([0-9a-f]{32})/)[1];
    await page.waitFor(/state Wait->Play/, 'the level in play', since);
    await page.waitFor(/pickup Coin/, 'a coin', since);
    // Level 1 asks for its first jumps after half a minute of its own time. On a loaded machine
    // the page draws few frames a second and the game's time runs behind the clock (seen at 10
    // fps on 2 cores): play at least forty seconds, then until three jumps, four minutes at most.
    await sleep(40000);
    const jumpsSoFar = () => page.lines.filter((l) => / jump$| doublejump$/.test(l)).length;
    for (let waited = 0; jumpsSoFar() < 3 && waited < 240000; waited += 500) await sleep(500);
    const jumps = jumpsSoFar();
    if (jumps < 3) throw new Error(`only ${jumps} jumps in four minutes and forty seconds of play`);
    since = page.lines.length;
    await touchButton(page, 'pauseButton');
    await page.waitFor(/state Play->Pause/, 'the pause', since);
    await touchButton(page, 'pgHomeButton');
    const saved = await page.waitFor(/ save total=\d+ score=\d+/, 'the level left', since);
    const score = Number(saved.match(/score=(\d+)/)[1]);
    await page.waitFor(new RegExp(`online run ${runId} queued`), 'the run sent', since);
    let status = null;
    for (let i = 0; i < 60 && !(status && status.status !== 'queued'); ++i) {
      await sleep(500);
      status = await getJson(`${scores}/v1/runs/${runId}/log`);
      if (!status || !status.log) status = { status: 'queued' };
      else status = { status: 'verified', score: status.score };
    }
    if (status.status !== 'verified' || status.score !== score)
      throw new Error(`the run ${runId} (score ${score} in the browser) is ${JSON.stringify(status)} on the service`);
    console.log(`web test:      run ${runId}: ${score} in the browser, ${status.score} replayed by the native worker`);
  });
  // The same player, on the leaderboard: a new name typed as a phone types (the page's input,
  // focused, brings up the keyboard), then the run watched in its level and left.
  await step('rename through the phone keyboard\'s input, then watch the run and come back', async () => {
    let since = page.lines.length;
    await touchButton(page, 'socialButton');
    await page.waitFor(/board leaderboard global \d+ rank \d+/, 'the global board with the player on it', since);
    await touchButton(page, 'leaderboardRuns');
    await page.waitFor(/board leaderboard runs \d+ rank \d+/, 'the player\'s own runs', since);
    await touchButton(page, 'leaderboardRename');
    await page.waitFor(/board leaderboard rename$/, 'the rename board', since);
    await page.waitUntil("document.activeElement && document.activeElement.id === 'runner-text-entry'",
      'the page input focused (what opens a phone\'s keyboard)');
    await page.evaluate("document.activeElement.select()");
    await page.send('Input.insertText', { text: 'Zoë im Browser' });
    await sleep(300);
    await page.screenshot('rename.png');
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
    await page.waitFor(/board leaderboard rename done$/, 'the name saved', since);
    const board = await getJson(`${scores}/v1/boards/high_score?top=10`);
    if (!board || !board.top.some((e) => e.name === 'Zoë im Browser'))
      throw new Error(`the board does not show the new name: ${JSON.stringify(board)}`);
    await page.waitUntil("document.activeElement === null || document.activeElement.id !== 'runner-text-entry'",
      'the page input let go');
    since = page.lines.length;
    await touchButton(page, 'leaderboardGlobal');
    await page.waitFor(/board leaderboard global \d+ rank \d+/, 'the top ten again', since);
    await touchButton(page, 'leaderboardWatch');
    await page.waitFor(/watch begin [0-9a-f]{32}$/, 'the run fetched and watched', since);
    await page.waitFor(/scene Scene1$/, 'the level', since);
    await sleep(3000);
    await page.screenshot('watch.png');
    await touchButton(page, 'watchLeave');
    await page.waitFor(/watch end [0-9a-f]{32}$/, 'the watch left', since);
    await page.waitFor(/board leaderboard open$/, 'back on the leaderboard', since);
  });
  await browser.send('Target.closeTarget', { targetId: page.targetId });
  return true;
}

// ---------------------------------------------------------------- first visit and offline

// A phone on a middling mobile network: 4 Mbit/s down, 100 ms each way.
const SLOW_LINK = { offline: false, latency: 100, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 };
const LOCAL_LINK = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
// What a first visit may transfer before the game's first frame (the CJK faces come after).
const FIRST_VISIT_BYTES = 2.5e6;
// Files fetched when needed, not waited for: the CJK faces, the icons, the manifest, the worker.
const LATER = /^(fonts\/|icon-|runner\.webmanifest$|sw\.js$)/;

// Loads `url` in `page` over `link` up to the game's first frame, and returns what the page
// saw: the time to that frame, the loading bar's steps, the file list, and each file it fetched
// (from the browser's resource timing: bytes over the wire and in the file, end time).
async function visit(page, url, link) {
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions', link);
  await page.navigate(url);
  await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
  return seenByPage(page);
}

function seenByPage(page) {
  return page.evaluate(`(() => {
    const base = new URL('.', location.href).pathname;
    const entry = (e, name) => ({ name, transfer: e.transferSize, encoded: e.encodedBodySize, decoded: e.decodedBodySize, end: e.responseEnd });
    const files = [entry(performance.getEntriesByType('navigation')[0], 'index.html')];
    for (const e of performance.getEntriesByType('resource')) {
      const u = new URL(e.name);
      if (u.origin === location.origin) files.push(entry(e, u.pathname.slice(base.length)));
    }
    return { startupMs: Module.startupMs, steps: Module.loadingSteps, list: runnerFiles, files };
  })()`);
}

async function firstVisitChecks(url) {
  // A first visit on the slow link, in a browser context of its own (nothing cached).
  const page = await Page.open(browser, 844, 390, undefined, true);
  let seen;
  await step('loading bar: every file of the start is counted, and the bar moves as they arrive', async () => {
    seen = await visit(page, url, SLOW_LINK);
    const { list, files, steps, startupMs } = seen;
    const byName = new Map(files.map((f) => [f.name, f]));
    for (const name of list.start) {
      const f = byName.get(name);
      if (!f) throw new Error(`${name}, which the bar counts, was not fetched`);
      if (f.decoded !== list.files[name].size) throw new Error(`${name} has ${f.decoded} bytes; the bar counts ${list.files[name].size}`);
    }
    const uncounted = files.filter((f) => f.end <= startupMs && !list.start.includes(f.name) && f.name !== 'files.js' && !LATER.test(f.name));
    if (uncounted.length) throw new Error(`fetched before the first frame but not in the bar: ${uncounted.map((f) => f.name).join(', ')}`);
    for (let i = 1; i < steps.length; i++) if (steps[i][1] < steps[i - 1][1]) throw new Error('the bar moved back');
    const lastFile = Math.max(...list.start.map((n) => byName.get(n).end));
    // (The page counts the last bytes as it reads them, which the browser's timing may stamp a
    // few milliseconds later; a bar full early by more than a few frames is the fault.)
    const downloaded = steps.find(([, fraction]) => fraction >= 0.9);
    if (!downloaded || downloaded[0] < lastFile - 100) throw new Error(`the bar was at 90 % at ${downloaded?.[0].toFixed(0)} ms, before the last file arrived at ${lastFile.toFixed(0)} ms`);
    const moving = steps.filter(([, fraction]) => fraction < 0.9).length;
    if (moving < 10) throw new Error(`the bar took only ${moving} steps while the files arrived`);
    if (steps[steps.length - 1][1] !== 1) throw new Error('the bar is not full at the first frame');
    console.log(`  first frame ${(startupMs / 1000).toFixed(1)} s after a cold start on 4 Mbit/s, 100 ms; the bar in ${steps.length} steps`);
  });

  await step('transfer: a first visit comes compressed and within its budget', async () => {
    const { files, startupMs } = seen;
    const before = files.filter((f) => f.end <= startupMs).reduce((sum, f) => sum + f.transfer, 0);
    const wasm = files.find((f) => f.name === 'runner.wasm');
    if (!(wasm.encoded < 0.5 * wasm.decoded)) throw new Error(`runner.wasm came as ${wasm.encoded} bytes for ${wasm.decoded}: not compressed`);
    if (before > FIRST_VISIT_BYTES) throw new Error(`${before} bytes before the first frame; the budget is ${FIRST_VISIT_BYTES}`);
    const decoded = files.filter((f) => f.end <= startupMs).reduce((sum, f) => sum + f.decoded, 0);
    await sleep(3000);  // what comes after: the CJK faces the home screen shows, the icon
    const later = (await seenByPage(page)).files.reduce((sum, f) => sum + f.transfer, 0);
    console.log(`  ${(before / 1e6).toFixed(2)} MB transferred before the first frame (${(decoded / 1e6).toFixed(2)} MB of files), ` +
      `${(later / 1e6).toFixed(2)} MB with what follows`);
  });
  await browser.send('Target.closeTarget', { targetId: page.targetId });
}

// Starts scripts/web/serve.sh on a free port of its own; resolves with its process and address.
function startServer(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(__dirname, 'serve.sh'), [site, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/index.html` });
    });
    server.on('exit', (code) => reject(new Error(`the server exited (code ${code})`)));
  });
}

async function offlineChecks() {
  const site = process.env.RUNNER_WEB_SITE;
  if (!site) throw new Error('RUNNER_WEB_SITE names no site folder (scripts/web/test.sh sets it)');
  // A server of its own, to stop; an address of its own, so the game is new to the browser there.
  const { server, url } = await startServer(site);
  const page = await Page.open(browser, 844, 390, undefined, true);
  try {
    await step('offline: after a first visit, a reload with the server stopped plays', async () => {
      await page.navigate(withQuery(url, 'page-test&trace&seed=3'));
      await page.waitFor(/scene Scene0$/, 'the home scene');
      // The worker has cached every file of the site (and its list).
      await page.waitUntil(`(async () => {
        await navigator.serviceWorker.ready;
        const cache = await caches.open('roll-and-jump-' + runnerFiles.version);
        return (await cache.keys()).length === Object.keys(runnerFiles.files).length + 1;
      })()`, 'the service worker to cache the game');
      const stopped = new Promise((resolve) => server.once('exit', resolve));
      server.kill();
      await stopped;
      await page.reload();
      await page.waitFor(/scene Scene0$/, 'the home scene offline', 0);
      // The faces the home screen's language list asks for come from the cache too.
      await page.waitFor(/font file \/fonts\/NotoSansCJKjp\.otf arrived/, 'the Japanese face offline', 0);
      await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame offline');
      await sleep(300);
      await page.screenshot('offline-home.png');
      const since = page.lines.length;
      await page.touch(PLAY_BUTTON);
      await page.waitFor(/scene Scene1$/, 'level 1 offline', since);
      await page.waitFor(/state Wait->Play/, 'level 1 in play offline', since);
    });
  } finally {
    server.kill();
    await browser.send('Target.closeTarget', { targetId: page.targetId });
  }
}

// A new version on the server: found at a start, played from the next one, the record kept.
async function updateChecks() {
  // A copy of the site, to change.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'runner-site-'));
  fs.cpSync(process.env.RUNNER_WEB_SITE, site, { recursive: true });
  const { server, url } = await startServer(site);
  const page = await Page.open(browser, 844, 390, undefined, true);
  const version = () => page.evaluate('runnerFiles.version');
  let next;
  try {
    await step('update: a new version waits for the next start, and the record is kept', async () => {
      const started = withQuery(url, 'page-test&trace&seed=3');
      await page.navigate(started);
      await page.waitFor(/scene Scene0$/, 'the home scene');
      await page.waitUntil('navigator.serviceWorker.ready.then((r) => !!r.active)', 'the service worker');
      const first = await version();
      // Coins for the record, from a level played (saved as the page reloads).
      const since = page.lines.length;
      await page.touch(PLAY_BUTTON);
      await page.waitFor(/pickup Coin/, 'a coin', since);
      // The new version: a changed file, and the list the build makes.
      fs.appendFileSync(path.join(site, 'page.css'), '\n/* the next version */\n');
      execFileSync('node', [path.join(__dirname, 'pack-site.js'), site]);
      // A start with the page still open elsewhere... here the same tab: the old version plays
      // on, while the new one is fetched beside it.
      await page.reload();
      await page.waitFor(/scene Scene0$/, 'the home scene after the update', 0);
      await page.waitUntil('navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))', 'the new version, waiting');
      if ((await version()) !== first) throw new Error('the new version took over a page already open');
      const coins = (await page.record()).CurrentCoin;
      if (!(coins > 0)) throw new Error('the level\'s coins are not in the record');
      // The next start: every page of the game closed, then a new one.
      // (The waiting worker takes over once the browser has let go of the closed page: the
      // test gives it a moment, as a player's next start would.)
      await browser.send('Target.closeTarget', { targetId: page.targetId });
      await sleep(1000);
      next = await Page.open(browser, 844, 390, undefined, page.contextId);
      await next.navigate(started);
      await next.waitFor(/scene Scene0$/, 'the home scene of the new version');
      const now = await next.evaluate('runnerFiles.version');
      if (now === first) throw new Error(`the next start still ran version ${first}`);
      const kept = (await next.record()).CurrentCoin;
      if (kept !== coins) throw new Error(`the record had ${coins} coins before the update and ${kept} after it`);
      await next.waitUntil('caches.keys().then((k) => k.length === 1)', 'the old version\'s cache deleted');
    });
  } finally {
    server.kill();
    if (next) await browser.send('Target.closeTarget', { targetId: next.targetId });
    fs.rmSync(site, { recursive: true, force: true });
  }
}


// ---------------------------------------------------------------- the phone profile

// A phone held sideways (844x390 CSS px at three device pixels each, touch, a phone's browser),
// with a notch at the left and right edges and a home bar below as a phone in landscape has.
const PHONE = {
  width: 844, height: 390, dpr: 3,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36',
};
const NOTCH = { top: 0, left: 47, right: 47, bottom: 21 };
// The loading screen's words in Japanese: loading, then starting.
const JAPANESE_LOADING = /^(読み込み中|起動中)/;

// The buttons a press could reach now, as the game lays them out (canvas pixels), and the
// safe area's insets it was given.
async function buttons(page) {
  const lines = (await page.evaluate('Module.buttonRects()')).trim().split('\n');
  const [, ...safe] = lines.shift().split(' ').map(Number);
  const list = lines.map((l) => {
    const [name, x, y, w, h] = l.split(' ');
    return { name, x: +x, y: +y, w: +w, h: +h };
  });
  return { safe, list };
}

// Fails unless every button lies inside the safe area (to within a pixel); returns their names.
// (After the drawing resolution changes, the game lays out for the new size in its next frame.)
async function expectInsideSafeArea(page, where, tries = 20) {
  try {
    return await insideSafeArea(page, where);
  } catch (e) {
    if (tries <= 0) throw e;
    await sleep(100);
    return expectInsideSafeArea(page, where, tries - 1);
  }
}

async function insideSafeArea(page, where) {
  const { safe, list } = await buttons(page);
  const [left, top, right, bottom, ...size] = safe;  // and the screen the game laid out for
  const k = size[0] / (await page.evaluate('canvas.clientWidth'));
  if (Math.abs(left - NOTCH.left * k) > 1 || Math.abs(bottom - NOTCH.bottom * k) > 1)
    throw new Error(`${where}: the game has insets ${safe} px, the page ${JSON.stringify(NOTCH)} CSS px at ${k}`);
  const out = list.filter((b) => b.x < left - 1 || b.y < top - 1 || b.x + b.w > size[0] - right + 1 || b.y + b.h > size[1] - bottom + 1);
  if (!list.length) throw new Error(`${where}: no buttons`);
  if (out.length) throw new Error(`${where}: outside the safe area: ${out.map((b) => `${b.name} ${b.x.toFixed(0)},${b.y.toFixed(0)} ${b.w.toFixed(0)}x${b.h.toFixed(0)}`).join('; ')}`);
  return list.map((b) => b.name);
}

// A touch at the middle of the named button.
async function touchButton(page, name) {
  const { list } = await buttons(page);
  const b = list.find((x) => x.name === name);
  if (!b) throw new Error(`no button ${name} on the screen (${list.map((x) => x.name).join(', ')})`);
  const k = await page.evaluate('canvas.width / canvas.clientWidth');
  await page.touch({ x: (b.x + b.w / 2) / k / page.width, y: (b.y + b.h / 2) / k / page.height });
}

// Animation frames the page shows in `ms`: frames a second and the intervals' p50 and p99.
async function frameRate(page, ms) {
  return page.evaluate(`new Promise((resolve) => {
    const times = [];
    const start = performance.now();
    function frame(t) {
      times.push(t);
      if (t - start < ${ms}) return requestAnimationFrame(frame);
      const gaps = times.slice(1).map((x, i) => x - times[i]).sort((a, b) => a - b);
      const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
      resolve({ fps: (1000 * gaps.length) / (times[times.length - 1] - times[0]), p50: at(0.5), p99: at(0.99) });
    }
    requestAnimationFrame(frame);
  })`);
}

async function phone() {
  const page = await Page.open(browser, PHONE.width, PHONE.height, 'en-US', false, PHONE);
  await page.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCH });
  const testUrl = withQuery(baseUrl, 'page-test&trace&seed=3');

  await step('address: a player\'s link starts the game and ignores tester options, with one console line', async () => {
    await page.navigate(withQuery(baseUrl, 'autoplay&clock-start=2099-01-01T00:00:00&data-dir=/data/runner&frames=5&lang=en'));
    await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
    const refused = page.lines.filter((l) => l.startsWith('address:'));
    if (refused.length !== 1 || !/"autoplay", "clock-start", "data-dir", "frames"/.test(refused[0]))
      throw new Error(`expected one line naming the four options, got ${JSON.stringify(refused)}`);
    await sleep(3000);  // autoplay would have pressed START by now; --frames 5 would have stopped the game
    const { list } = await buttons(page);
    if (!list.some((b) => b.name === 'playButton')) throw new Error('the home screen is gone: an option was obeyed');
    if (await page.evaluate('Module.recordFolder') !== '/data/runner') throw new Error('not the player\'s record folder');
    // A tester's link keeps to the tests' record, and may not aim an option at a player's.
    await page.navigate(withQuery(baseUrl, 'page-test&trace&data-dir=/data/runner&screenshot=/data/tests/../runner/record.sqlite'));
    await page.waitFor(/scene Scene0$/, 'the home scene of a tester\'s link');
    const aimed = page.lines.filter((l) => l.startsWith('address:'));
    if (aimed.length !== 1 || !/"data-dir", "screenshot"/.test(aimed[0]))
      throw new Error(`expected one line naming data-dir and screenshot, got ${JSON.stringify(aimed)}`);
    if (await page.evaluate('Module.recordFolder') !== '/data/tests/runner') throw new Error('a tester\'s link uses a player\'s record');
  });

  let level = {};
  await step('density: at DPR 3 the canvas draws at most two pixels per CSS pixel, and the level runs', async () => {
    await page.navigate(testUrl);
    await page.waitFor(/scene Scene0$/, 'the home scene');
    await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
    const since = page.lines.length;
    await touchButton(page, 'playButton');
    await page.waitFor(/state Wait->Play/, 'level 1 in play', since);
    const rate = await frameRate(page, 4000);
    const [w, h, cw, ch] = await page.evaluate('[canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]');
    const steps = await page.evaluate('Module.drawingStepsDown()');
    const ratio = w / cw;
    if (cw !== PHONE.width || ratio > 2.001 || ratio < 0.999)
      throw new Error(`the canvas is ${w}x${h} for ${cw}x${ch} CSS px (${ratio.toFixed(2)} per CSS px)`);
    level = { w, h, ratio, steps, rate };
    console.log(`web test:      density: ${w}x${h} pixels for ${cw}x${ch} CSS px at DPR ${PHONE.dpr} (${ratio.toFixed(2)} per CSS px, ` +
      `${steps} steps down), ${rate.fps.toFixed(1)} fps, display interval p50 ${rate.p50.toFixed(1)} ms p99 ${rate.p99.toFixed(1)} ms`);
    await page.screenshot('phone-level1.png');
  });

  await step('safe area: with a notch, the HUD\'s buttons stay inside the safe area', async () => {
    await expectInsideSafeArea(page, 'level 1');
  });

  await step('back in a level pauses; back on the pause board goes home and saves', async () => {
    let since = page.lines.length;
    await page.evaluate('history.back()');
    await page.waitFor(/state Play->Pause/, 'the pause after back', since);
    // The next back finds an entry of the page's that was put in at a touch: the browser's own
    // back button would skip one added since the last back, without a touch, and leave the game.
    const guard = await page.evaluate('history.state && history.state.runnerGuard');
    if (guard !== 1) throw new Error(`after a back in the level the page's history entry is ${guard}, not the first of two`);
    await sleep(300);
    await expectInsideSafeArea(page, 'the pause board');
    await page.screenshot('phone-paused.png');
    since = page.lines.length;
    await page.evaluate('history.back()');
    await page.waitFor(/ save total=/, 'the run saved by the board\'s home button', since);
    await page.waitFor(/scene Scene0$/, 'the home scene after the second back', since);
  });

  await step('safe area: with a notch, the home screen\'s buttons stay inside the safe area', async () => {
    await sleep(500);
    await expectInsideSafeArea(page, 'the home screen');
    await page.screenshot('phone-home.png');
  });

  await step('back on an overlay closes it; back on the home screen leaves the page', async () => {
    await touchButton(page, 'shopButton');
    await page.waitUntil("Module.buttonRects().includes('closeOverlay')", 'the shop overlay open');
    await expectInsideSafeArea(page, 'the shop overlay');
    await page.evaluate('history.back()');
    await page.waitUntil("!Module.buttonRects().includes('closeOverlay')", 'the shop overlay closed by back');
    await sleep(300);
    if (!(await page.evaluate("location.search.includes('page-test')"))) throw new Error('back on the overlay left the page');
    // (The page before is the one this tab showed first: a document of its own.)
    await page.evaluate('window.stillTheGame = true; history.back()');
    // Asked while the tab is between documents, the browser answers that the page it asked has
    // gone: on a slow machine that is how the leaving shows.
    try {
      await page.waitUntil("window.stillTheGame === undefined", 'the page left by back on the home screen');
    } catch (e) {
      if (!/navigated or closed/.test(e.message)) throw e;
    }
  });
  await browser.send('Target.closeTarget', { targetId: page.targetId });

  await step('language: with Japanese saved, the loading and turn screens speak Japanese, "phone" only on a phone', async () => {
    const ja = await Page.open(browser, PHONE.width, PHONE.height, 'ja-JP', false, PHONE);
    await ja.navigate(testUrl);
    await ja.waitUntil("typeof Module === 'object'", 'the page\'s script');
    const loadingText = await ja.evaluate("document.getElementById('loading-text').textContent");
    if (!JAPANESE_LOADING.test(loadingText)) throw new Error(`the loading screen says "${loadingText}"`);
    await ja.waitFor(/scene Scene0$/, 'the home scene in Japanese');
    await ja.resize(390, 844);
    await ja.waitUntil("!document.getElementById('turn').hidden", 'the turn screen');
    const turnText = await ja.evaluate("document.getElementById('turn-title').textContent");
    if (!turnText.includes('スマートフォン')) throw new Error(`the turn screen says "${turnText}"`);
    await ja.screenshot('phone-turn-ja.png');
    // The game saved Japanese: a link asking for English no longer decides (a saved choice wins),
    // and a tablet is asked to turn as a tablet.
    await ja.resize(1024, 768);
    await ja.navigate(withQuery(testUrl, 'lang=en'));
    await ja.waitFor(/scene Scene0$/, 'the home scene again');
    await ja.resize(768, 1024);
    await ja.waitUntil("!document.getElementById('turn').hidden", 'the turn screen on a tablet');
    const tablet = await ja.evaluate("[document.getElementById('loading-text').textContent, document.getElementById('turn-title').textContent]");
    if (!JAPANESE_LOADING.test(tablet[0]) || !tablet[1].includes('タブレット')) throw new Error(`the tablet's screens say ${JSON.stringify(tablet)}`);
    await browser.send('Target.closeTarget', { targetId: ja.targetId });
  });
}

// ---------------------------------------------------------------- measurements

// Frame times from the game's own statistics, start-up time and the page's memory, at the
// sizes the issue asks for. Prints one line per size.
async function measure() {
  // The desktop's browser, and the phone (DPR 3, touch, a phone's user agent) both ways round.
  const sizes = [
    { name: '1280x720', width: 1280, height: 720, query: '', device: {} },
    { name: '844x390@3', width: 844, height: 390, query: '', device: PHONE },
    { name: '390x844@3', width: 390, height: 844, query: '&page-portrait', device: PHONE },
  ];
  const results = [];
  for (const size of sizes) {
    const page = await Page.open(browser, size.width, size.height, size.device.userAgent ? 'en-US' : undefined, false, size.device);
    await page.send('Performance.enable');
    await page.navigate(withQuery(baseUrl, 'page-test&stats&seed=3&autoplay&scene=Scene0&trace' + size.query));
    await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
    const startupMs = await page.evaluate('Module.startupMs');
    // The home screen, then level 1 played by the computer (which presses START too) for 20
    // seconds: the statistics of the whole run, and of the level in play alone (from the end of
    // its countdown, without the frames that build the scene and draw its pictures first).
    await page.waitFor(/state Wait->Play/, 'the level in play', 0);
    const beforePlay = await page.evaluate('Module.frameStats()');
    await page.evaluate('Module.resetFrameStats()');
    const metricsAt = async () => {
      const m = (await page.send('Performance.getMetrics')).metrics;
      return (n) => m.find((x) => x.name === n)?.value ?? 0;
    };
    const before = await metricsAt();
    // The browser's own frames over the same 20 s: how often the page is shown.
    const rate = await frameRate(page, 20000);
    const stats = await page.evaluate('Module.frameStats()');
    const after = await metricsAt();
    const frames = Number((/frames=(\d+)/.exec(stats) || [0, 0])[1]) || 1;
    // The page's main-thread time (scripts, style, layout, painting) per frame of the game.
    const cpuMs = (1000 * (after('TaskDuration') - before('TaskDuration'))) / frames;
    const heap = await page.evaluate('performance.memory ? performance.memory.usedJSHeapSize : 0');
    const wasmBytes = await page.evaluate('HEAP8.length');
    const [w, h, cw] = await page.evaluate('[canvas.width, canvas.height, canvas.clientWidth]');
    const steps = await page.evaluate("typeof Module.drawingStepsDown === 'function' ? Module.drawingStepsDown() : 0");
    const line = `${size.name}: startup_ms=${startupMs.toFixed(0)} canvas=${w}x${h} (${(w / cw).toFixed(2)} per CSS px, ${steps} steps down)\n` +
      `  home and level start: ${beforePlay}\n  level in play:        ${stats}\n` +
      `  fps=${rate.fps.toFixed(1)} display_interval_ms_p50=${rate.p50.toFixed(1)} display_interval_ms_p99=${rate.p99.toFixed(1)} page_cpu_ms_per_frame=${cpuMs.toFixed(2)}\n` +
      `  wasm_memory_mb=${(wasmBytes / 1048576).toFixed(1)} js_heap_mb=${(heap / 1048576).toFixed(1)} js_heap_total_mb=${(after('JSHeapTotalSize') / 1048576).toFixed(1)}`;
    console.log(line);
    results.push(line);
    await page.screenshot(`measure-${size.name}.png`);
    await browser.send('Target.closeTarget', { targetId: page.targetId });
  }
  results.push(...await startupFigures());
  fs.writeFileSync(path.join(outDir, 'measure.txt'), results.join('\n') + '\n');
}

// ---------------------------------------------------------------- profile

// Where the game's frame time goes in the browser: DevTools' sampling profiler over ten seconds
// of level 1 played by the computer on the phone, each function's time with what it calls
// (inclusive) and its own (self), as shares of the samples. Function names need a build that
// keeps them (linked with --profiling-funcs; see scripts/web/test.sh).
async function profile() {
  const page = await Page.open(browser, PHONE.width, PHONE.height, 'en-US', false, PHONE);
  await page.navigate(withQuery(baseUrl, 'page-test&stats&seed=3&autoplay&scene=Scene0&trace'));
  await page.waitFor(/state Wait->Play/, 'the level in play', 0);
  await sleep(2000);
  await page.send('Profiler.enable');
  await page.send('Profiler.setSamplingInterval', { interval: 100 });
  await page.evaluate('Module.resetFrameStats()');
  await page.send('Profiler.start');
  await sleep(10000);
  const { profile: p } = await page.send('Profiler.stop');
  const stats = await page.evaluate('Module.frameStats()');
  const byId = new Map(p.nodes.map((n) => [n.id, n]));
  const hits = new Map();
  for (const id of p.samples) hits.set(id, (hits.get(id) || 0) + 1);
  const total = p.samples.length;
  const self = new Map(), inclusive = new Map();
  const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop() || 'program'})`;
  // Each sample counts once for every distinct function on its stack.
  const parent = new Map();
  for (const n of p.nodes) for (const c of n.children || []) parent.set(c, n.id);
  for (const [id, count] of hits) {
    const leaf = byId.get(id);
    self.set(name(leaf), (self.get(name(leaf)) || 0) + count);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const f = name(byId.get(at));
      if (seen.has(f)) continue;
      seen.add(f);
      inclusive.set(f, (inclusive.get(f) || 0) + count);
    }
  }
  const top = (m, k) => [...m].sort((a, b) => b[1] - a[1]).slice(0, k)
    .map(([f, c]) => `  ${((100 * c) / total).toFixed(1).padStart(5)} %  ${f}`).join('\n');
  const lines = [`${total} samples in 10 s; ${stats}`,
    'inclusive:', top(inclusive, 40), 'self:', top(self, 30)];
  console.log(lines.join('\n'));
  fs.writeFileSync(path.join(outDir, 'profile.txt'), lines.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'profile.cpuprofile'), JSON.stringify(p));
}

// Where a first visit's main-thread time goes, from the page's first script to a few seconds of
// the home screen: DevTools' sampling profiler, its samples cut into tasks (runs of samples
// without idle between them), and every task of 12 ms or more listed with the functions it
// spent most in (its own time, and with what they call). A phone's CPU takes about four times
// as long (Lighthouse's slow phone): 12 ms here is a 50 ms task there. Then the home screen's
// frame statistics with the CPU slowed four times. Written to startup.txt.
async function startupProfile() {
  const page = await Page.open(browser, PHONE.width, PHONE.height, 'en-US', true, PHONE);
  await page.send('Profiler.enable');
  await page.send('Profiler.setSamplingInterval', { interval: 100 });
  await page.send('Profiler.start');
  await page.navigate(baseUrl);
  await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
  await sleep(3000);
  const { profile: p } = await page.send('Profiler.stop');
  const byId = new Map(p.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of p.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop() || 'program'})`;
  const tasks = [];
  let t = p.startTime, task = null;
  p.samples.forEach((id, i) => {
    t += p.timeDeltas[i];
    const n = byId.get(id);
    if (name(n) === '(idle)') {
      if (task) tasks.push(task);
      task = null;
      return;
    }
    if (!task) task = { start: t, end: t, samples: [] };
    task.end = t;
    task.samples.push(id);
  });
  if (task) tasks.push(task);
  const startupMs = await page.evaluate('Module.startupMs');
  const lines = [`first frame at ${startupMs.toFixed(0)} ms; tasks of 12 ms or more (x4 for a slow phone):`];
  const top = (m, count, k) => [...m].sort((a, b) => b[1] - a[1]).slice(0, k)
    .map(([f, c]) => `${f} ${((100 * c) / count).toFixed(0)}%`).join(', ');
  let blocking = 0;
  for (const k of tasks) {
    const ms = (k.end - k.start) / 1000;
    blocking += Math.max(0, 4 * ms - 50);
    if (ms < 12) continue;
    const self = new Map(), inclusive = new Map();
    for (const id of k.samples) {
      const leaf = name(byId.get(id));
      self.set(leaf, (self.get(leaf) || 0) + 1);
      const seen = new Set();
      for (let at = id; at !== undefined; at = parent.get(at)) {
        const f = name(byId.get(at));
        if (!seen.has(f)) inclusive.set(f, (inclusive.get(f) || 0) + 1);
        seen.add(f);
      }
    }
    lines.push(`  at ${((k.start - p.startTime) / 1000).toFixed(0).padStart(6)} ms: ${ms.toFixed(1).padStart(6)} ms`,
      `      self: ${top(self, k.samples.length, 6)}`, `      with callees: ${top(inclusive, k.samples.length, 14)}`);
  }
  lines.push(`blocking time at x4: ${blocking.toFixed(0)} ms over ${tasks.length} tasks`);
  // The home screen's own frames with the CPU four times slower, as a phone's: the game's
  // statistics over five seconds of it.
  await page.navigate(withQuery(baseUrl, 'page-test&stats'));
  await page.waitUntil("typeof Module === 'object' && Module.startupMs !== undefined", 'the first frame');
  await sleep(2000);
  await page.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.evaluate('Module.resetFrameStats()');
  await sleep(5000);
  lines.push(`home screen at x4: ${await page.evaluate('Module.frameStats()')}`);
  await page.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  console.log(lines.join('\n'));
  fs.writeFileSync(path.join(outDir, 'startup.txt'), lines.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'startup.cpuprofile'), JSON.stringify(p));
}

// Time to the first home frame, cold (a first visit: nothing cached) and warm (the next start,
// from the service worker's copy), on this machine's own link and on the slow one, with the
// bytes each transferred.
async function startupFigures() {
  const lines = [];
  for (const [name, link] of [['local link', LOCAL_LINK], ['4 Mbit/s, 100 ms', SLOW_LINK]]) {
    const page = await Page.open(browser, 844, 390, undefined, true);
    const bytes = (seen) => seen.files.filter((f) => f.end <= seen.startupMs).reduce((sum, f) => sum + f.transfer, 0);
    const cold = await visit(page, baseUrl, link);
    await page.waitUntil(`(async () => {
      await navigator.serviceWorker.ready;
      const cache = await caches.open('roll-and-jump-' + runnerFiles.version);
      return (await cache.keys()).length === Object.keys(runnerFiles.files).length + 1;
    })()`, 'the service worker to cache the game');
    const warm = await visit(page, baseUrl, link);
    const line = `start on ${name}: cold ${(cold.startupMs / 1000).toFixed(2)} s (${(bytes(cold) / 1e6).toFixed(2)} MB), ` +
      `warm ${(warm.startupMs / 1000).toFixed(2)} s (${(bytes(warm) / 1e6).toFixed(2)} MB)`;
    console.log(line);
    lines.push(line);
    await browser.send('Target.closeTarget', { targetId: page.targetId });
  }
  return lines;
}

(async () => {
  browser = new Browser();
  try {
    if (mode === 'test') await test();
    else if (mode === 'profile') await profile();
    else if (mode === 'startup') await startupProfile();
    else await measure();
  } catch (e) {
    fail(e.message);
  }
  await browser.close();
  process.exit(0);
})();
