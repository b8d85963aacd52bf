// The page around the game (index.html loads this before umbral.js):
//   - the command line from the address's `args` (?args=--frames%20120%20--dump-state);
//   - the game's standard output and error to the console, one call a line;
//   - the save folder kept in IndexedDB: pulled before the game starts, pushed after each save
//     the game finishes writing and whenever the page is hidden;
//   - the "turn your phone" notice, audio and full screen on the first tap;
//   - the export and import of the save (a download, a file picker);
//   - the offline copy (sw.js).
'use strict';

// umbral.js takes its settings from this object when it loads.
var Module = window.Module || {};

(function () {
  const kSaveDir = '/save';
  const canvas = document.getElementById('canvas');
  const statusBox = document.getElementById('status');
  const statusText = document.getElementById('status-text');

  // --- The command line -------------------------------------------------------------------
  function commandLine() {
    const given = new URLSearchParams(location.search).get('args');
    const args = given ? given.trim().split(/\s+/).filter(Boolean) : [];
    // The save lives in the folder kept in IndexedDB unless the address names another.
    if (!args.includes('--save-dir')) args.push('--save-dir', kSaveDir);
    return args;
  }

  function showStatus(text, failed) {
    statusText.textContent = text;
    statusBox.classList.toggle('failed', !!failed);
    statusBox.classList.remove('hidden');
  }

  // --- The save folder in IndexedDB -------------------------------------------------------
  let mounted = false;
  let pushing = false;
  let pushAgain = false;

  function fs() { return Module.FS || window.FS; }

  // One push at a time; a request that comes meanwhile runs once the push under way is done,
  // so the last save always reaches IndexedDB.
  function pushSave() {
    if (!mounted) return;
    if (pushing) {
      pushAgain = true;
      return;
    }
    pushing = true;
    fs().syncfs(false, (err) => {
      pushing = false;
      if (err) console.warn('save: could not keep the save folder in IndexedDB: ' + err);
      if (pushAgain) {
        pushAgain = false;
        pushSave();
      } else {
        readLanguage();
      }
    });
  }

  function pullSave() {
    const FS = fs();
    const IDBFS = Module.IDBFS || window.IDBFS;
    if (!FS || !IDBFS) {
      console.warn('save: this build has no IndexedDB file system; the save lasts as long as the page');
      return;
    }
    try {
      FS.mkdir(kSaveDir);
    } catch (e) { /* already there */ }
    FS.mount(IDBFS, {}, kSaveDir);
    const addDep = Module.addRunDependency || window.addRunDependency;
    const removeDep = Module.removeRunDependency || window.removeRunDependency;
    addDep('umbral-save');
    FS.syncfs(true, (err) => {
      if (err) console.warn('save: could not read the save folder from IndexedDB: ' + err);
      else mounted = true;
      readLanguage();
      removeDep('umbral-save');
    });
  }

  // The game calls this after each file it has finished writing into the save folder.
  Module.umbralStored = pushSave;
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') pushSave();
  });
  window.addEventListener('pagehide', pushSave);

  // --- The "turn your phone" notice, in the player's language once the save tells it ------
  const kTurn = {
    es: 'Gira el teléfono: Umbral se juega en horizontal.',
    en: 'Turn your phone: Umbral is played in landscape.',
    pt: 'Gire o telefone: Umbral é jogado na horizontal.',
  };

  function showNotice(lang) {
    const box = document.getElementById('notice-text');
    box.textContent = '';
    for (const l of lang ? [lang] : ['es', 'en', 'pt']) {
      const p = document.createElement('p');
      p.lang = l;
      p.textContent = kTurn[l];
      box.appendChild(p);
    }
    if (lang) document.documentElement.lang = lang;
  }

  // The language flags of Saved.dat as the game writes it: the 64 values stand just before the
  // closing byte (52 one-byte flags and 12 four-byte numbers), the first four being
  // InicioJuego, Espanol, Ingles, Portugues. Anything else: not known.
  function readLanguage() {
    let lang = null;
    try {
      const b = fs().readFile(kSaveDir + '/Saved.dat');
      const v = b.length - 1 - 100;
      const name = new TextDecoder().decode(b.subarray(0, Math.min(b.length, 200)));
      if (b[b.length - 1] === 11 && v > 0 && name.includes('DataSave') && b[v] === 1) {
        if (b[v + 1] === 1) lang = 'es';
        else if (b[v + 2] === 1) lang = 'en';
        else if (b[v + 3] === 1) lang = 'pt';
      }
    } catch (e) { /* no save yet */ }
    document.body.dataset.saveLanguage = lang || '';
    showNotice(lang);
  }
  showNotice(null);

  // --- Audio and full screen on the first tap ---------------------------------------------
  let triedFullScreen = false;

  function resumeAudio() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume().catch(() => {});
  }

  function fullScreen() {
    if (triedFullScreen) return;
    triedFullScreen = true;
    if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) return;
    const el = document.documentElement;
    if (document.fullscreenElement || !el.requestFullscreen) return;
    el.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => { /* the browser said no: play in the page */ });
  }

  for (const type of ['pointerdown', 'keydown', 'touchend']) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }
  // Only a finger asks for full screen: a desktop's click stays in its window.
  window.addEventListener('pointerup', (e) => {
    if (e.pointerType === 'touch') fullScreen();
    canvas.focus();
  }, { capture: true, passive: true });
  // A long press is a held walk button, never a menu or a selection.
  for (const type of ['contextmenu', 'selectstart', 'dblclick']) {
    window.addEventListener(type, (e) => e.preventDefault());
  }

  // --- Export and import of the save ------------------------------------------------------
  Module.umbralDownload = function (name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.rel = 'noopener';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };

  // Answers in Module.umbralPicked, which the game reads on its frames: {status: 'ready',
  // bytes}, 'cancelled', 'large' (more than maxBytes, never read) or 'unreadable'.
  Module.umbralPickFile = function (maxBytes) {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.dat,application/octet-stream';
    input.style.display = 'none';
    const answer = (a) => {
      Module.umbralPicked = a;
      input.remove();
    };
    input.addEventListener('cancel', () => answer({ status: 'cancelled' }));
    input.addEventListener('change', () => {
      const file = input.files && input.files[0];
      if (!file) return answer({ status: 'cancelled' });
      if (file.size > maxBytes) return answer({ status: 'large' });
      file.arrayBuffer().then(
        (buf) => answer({ status: 'ready', bytes: new Uint8Array(buf) }),
        () => answer({ status: 'unreadable' }));
    });
    document.body.appendChild(input);
    input.click();
  };

  // --- The game ---------------------------------------------------------------------------
  Object.assign(Module, {
    canvas: canvas,
    arguments: commandLine(),
    preRun: [pullSave].concat(Module.preRun || []),
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    setStatus: (text) => {
      if (text) showStatus(text.replace(/^Downloading data\.\.\./, 'Umbral…'));
    },
    onRuntimeInitialized: () => {
      statusBox.classList.add('hidden');
      document.body.classList.add('playing');
      window.umbralStarted = true;
    },
    onExit: (status) => {
      if (window.umbralExited !== undefined) return;  // the runtime may report the end twice
      pushSave();
      console.log('umbral: the game ended with status ' + status);
      window.umbralExited = status;
    },
    onAbort: (what) => {
      showStatus('Umbral stopped: ' + what, true);
      console.error('umbral: aborted: ' + what);
    },
  });

  window.addEventListener('error', (e) => showStatus('Umbral stopped: ' + e.message, true));

  // --- The offline copy -------------------------------------------------------------------
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline copy: not installed: ' + e));
  }
})();
