// Runs inside the game's module before main: refuses to start in a second tab of the
// game (Web Locks), mounts the data directory /data on IndexedDB and loads it, and gives
// the C++ side its page hooks: flushStorage (durable saves), takeTypedText and
// setTextEntry (the hidden name input), showMessage, gameEnded, and console routing.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var flushing = false, again = false, idleWaiters = [];
  Module.flushCount = 0;

  // One IndexedDB flush at a time; a request during one runs once it ends.
  Module.flushStorage = function () {
    if (!Module.storageReady) return;
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      Module.flushCount++;
      if (err) console.error('saving to IndexedDB failed: ' + err);
      if (again) { again = false; Module.flushStorage(); return; }
      var waiters = idleWaiters; idleWaiters = [];
      waiters.forEach(function (w) { w(); });
    });
  };
  // Resolves once no flush is running or queued: everything committed so far is saved.
  Module.storageIdle = function () {
    if (!flushing) return Promise.resolve();
    return new Promise(function (resolve) { idleWaiters.push(resolve); });
  };

  function loadData() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.syncfs(true, function (err) {
      if (err) console.warn('no saved data could be read from IndexedDB: ' + err);
      Module.storageReady = true;
      removeRunDependency('marketroad-data');
    });
  }

  Module.preRun = (Module.preRun || []).concat(function () {
    addRunDependency('marketroad-data');
    if (!navigator.locks) { loadData(); return; }  // no way to tell: run
    // The lock is held while this page lives. A reload may briefly overlap the old page,
    // so a busy lock is waited for a moment before the page says the game is open.
    var abort = new AbortController();
    var timer = setTimeout(function () { abort.abort(); }, 1500);
    navigator.locks.request('marketroad-game', { signal: abort.signal }, function () {
      clearTimeout(timer);
      loadData();
      return new Promise(function () {});
    }).catch(function () {
      Module.alreadyOpen = true;
      Module.showMessage('Market Road is already open in another tab. Close this one and carry on there.');
    });
  });

  function flushNow() { Module.flushStorage(); }
  window.addEventListener('pagehide', flushNow);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') flushNow();
  });

  // The hidden input: typing reaches the game through a queue; its keys never reach SDL.
  var typed = '';
  Module.takeTypedText = function () { var t = typed; typed = ''; return t; };
  Module.setTextEntry = function (on) {
    var input = document.getElementById('text-entry');
    if (!input) return;
    if (on) { input.value = ''; input.focus(); } else { input.blur(); }
  };
  window.addEventListener('DOMContentLoaded', function () {
    var input = document.getElementById('text-entry');
    if (!input) return;
    input.addEventListener('input', function () { typed += input.value; input.value = ''; });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'Backspace') typed += '\b';
      else if (e.key === 'Enter') { typed += '\n'; input.blur(); }
      e.stopPropagation();
    });
    input.addEventListener('keyup', function (e) { e.stopPropagation(); });
    input.addEventListener('keypress', function (e) { e.stopPropagation(); });
  });

  Module.showMessage = Module.showMessage || function (text) { console.error(text); };
  Module.gameEnded = Module.gameEnded || function () {};
  // The game's errors are console errors; its warnings and notes are not.
  Module.printErr = function (text) {
    if (/^(error|exception|assert): /.test(text)) console.error(text); else console.warn(text);
  };
  Module.print = function (text) { console.log(text); };
})();
