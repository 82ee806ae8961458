// The browser's side of the game's data folder: IndexedDB, through emscripten's IDBFS.
//
// Before the game starts, the folder is mounted and loaded from IndexedDB (the game waits for
// it). From then on the game works on the copy in memory, and StorageSync::Changed() asks for
// it to be written back after every commit of the record. At most one write is in flight; a
// change that comes during one is written by the next, started as soon as it ends. The page
// writes back when it is hidden or closed too, so a tab closed right after a pickup loses at
// most that last frame's writes, as a crash does on the desktop.
//
// The folder is the desktop's XDG data home: the game finds its record in /data/runner. A page
// started by our tests (Module.testRecord) keeps its record in /data/tests/runner instead, so
// whatever a test's options do to a record never reaches a player's.
Module.recordFolder = Module.testRecord ? '/data/tests/runner' : '/data/runner';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  ENV.XDG_DATA_HOME = Module.testRecord ? '/data/tests' : '/data';
  addRunDependency('runner-storage');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (a private window that forbids it) the game still plays, unsaved.
    if (error) console.warn('runner: cannot load the saved record from IndexedDB: ' + error);
    removeRunDependency('runner-storage');
  });
});

Module.runnerStorage = (function () {
  var inFlight = false, pending = false, waiters = [];
  function write() {
    inFlight = true;
    pending = false;
    FS.syncfs(false, function (error) {
      inFlight = false;
      if (error) console.warn('runner: cannot save the record to IndexedDB: ' + error);
      if (pending) return write();
      var done = waiters;
      waiters = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }
  // The game's commits start the write just after the frame that made them, not inside it
  // (walking the folder for what changed took a frame's update a millisecond at times); a page
  // being hidden or closed starts it at once, before the browser freezes the page.
  var scheduled = false;
  function changed(now) {
    if (inFlight) {
      pending = true;
    } else if (now) {
      scheduled = false;
      write();
    } else if (!scheduled) {
      scheduled = true;
      setTimeout(function () {
        if (scheduled) changed(true);
      }, 0);
    }
  }
  return {
    changed: changed,
    // A promise that resolves once everything changed so far is in IndexedDB.
    saved: function () {
      if (!inFlight && !pending && !scheduled) return Promise.resolve();
      return new Promise(function (resolve) { waiters.push(resolve); });
    },
  };
})();
Module.recordSaved = function () { return Module.runnerStorage.saved(); };

// Hidden (another app, the home screen, a closed tab) or unloaded: write back now.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module.runnerStorage && FS.syncfs) Module.runnerStorage.changed(true);
});
window.addEventListener('pagehide', function () { Module.runnerStorage.changed(true); });
