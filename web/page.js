// The page around the program: the canvas, the keys, the files in local storage, the
// buttons. The program itself is portrait.js / portrait.wasm (platform/web_page.cpp).
'use strict';

(function () {
  const WIDTH = 640;
  const HEIGHT = 480;
  const PREFIX = 'portrait:';
  const FILES = ['INIT.TXT', 'PORTRAIT.QOR'];

  const params = new URLSearchParams(location.search);
  const testMode = params.has('test');
  // The literal routines instead of the fast paths, as PORTRAIT_LITTERAL=1 does natively:
  // slow enough for a test to see a drawing grow.
  const literal = params.has('litteral');

  // The language of the screens: the switch's last choice, else the browser's on a first
  // visit. A test starts in French unless it asks for English, whatever the browser says.
  const LANGUAGE = PREFIX + 'lang';
  function chosenLanguage() {
    const asked = params.get('lang');
    if (testMode) return asked === 'en' ? 'en' : 'fr';
    if (asked === 'en' || asked === 'fr') return asked;
    let kept = null;
    try {
      kept = localStorage.getItem(LANGUAGE);
    } catch (e) {
      kept = null;
    }
    if (kept === 'en' || kept === 'fr') return kept;
    const browser = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return browser.toLowerCase().startsWith('fr') ? 'fr' : 'en';
  }
  const language = chosenLanguage();

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(WIDTH, HEIGHT);
  const endedBox = document.getElementById('ended');
  const pad = document.getElementById('pad');
  const status = document.getElementById('status');

  // What the tests read: waits counts the waits in which the program sat with no key.
  // keyAt and blockedAt (performance.now()) time a key's work up to the next wait.
  const state = { waits: 0, waiting: false, ended: false, running: false, keyAt: 0, blockedAt: 0, startAt: 0 };
  window.portraitState = state;

  let restartWanted = false;  // new files uploaded: start again once the program has ended
  let endedByHiding = false;  // the page was hidden: start again when it is seen again

  // Bytes kept as a string of char codes 0..255: the same bytes the desktop program writes.
  function bytesToText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }
  function textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }
  function storedBytes(name) {
    let text = null;
    try {
      text = localStorage.getItem(PREFIX + name);
    } catch (e) {
      text = null;
    }
    return text === null ? null : textToBytes(text);
  }

  function wake() {
    if (Module.portraitWake) Module.portraitWake();
  }

  // A zero-delay yield that setTimeout's clamping would slow down.
  const channel = new MessageChannel();
  const soonQueue = [];
  channel.port1.onmessage = function () {
    const callback = soonQueue.shift();
    if (callback) callback();
  };

  let audio = null;
  let beepEnd = 0;
  function beep() {
    try {
      if (audio === null) audio = new (window.AudioContext || window.webkitAudioContext)();
      const now = audio.currentTime;
      // A burst of bells must not pile up seconds of sound: half a second at most.
      if (beepEnd > now + 0.5) return;
      const start = Math.max(now, beepEnd);
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = 'square';
      oscillator.frequency.value = 880;
      gain.gain.value = 0.05;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(start + 0.1);
      beepEnd = start + 0.1;
    } catch (e) {
      // No sound: the bell is silent, as on a machine without audio.
    }
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function isFullScreen() {
    return document.fullscreenElement === stage;
  }
  function toggleFullScreen() {
    if (isFullScreen()) {
      if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
      document.exitFullscreen().catch(function () {});
      return;
    }
    if (!stage.requestFullscreen) return;
    stage.requestFullscreen().then(function () {
      // Escape stays the program's key in full screen where the browser allows it.
      if (navigator.keyboard && navigator.keyboard.lock) {
        navigator.keyboard.lock(['Escape']).catch(function () {});
      }
      canvas.focus();
    }).catch(function () {});
  }

  function ended() {
    stopBeating();
    state.ended = true;
    state.running = false;
    state.waiting = false;
    pad.hidden = true;
    if (restartWanted) {
      location.reload();
      return;
    }
    if (endedByHiding && document.visibilityState === 'visible') {
      location.reload();
      return;
    }
    endedBox.hidden = false;
  }

  // Each running tab says so in the shared storage every few seconds, so that another tab
  // started meanwhile does not greet the user again.
  const RUNNING = PREFIX + 'running:';
  const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let heartbeat = 0;
  function beat() {
    try {
      localStorage.setItem(RUNNING + tabId, String(Date.now()));
    } catch (e) {
      // No storage: no other tab can know of this one.
    }
  }
  function stopBeating() {
    clearInterval(heartbeat);
    try {
      localStorage.removeItem(RUNNING + tabId);
    } catch (e) {
      // Nothing was stored.
    }
  }
  function anotherRunning() {
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key === null || !key.startsWith(RUNNING) || key === RUNNING + tabId) continue;
        if (Date.now() - Number(localStorage.getItem(key)) < 6000) return true;
      }
    } catch (e) {
      return false;
    }
    return false;
  }

  window.Module = {
    arguments: ['--font-dir', '/fonts', '--lang', language],
    preRun: [function () {
      if (literal) Module.ENV.PORTRAIT_LITTERAL = '1';
      // The files of the last visit, where the program looks for them.
      for (const name of FILES) {
        const bytes = storedBytes(name);
        if (bytes !== null) Module.FS.writeFile(name, bytes);
      }
    }],
    onRuntimeInitialized: function () {
      state.running = true;
      state.startAt = performance.now();
      beat();
      heartbeat = setInterval(beat, 2000);
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    portraitWake: null,
    portraitPage: {
      testMode: testMode,
      show: function (rgba) {
        image.data.set(rgba);
        context.putImageData(image, 0, 0);
      },
      soon: function (callback) {
        soonQueue.push(callback);
        channel.port2.postMessage(0);
      },
      blocked: function (on) {
        if (on) {
          state.waits += 1;
          state.blockedAt = performance.now();
        }
        state.waiting = on;
      },
      beep: beep,
      title: function (text) { document.title = text; },
      // Synchronous, so that a closing tab still keeps what the end sequence writes.
      // 0 kept, 1 the storage is full, 2 it refuses (storage turned off, private mode).
      store: function (name, bytes) {
        try {
          localStorage.setItem(PREFIX + name, bytesToText(bytes));
          return 0;
        } catch (e) {
          return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2;
        }
      },
      // Read synchronously before each write of the gallery: another tab may have stored
      // pairs since this one read it.
      stored: storedBytes,
      anotherRunning: anotherRunning,
      fullScreen: toggleFullScreen,
      downloadPng: function (name) {
        canvas.toBlob(function (blob) { if (blob) download(blob, name); }, 'image/png');
      },
      readingText: function (on) { pad.hidden = !on; },
      ended: ended,
    },
  };

  // The page's own words in English; the HTML holds the French ones. Texts not in the table
  // stay as they are.
  const ENGLISH = {
    'L\'écran du programme : cliquez dessus puis utilisez le clavier':
      'The program\'s screen: click it, then use the keyboard',
    'Le programme est terminé.': 'The program has ended.',
    'Recommencer': 'Start again',
    'Pavé numérique': 'Digit pad',
    'Touches': 'Keys',
    'Entrée': 'Enter',
    'Maj': 'Shift',
    'Fin': 'End',
    'Échap': 'Esc',
    'Plein écran (Alt+Entrée)': 'Full screen (Alt+Enter)',
    'Télécharger INIT.TXT': 'Download INIT.TXT',
    'Télécharger PORTRAIT.QOR': 'Download PORTRAIT.QOR',
    'Charger INIT.TXT ou une galerie…': 'Load INIT.TXT or a gallery…',
    'nombre + 1, − 1': 'number + 1, − 1',
    'base ± un pas premier': 'base ± a prime stride',
    'nombre premier suivant, précédent': 'next, previous prime',
    'base à période unique suivante, précédente': 'next, previous single-period base',
    '10 ou 50 nombres premiers plus haut, plus bas': '10 or 50 primes up, down',
    'Alt+Maj+PgUp Alt+Maj+PgDn': 'Alt+Shift+PgUp Alt+Shift+PgDn',
    'pour Ctrl+PgUp Ctrl+PgDn (que le navigateur garde) : les nombres 16k + 8':
      'for Ctrl+PgUp Ctrl+PgDn (which the browser keeps): the numbers 16k + 8',
    'base inverse': 'the inverse base',
    'paire, nombre premier, base au hasard': 'a random pair, prime, base',
    'diaporama au hasard': 'random slide show',
    'le plan des résidus': 'the plan of the residues',
    'taper un nombre et une base': 'type a number and a base',
    'table des caractères, aide': 'character table, help',
    'la légende : chaque étiquette et chaque couleur, et les autres touches':
      'the legend: every label and colour, and the other keys',
    'Tab Maj+Tab': 'Tab Shift+Tab',
    'montrer la période suivante, précédente et ses chiffres':
      'show the next, previous period and its digits',
    'en montrant : le résidu − 1, + 1 ; la période entière':
      'while showing: the residue − 1, + 1; the whole period',
    'redessiner le portrait': 'draw the portrait again',
    'garder la paire sous F12': 'keep the pair under F12',
    'F1 … F12, Maj+F1 … Maj+F12': 'F1 … F12, Shift+F1 … Shift+F12',
    'rappeler une paire de la galerie': 'recall a pair of the gallery',
    'Ctrl+F1 … Ctrl+F12, Ctrl+Maj+F1 … Ctrl+Maj+F12': 'Ctrl+F1 … Ctrl+F12, Ctrl+Shift+F1 … Ctrl+Shift+F12',
    'ranger la paire sous Fk ou Maj+Fk (Ctrl+Maj pour Alt)': 'store the pair under Fk or Shift+Fk (Ctrl+Shift for Alt)',
    'télécharger l\'écran, portrait-N-B.png': 'download the screen, portrait-N-B.png',
    'quitter en gardant la paire': 'quit, keeping the pair',
  };
  function translatePage() {
    document.documentElement.lang = language;
    const switchButton = document.getElementById('language');
    switchButton.textContent = language === 'en' ? 'Français' : 'English';
    switchButton.lang = language === 'en' ? 'fr' : 'en';
    if (language !== 'en') return;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      const text = node.nodeValue.trim();
      if (Object.prototype.hasOwnProperty.call(ENGLISH, text)) {
        node.nodeValue = node.nodeValue.replace(text, ENGLISH[text]);
      }
    }
    for (const element of document.querySelectorAll('[aria-label]')) {
      const label = element.getAttribute('aria-label');
      if (Object.prototype.hasOwnProperty.call(ENGLISH, label)) element.setAttribute('aria-label', ENGLISH[label]);
    }
  }
  translatePage();

  // Keys: the program's translation decides, and says which browser shortcuts to drop.
  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
      (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
  }
  function cString(text) {
    const bytes = new TextEncoder().encode(text + '\0');
    const pointer = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, pointer);
    return pointer;
  }
  function sendKey(key, code, mods, repeat) {
    if (!state.running) return false;
    state.keyAt = performance.now();
    const keyPointer = cString(key);
    const codePointer = cString(code);
    const prevent = Module._portrait_key(keyPointer, codePointer, mods, repeat ? 1 : 0);
    Module._free(keyPointer);
    Module._free(codePointer);
    wake();
    return prevent !== 0;
  }
  // Some systems give PrintScreen to the page only as a key release.
  let printScreenDown = false;
  canvas.addEventListener('keydown', function (e) {
    if (!state.running) return;
    if (e.key === 'PrintScreen') printScreenDown = true;
    if (sendKey(e.key, e.code, modifiers(e), e.repeat)) e.preventDefault();
  });
  canvas.addEventListener('keyup', function (e) {
    if (e.key !== 'PrintScreen') return;
    if (!printScreenDown && state.running) sendKey(e.key, e.code, modifiers(e), false);
    printScreenDown = false;
  });
  // The mouse and a finger point at the residues of a portrait: pixels of the screen, never
  // keys. kind 0 a move, 1 a click or a tap. Also window.portraitPoint, for the page's own
  // controls.
  function point(kind, clientX, clientY) {
    if (!state.running) return;
    const rect = canvas.getBoundingClientRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const x = Math.floor((clientX - rect.left) * WIDTH / rect.width);
    const y = Math.floor((clientY - rect.top) * HEIGHT / rect.height);
    const inside = x >= 0 && y >= 0 && x < WIDTH && y < HEIGHT;
    Module._portrait_pointer(kind, inside ? x : -100, inside ? y : -100);
    wake();
  }
  window.portraitPoint = point;
  canvas.addEventListener('pointermove', function (e) {
    if (e.pointerType === 'mouse' || e.pointerType === 'pen') point(0, e.clientX, e.clientY);
  });
  canvas.addEventListener('pointerdown', function (e) {
    canvas.focus();
    if (e.button === 0) point(1, e.clientX, e.clientY);
  });

  // The touch row and the digit pad: a button is a key, with the modifiers toggled on.
  const held = { shift: false, ctrl: false, alt: false };
  function heldMods() {
    return (held.shift ? 1 : 0) | (held.ctrl ? 2 : 0) | (held.alt ? 4 : 0);
  }
  function releaseMods() {
    for (const name of Object.keys(held)) held[name] = false;
    for (const button of document.querySelectorAll('[data-mod]')) {
      button.setAttribute('aria-pressed', 'false');
    }
  }
  for (const button of document.querySelectorAll('[data-key], [data-mod]')) {
    // The screen keeps the keyboard's focus when a button is touched.
    button.addEventListener('pointerdown', function (e) { e.preventDefault(); });
    button.addEventListener('click', function () {
      const mod = button.dataset.mod;
      if (mod) {
        held[mod] = !held[mod];
        button.setAttribute('aria-pressed', held[mod] ? 'true' : 'false');
        return;
      }
      const mods = heldMods() | Number(button.dataset.mods || 0);
      releaseMods();
      sendKey(button.dataset.key, button.dataset.code || '', mods, false);
      canvas.focus();
    });
  }

  // The files: downloads of the stored bytes, uploads that start the program again.
  for (const button of document.querySelectorAll('[data-download]')) {
    button.addEventListener('click', function () {
      const name = button.dataset.download;
      const bytes = storedBytes(name);
      if (bytes === null) {
        status.textContent = language === 'en'
          ? 'No ' + name + ' yet: it is written when the program ends (Esc).'
          : 'Pas encore de fichier ' + name + ' : il est écrit à la fin du programme (Échap).';
        return;
      }
      status.textContent = '';
      download(new Blob([bytes], { type: 'application/octet-stream' }), name);
    });
  }
  const upload = document.getElementById('upload');
  upload.addEventListener('change', function () {
    const files = Array.from(upload.files || []);
    if (files.length === 0) return;
    Promise.all(files.map(function (file) {
      return file.arrayBuffer().then(function (buffer) { return [file.name, new Uint8Array(buffer)]; });
    })).then(function (read) {
      for (const [name, bytes] of read) {
        const target = name.toUpperCase() === 'INIT.TXT' ? 'INIT.TXT' : 'PORTRAIT.QOR';
        try {
          localStorage.setItem(PREFIX + target, bytesToText(bytes));
        } catch (e) {
          status.textContent = language === 'en'
            ? 'The browser refuses to keep ' + name + '.'
            : 'Le navigateur refuse de garder ' + name + '.';
          return;
        }
      }
      // The running program ends writing nothing, and starts again on the new files.
      restartWanted = true;
      if (state.running) {
        Module._portrait_break();
        wake();
      } else {
        location.reload();
      }
    });
  });

  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
  // The switch keeps its choice and starts the page again in the other language; the
  // closing page ends the program as a closed window does, keeping the pair.
  document.getElementById('language').addEventListener('click', function () {
    const other = language === 'en' ? 'fr' : 'en';
    try {
      if (!testMode) localStorage.setItem(LANGUAGE, other);
    } catch (e) {
      // Not kept: the switch still works for this visit.
    }
    const next = new URLSearchParams(location.search);
    if (testMode || next.has('lang')) next.set('lang', other);
    const query = next.toString().replace(/=(&|$)/g, '$1');
    if (('?' + query) === location.search || (query === '' && location.search === '')) {
      location.reload();
    } else {
      location.search = query;
    }
  });
  document.getElementById('restart').addEventListener('click', function () { location.reload(); });

  // A page that is hidden or closed ends as a closed window does: the pair is kept.
  function hide() {
    if (!state.running) return;
    endedByHiding = true;
    Module._portrait_close();
    wake();
  }
  window.addEventListener('pagehide', hide);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      hide();
    } else if (state.ended && endedByHiding && !restartWanted) {
      location.reload();
    }
  });

  // Square, crisp pixels: a whole factor of device pixels, below 1x only on small screens.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const full = isFullScreen();
    const width = full ? window.screen.width : document.documentElement.clientWidth - 16;
    const height = full ? window.screen.height : window.innerHeight - 16;
    const factor = Math.floor(Math.min(width * ratio / WIDTH, height * ratio / HEIGHT));
    let cssWidth;
    if (factor >= 1) {
      cssWidth = WIDTH * factor / ratio;
    } else {
      cssWidth = Math.max(1, Math.min(width, height * WIDTH / HEIGHT));
    }
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = (cssWidth * HEIGHT / WIDTH) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', function () { fit(); canvas.focus(); });
  fit();
  canvas.focus();

  const script = document.createElement('script');
  script.src = 'portrait.js';
  document.body.appendChild(script);
})();
