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
  let shownImage = null;
  let shownAt = 0;
  const endedBox = document.getElementById('ended');
  const pad = document.getElementById('pad');
  const status = document.getElementById('status');
  const screenText = document.getElementById('screen-text');

  // What the tests read: waits counts the waits in which the program sat with no key.
  // keyAt and blockedAt (performance.now()) time a key's work up to the next wait. kind is
  // what the screen waits for (0 its own keys, 1 any key, 2 a portrait), pair the portrait's.
  const state = { waits: 0, waiting: false, ended: false, running: false, keyAt: 0, blockedAt: 0, startAt: 0,
    kind: 0, pair: null, recording: null };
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

  // A line of the page in its language.
  function tr(french, english) {
    return language === 'en' ? english : french;
  }
  function say(text) {
    status.textContent = text;
  }
  // A status line that outlives a reload: said again at the next load of the page.
  function sayAfterReload(text) {
    try {
      sessionStorage.setItem(PREFIX + 'status', text);
    } catch (e) {
      // No session storage: the line is lost with the reload.
    }
  }
  try {
    const kept = sessionStorage.getItem(PREFIX + 'status');
    if (kept !== null) {
      sessionStorage.removeItem(PREFIX + 'status');
      say(kept);
    }
  } catch (e) {
    // No session storage.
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

  // The address's fragment, #N,B or #N,B,R: every pair the keys can reach, and the residue
  // pointed (0 when there is none).
  function pairOf(hash) {
    const match = /^#([0-9]{1,4}),([0-9]{1,4})(?:,([0-9]{1,4}))?$/.exec(hash);
    if (!match) return null;
    const n = Number(match[1]);
    const b = Number(match[2]);
    const r = match[3] === undefined ? 0 : Number(match[3]);
    return n >= 2 && n <= 5550 && b <= 5549 && r <= 5549 ? [n, b, r] : null;
  }
  function addressOf(number, base, residue) {
    return '#' + number + ',' + base + (residue > 0 ? ',' + residue : '');
  }
  function linkProblem(hash) {
    return tr("L'adresse " + hash + ' ne désigne pas une paire (#N,B ou #N,B,R avec 2 ≤ N ≤ 5550 et 0 ≤ B, R ≤ 5549) : elle est ignorée.',
      'The address ' + hash + ' names no pair (#N,B or #N,B,R with 2 ≤ N ≤ 5550 and 0 ≤ B, R ≤ 5549): it is ignored.');
  }
  // A fragment that is not a pair, or a link inside the page, is left alone.
  function askForPair(hash, atStart) {
    if (hash === '' || hash === '#') return;
    const pair = pairOf(hash);
    if (pair === null) {
      if (!document.getElementById(hash.slice(1))) say(linkProblem(hash));
      return;
    }
    if (!atStart && state.pair && state.pair[0] === pair[0] && state.pair[1] === pair[1] &&
        (state.pair[2] || 0) === pair[2]) return;
    Module._portrait_goto(pair[0], pair[1], pair[2]);
    if (!atStart) wake();
  }
  window.addEventListener('hashchange', function () {
    if (state.running) askForPair(location.hash, false);
  });

  // What the program says at each wait: the kind of wait, the portrait's pair, the texts.
  let lastTexts = null;
  function screen(kind, number, base, texts, residue) {
    state.kind = kind;
    if (kind === 2) {
      state.pair = [number, base, residue || 0];
      const hash = addressOf(number, base, residue || 0);
      // Replaced, not pushed: the back button leaves the page, not the walk.
      if (location.hash !== hash) history.replaceState(history.state, '', hash);
    }
    if (texts === lastTexts) return;
    lastTexts = texts;
    // Written with the next picture of the page, out of the program's time.
    if (textsPending) return;
    textsPending = true;
    requestAnimationFrame(showTexts);
  }
  let textsPending = false;
  function showTexts() {
    textsPending = false;
    const list = document.createDocumentFragment();
    for (const line of lastTexts.split('\n')) {
      if (line.trim() === '') continue;
      const item = document.createElement('li');
      item.textContent = line;
      list.appendChild(item);
    }
    screenText.replaceChildren(list);
  }

  // The program's picture, of which only the rows top to bottom - 1 changed: straight from
  // its memory, no copy (the image is made again when the memory grows), and only those rows
  // put: a whole picture costs the browser about as much as drawing a small portrait.
  function show(rgba, top, bottom) {
    if (shownImage === null || shownImage.data.buffer !== rgba.buffer || shownAt !== rgba.byteOffset) {
      shownImage = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
      shownAt = rgba.byteOffset;
    }
    const first = top === undefined ? 0 : top;
    const last = bottom === undefined ? HEIGHT : bottom;
    context.putImageData(shownImage, 0, 0, 0, first, WIDTH, last - first);
    if (state.recording) offerFrame(rgba);
  }
  // A canvas the browser dropped (memory pressure) comes back blank: the last picture again,
  // from the program's memory as it is now.
  canvas.addEventListener('contextrestored', function () {
    if (shownImage === null) return;
    if (shownImage.data.buffer !== Module.HEAPU8.buffer) {
      shownImage = new ImageData(new Uint8ClampedArray(Module.HEAPU8.buffer, shownAt, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
    }
    context.putImageData(shownImage, 0, 0);
  });

  // Ctrl+G: the screens shown, changed ones, at most 10 a second, into an animated GIF
  // downloaded when the recording ends.
  const FRAME_GAP_MS = 100;
  let programTitle = document.title;
  function showTitle() {
    const title = programTitle + (state.recording ? ' - enregistrement GIF ' + state.recording.name : '');
    // A title set again costs the browser as much as a new one.
    if (document.title !== title) document.title = title;
  }
  function frameOf(rgba) {
    const pixels = new Uint32Array(rgba.buffer, rgba.byteOffset, WIDTH * HEIGHT);
    const index = new Uint8Array(WIDTH * HEIGHT);
    const colours = new Map();
    const palette = [];
    for (let i = 0; i < pixels.length; ++i) {
      const colour = pixels[i];
      let k = colours.get(colour);
      if (k === undefined) {
        k = palette.length;
        colours.set(colour, k);
        palette.push([colour & 0xff, (colour >>> 8) & 0xff, (colour >>> 16) & 0xff]);
      }
      index[i] = k;
    }
    while (palette.length < 16) palette.push([0, 0, 0]);
    return { index, palette, key: palette.map((c) => c.join(',')).join(';') };
  }
  function sameFrame(a, b) {
    if (a.key !== b.key) return false;
    for (let i = 0; i < a.index.length; ++i) if (a.index[i] !== b.index[i]) return false;
    return true;
  }
  function takeFrame() {
    const r = state.recording;
    if (!r || !r.latest) return;
    const now = performance.now();
    if (now - r.takenAt < FRAME_GAP_MS) {
      if (r.timer === null) {
        r.timer = setTimeout(function () { r.timer = null; takeFrame(); }, FRAME_GAP_MS - (now - r.takenAt));
      }
      return;
    }
    const frame = frameOf(r.latest);
    r.latest = null;
    if (r.pending && sameFrame(r.pending, frame)) return;
    if (r.pending) {
      r.encoder.writeFrame(r.pending.index, WIDTH, HEIGHT,
        { palette: r.pending.palette, delay: Math.round(now - r.pendingAt), repeat: 0 });
      ++r.frames;
    }
    r.pending = frame;
    r.pendingAt = now;
    r.takenAt = now;
  }
  function offerFrame(rgba) {
    const r = state.recording;
    if (!r) return;
    r.latest = rgba.slice();
    takeFrame();
  }
  function startRecording(name) {
    if (!window.gifenc) {
      say(tr("L'enregistrement GIF n'est pas disponible : gifenc.js manque.", 'No GIF recording: gifenc.js is missing.'));
      return;
    }
    state.recording = { name, encoder: window.gifenc.GIFEncoder(), pending: null, pendingAt: 0,
      takenAt: -1e9, latest: null, timer: null, frames: 0 };
    const shown = context.getImageData(0, 0, WIDTH, HEIGHT).data;
    offerFrame(new Uint8Array(shown.buffer));
    say(tr('Enregistrement de ' + name + ' : Ctrl+G l\'arrête et le télécharge.', 'Recording ' + name + ': Ctrl+G stops and downloads it.'));
    showTitle();
  }
  function stopRecording() {
    const r = state.recording;
    if (!r) return;
    if (r.timer !== null) clearTimeout(r.timer);
    if (r.latest) {
      r.takenAt = -1e9;
      takeFrame();
    }
    if (r.pending) {
      // The last screen stays 2 s, as on the desktop.
      r.encoder.writeFrame(r.pending.index, WIDTH, HEIGHT, { palette: r.pending.palette, delay: 2000, repeat: 0 });
      ++r.frames;
    }
    state.recording = null;
    r.encoder.finish();
    download(new Blob([r.encoder.bytes()], { type: 'image/gif' }), r.name);
    say(tr('Animation téléchargée : ' + r.name + ' (' + r.frames + ' image' + (r.frames > 1 ? 's' : '') + ').',
      'Animation downloaded: ' + r.name + ' (' + r.frames + ' frame' + (r.frames > 1 ? 's' : '') + ').'));
    showTitle();
  }
  function record(name) {
    if (state.recording) stopRecording(); else startRecording(name);
  }

  function ended() {
    stopRecording();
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
      // A link starts on its pair, after the first-start pages of a first visit.
      askForPair(location.hash, true);
      beat();
      heartbeat = setInterval(beat, 2000);
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    portraitWake: null,
    portraitPage: {
      testMode: testMode,
      show: show,
      screen: screen,
      record: record,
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
      title: function (text) {
        programTitle = text;
        showTitle();
      },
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
        canvas.toBlob(function (blob) {
          if (!blob) {
            say(tr("L'écran n'a pas pu être téléchargé.", 'The screen could not be downloaded.'));
            return;
          }
          download(blob, name);
          say(tr('Écran téléchargé : ' + name + '.', 'Screen downloaded: ' + name + '.'));
        }, 'image/png');
      },
      readingText: function (on) { pad.hidden = !on; state.reading = on; },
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
    'Espace': 'Space',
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
    'taper une fraction (1/7, 1/7 10) ou un développement (0,(142857)) : son portrait, pointé':
      'type a fraction (1/7, 1/7 10) or an expansion (0.(142857)): its portrait, pointed',
    'table des caractères, aide': 'character table, help',
    'la légende : chaque libellé, chaque couleur, et les autres touches':
      'the legend: every label, every colour, and the other keys',
    'Tab Maj+Tab': 'Tab Shift+Tab',
    'pointer la période suivante, précédente, ses chiffres dans un bandeau ; la souris ou un toucher pointe le résidu dessous':
      'point at the next, previous period, its digits in a strip; the mouse or a tap points at the residue under it',
    'en pointant : le résidu − 1, + 1 ; la période entière':
      'while pointing: the residue − 1, + 1; the whole period',
    'redessiner le portrait': 'draw the portrait again',
    'garder la paire sous F12': 'keep the pair under F12',
    'F1 … F12, Maj+F1 … Maj+F12': 'F1 … F12, Shift+F1 … Shift+F12',
    'rappeler une paire de la galerie': 'recall a pair of the gallery',
    'Ctrl+F1 … Ctrl+F12, Ctrl+Maj+F1 … Ctrl+Maj+F12': 'Ctrl+F1 … Ctrl+F12, Ctrl+Shift+F1 … Ctrl+Shift+F12',
    'ranger la paire sous Fk ou Maj+Fk (Ctrl+Maj pour Alt)': 'store the pair under Fk or Shift+Fk (Ctrl+Shift for Alt)',
    'télécharger l\'écran, portrait-N-B.png': 'download the screen, portrait-N-B.png',
    'quitter en gardant la paire': 'quit, keeping the pair',
    'Pour un nombre n et une base b, le portrait dessine chaque période des développements de k/n en base b comme un polygone sur le cercle des résidus de n, et dit de quoi la paire est faite.':
      'For a number n and a base b, the portrait draws each period of the expansions of k/n in base b as a polygon on the circle of the residues of n, and tells what the pair is made of.',
    'La légende des touches': 'The legend of the keys',
    'est sous l\'écran.': 'is below the screen.',
    'Le texte de l\'écran': 'The text of the screen',
    'Copier le lien': 'Copy the link',
    'Télécharger l\'INIT.TXT précédent': 'Download the previous INIT.TXT',
    'Télécharger la galerie précédente': 'Download the previous gallery',
    'Remplacer': 'Replace',
    'Annuler': 'Cancel',
    'Sur un écran tactile, toucher l\'écran vaut Entrée sur les pages qui attendent une touche et montre un résidu sur un portrait ; glisser d\'au moins 30 pixels vaut une flèche.':
      'On a touch screen, a tap is Enter on the pages that wait for a key and points at a residue on a portrait; a swipe of at least 30 pixels is an arrow.',
    'L\'adresse de la page finit par #N,B, la paire affichée : un lien ouvre sa paire.':
      'The page\'s address ends with #N,B, the pair on show: a link opens its pair.',
    'Un résidu pointé et tenu (un clic, un toucher, Tab, < >, /) s\'y ajoute, #N,B,R : un lien l\'ouvre pointé.':
      'A residue pointed and held (a click, a tap, Tab, < >, /) is added to it, #N,B,R: a link opens it pointed.',
    'enregistrer une animation, portrait-N-B.gif, téléchargée au second Ctrl+G': 'record an animation, portrait-N-B.gif, downloaded at the second Ctrl+G',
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
  // A key's name is nearly always ASCII: written straight, the encoder only for the others.
  const encoder = new TextEncoder();
  function cString(text) {
    const ascii = /^[\x01-\x7f]*$/.test(text);
    const bytes = ascii ? null : encoder.encode(text);
    const length = ascii ? text.length : bytes.length;
    const pointer = Module._malloc(length + 1);
    const heap = Module.HEAPU8;
    if (ascii) {
      for (let i = 0; i < length; ++i) heap[pointer + i] = text.charCodeAt(i);
    } else {
      heap.set(bytes, pointer);
    }
    heap[pointer + length] = 0;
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
  function point(kind, clientX, clientY, tap) {
    if (!state.running) return;
    const rect = canvas.getBoundingClientRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const x = Math.floor((clientX - rect.left) * WIDTH / rect.width);
    const y = Math.floor((clientY - rect.top) * HEIGHT / rect.height);
    const inside = x >= 0 && y >= 0 && x < WIDTH && y < HEIGHT;
    if (tap && inside) {
      Module._portrait_tap(x, y, tapReach(rect.width));
    } else {
      Module._portrait_pointer(kind, inside ? x : -100, inside ? y : -100);
    }
    wake();
  }
  // A finger picks within 12 CSS pixels of a point, in screen pixels: the same reach at any
  // device pixel ratio, since the canvas's CSS width already counts CSS pixels.
  const TAP_REACH_CSS_PX = 12;
  function tapReach(cssWidth) {
    return Math.ceil(TAP_REACH_CSS_PX * WIDTH / cssWidth);
  }
  window.portraitTapReach = tapReach;
  window.portraitPoint = point;
  canvas.addEventListener('pointermove', function (e) {
    if (e.pointerType === 'mouse' || e.pointerType === 'pen') point(0, e.clientX, e.clientY);
  });
  canvas.addEventListener('pointerdown', function (e) {
    canvas.focus();
    // A finger points when it lifts without a swipe (below).
    if (e.button === 0 && e.pointerType !== 'touch') point(1, e.clientX, e.clientY);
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
  const DESCRIBED = { 'INIT.TXT': 'les réglages INIT.TXT', 'PORTRAIT.QOR': 'la galerie PORTRAIT.QOR' };
  for (const button of document.querySelectorAll('[data-download]')) {
    button.addEventListener('click', function () {
      const name = button.dataset.download;
      const bytes = storedBytes(name);
      if (bytes === null) {
        say(language === 'en'
          ? 'No ' + name + ' yet: it is written when the program ends (Esc).'
          : 'Pas encore de fichier ' + name + ' : il est écrit à la fin du programme (Échap).');
        return;
      }
      download(new Blob([bytes], { type: 'application/octet-stream' }), name);
      say(tr('Téléchargé : ' + name + ' (' + bytes.length + ' octets).', 'Downloaded: ' + name + ' (' + bytes.length + ' bytes).'));
    });
  }

  // The content a file replaced, kept for one download.
  const PREVIOUS_NAMES = { 'INIT.TXT': 'INIT-precedent.TXT', 'PORTRAIT.QOR': 'PORTRAIT-precedent.QOR' };
  function previousKey(name) {
    return PREFIX + 'previous:' + name;
  }
  function showPrevious() {
    for (const name of FILES) {
      let kept = null;
      try {
        kept = localStorage.getItem(previousKey(name));
      } catch (e) {
        kept = null;
      }
      document.getElementById('previous-' + name).hidden = kept === null;
    }
  }
  for (const button of document.querySelectorAll('[data-previous]')) {
    button.addEventListener('click', function () {
      const name = button.dataset.previous;
      let text = null;
      try {
        text = localStorage.getItem(previousKey(name));
        localStorage.removeItem(previousKey(name));
      } catch (e) {
        text = null;
      }
      showPrevious();
      if (text === null) {
        say(tr("L'ancien " + name + " n'est plus gardé.", 'The previous ' + name + ' is no longer kept.'));
        return;
      }
      download(new Blob([textToBytes(text)], { type: 'application/octet-stream' }), PREVIOUS_NAMES[name]);
      say(tr('Téléchargé : ' + PREVIOUS_NAMES[name] + ", l'ancien " + name + ' ; il n\'est plus gardé.',
        'Downloaded: ' + PREVIOUS_NAMES[name] + ', the previous ' + name + '; it is no longer kept.'));
    });
  }
  showPrevious();

  // An upload is recognised by what it holds, never by its name: both of the program's
  // readers take anything, so the page decides before them.
  const INIT_CAPTIONS = ['Au démarrage on affiche le nombre:', 'En base:', 'Début aléatoire:',
    'Longueur aléatoire:', 'Couleurs :Palier1:', 'Couleurs :Palier2:', 'Couleurs :Palier3:'];
  function plainLines(bytes, utf8) {
    const text = utf8 ? new TextDecoder('utf-8').decode(bytes) : bytesToText(bytes);
    return text.split('\n').map((line) => line.replace(/\r$/, ''));
  }
  function kindOf(bytes) {
    const latin = plainLines(bytes, false);
    const utf8 = plainLines(bytes, true);
    let labels = 0;
    for (let k = 0; k < 12; ++k) {
      if ((latin[5 * k] || '').trimEnd() === 'touche F' + (k + 1)) ++labels;
    }
    let captions = 0;
    INIT_CAPTIONS.forEach(function (caption, i) {
      if ((latin[2 * i] || '').trimEnd() === caption || (utf8[2 * i] || '').trimEnd() === caption) ++captions;
    });
    const gallery = labels >= 6;
    const settings = captions >= 4;
    if (gallery && settings) return { refused: tr('il a à la fois des lignes de galerie et des lignes de réglages', 'it has both the lines of a gallery and those of the settings') };
    if (gallery) return { name: 'PORTRAIT.QOR' };
    if (settings) return { name: 'INIT.TXT' };
    if (bytes.length === 0) return { refused: tr('il est vide', 'it is empty') };
    return { refused: tr("ce n'est ni une galerie (lignes « touche F1 » … « touche F12 ») ni un INIT.TXT (ses légendes)",
      'it is neither a gallery (lines "touche F1" … "touche F12") nor an INIT.TXT (its captions)') };
  }

  // The lines as the program reads them: at most 79 characters at a time, CR LF or LF, and
  // nothing once the end of the file is reached.
  function programLines(bytes, count) {
    const lines = [];
    let pos = 0;
    let end = false;
    for (let i = 0; i < count; ++i) {
      let text = '';
      let n = 0;
      while (!end && n < 79) {
        if (pos >= bytes.length) {
          end = true;
          break;
        }
        let c = bytes[pos++];
        if (c === 13) {
          if (pos >= bytes.length) end = true; else if (bytes[pos] === 10) { ++pos; c = 10; }
        }
        ++n;
        if (c === 10) break;
        text += String.fromCharCode(c);
      }
      lines.push(end ? null : text);
    }
    return lines;
  }
  function valueOf(line) {
    const match = /^[ \t\n\v\f\r]*([+-]?)([0-9]+)/.exec(line);
    if (!match) return { value: 0, zero: false };
    const value = Number(match[1] + match[2]);
    return { value: Math.max(-2147483648, Math.min(2147483647, value)), zero: match[2][0] === '0' };
  }
  // What the program would replace: it reads such a file with an error page per value.
  function problemsOf(name, bytes) {
    const problems = [];
    if (name === 'PORTRAIT.QOR') {
      const lines = programLines(bytes, 60);
      for (let k = 0; k < 12; ++k) {
        for (let j = 1; j <= 4; ++j) {
          const line = lines[5 * k + j];
          const read = line === null ? { value: 0, zero: false } : valueOf(line);
          const number = j % 2 === 1;
          const ok = line !== null && (number ? read.value >= 2 && read.value <= 5550
            : (read.value === 0 ? read.zero : read.value > 0 && read.value <= 5549));
          if (!ok) {
            problems.push('ligne ' + (5 * k + j + 1) + ' : ' + (number ? 'le nombre ' : 'la base ') +
              (line === null ? 'manque' : JSON.stringify(line.trim()) + ' sera remplacé' + (number ? '' : 'e')) +
              ' au hasard (touche ' + (j > 2 ? '<Shift>' : '') + 'F' + (k + 1) + ')');
          }
        }
      }
    } else {
      const lines = programLines(bytes, 14).map((line) => (line === null ? 0 : valueOf(line).value));
      const number = lines[1];
      const base = lines[3];
      let start = lines[5];
      if (number < 2 || number > 5550) problems.push('ligne 2 : le nombre ' + number + ' sera remplacé par 1013');
      else if (base < 0 || base > 5549) problems.push('ligne 4 : la base ' + base + ' sera ramenée entre 0 et ' + (number - 1));
      if (start < 2) {
        problems.push('ligne 6 : la limite inférieure de l\'aléatoire, ' + start + ', sera remplacée par 2');
        start = 2;
      }
      if (start + lines[7] > 5500) {
        problems.push('ligne 8 : la longueur de l\'aléatoire, ' + lines[7] + ', sera remplacée par ' + (5500 - start));
      }
    }
    return problems;
  }

  // The question before a stored file is replaced: resolves to true when the user says so.
  const ask = document.getElementById('ask');
  function confirmReplace(text, problems) {
    document.getElementById('ask-text').textContent = text;
    const list = document.getElementById('ask-problems');
    list.replaceChildren(...problems.slice(0, 12).map(function (problem) {
      const item = document.createElement('li');
      item.textContent = problem;
      return item;
    }));
    if (problems.length > 12) {
      const item = document.createElement('li');
      item.textContent = '… et ' + (problems.length - 12) + ' autres valeurs.';
      list.appendChild(item);
    }
    return new Promise(function (resolve) {
      ask.returnValue = '';
      ask.addEventListener('close', function () { resolve(ask.returnValue === 'yes'); }, { once: true });
      ask.showModal();
    });
  }

  const upload = document.getElementById('upload');
  upload.addEventListener('change', async function () {
    const files = Array.from(upload.files || []);
    upload.value = '';
    if (files.length === 0) return;
    const said = [];
    let replaced = false;
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const kind = kindOf(bytes);
      if (kind.refused) {
        said.push(tr(file.name + ' refusé : ' + kind.refused + '. Rien n\'est changé.', file.name + ' refused: ' + kind.refused + '. Nothing is changed.'));
        continue;
      }
      const target = kind.name;
      const stored = storedBytes(target);
      const problems = problemsOf(target, bytes);
      if (stored !== null || problems.length > 0) {
        const settingsFile = target === 'INIT.TXT';
        let question = tr('« ' + file.name + ' » est ' + (settingsFile ? 'un fichier de réglages' : 'une galerie') + '.',
          '"' + file.name + '" is ' + (settingsFile ? 'a settings file' : 'a gallery') + '.');
        if (stored !== null) {
          question += tr(' Il remplacera ' + DESCRIBED[target] + ' gardé' + (settingsFile ? 's' : 'e') +
            ' dans ce navigateur ; l\'ancien contenu restera téléchargeable une fois.',
          ' It will replace ' + (settingsFile ? 'the settings INIT.TXT' : 'the gallery PORTRAIT.QOR') +
            ' kept in this browser; the old content can be downloaded once.');
        }
        if (problems.length > 0) {
          question += tr(' Le programme le lira avec une page d\'erreur par valeur qu\'il remplace :',
            ' The program will read it with an error page for each value it replaces:');
        }
        if (!await confirmReplace(question, problems)) {
          said.push(tr(file.name + ' : annulé, rien n\'est changé.', file.name + ': cancelled, nothing is changed.'));
          continue;
        }
      }
      try {
        if (stored !== null) localStorage.setItem(previousKey(target), bytesToText(stored));
        localStorage.setItem(PREFIX + target, bytesToText(bytes));
      } catch (e) {
        said.push(tr('Le navigateur refuse de garder ' + file.name + '.', 'The browser refuses to keep ' + file.name + '.'));
        continue;
      }
      replaced = true;
      said.push(tr(file.name + ' chargé comme ' + target + (stored !== null ? ' (l\'ancien reste téléchargeable une fois)' : '') + '.',
        file.name + ' loaded as ' + target + (stored !== null ? ' (the previous one can be downloaded once)' : '') + '.'));
    }
    showPrevious();
    say(said.join(' '));
    if (!replaced) return;
    // The running program ends writing nothing, and starts again on the new files.
    sayAfterReload(said.join(' ') + tr(' Le programme a recommencé sur ' + (files.length > 1 ? 'ces fichiers.' : 'ce fichier.'),
      ' The program started again on ' + (files.length > 1 ? 'these files.' : 'this file.')));
    restartWanted = true;
    // The new files' pair, not the one of the address.
    history.replaceState(history.state, '', location.pathname + location.search);
    if (state.running) {
      Module._portrait_break();
      wake();
    } else {
      location.reload();
    }
  });

  // The link of the pair on show.
  document.getElementById('copy-link').addEventListener('click', function () {
    const link = location.href;
    const done = function () { say(tr('Lien copié : ', 'Link copied: ') + link); };
    const shown = function () { say(tr('Le lien : ', 'The link: ') + link); };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(done, shown);
    } else {
      shown();
    }
  });
  document.getElementById('to-legend').addEventListener('click', function (e) {
    // Not in the address: the fragment is the pair's.
    e.preventDefault();
    document.getElementById('help').scrollIntoView();
  });

  // A touch screen: a swipe is an arrow; a tap is Enter on the pages that wait for any key,
  // and points at a residue on a portrait.
  const SWIPE_PX = 30;
  let touchStart = null;
  canvas.addEventListener('pointerdown', function (e) {
    if (e.pointerType !== 'touch') return;
    touchStart = { x: e.clientX, y: e.clientY, id: e.pointerId };
  });
  canvas.addEventListener('pointercancel', function () { touchStart = null; });
  canvas.addEventListener('pointerup', function (e) {
    if (touchStart === null || e.pointerId !== touchStart.id) return;
    const start = touchStart;
    const dx = e.clientX - start.x;
    const dy = e.clientY - start.y;
    touchStart = null;
    if (Math.max(Math.abs(dx), Math.abs(dy)) >= SWIPE_PX) {
      const key = Math.abs(dx) >= Math.abs(dy) ? (dx < 0 ? 'ArrowLeft' : 'ArrowRight') : (dy < 0 ? 'ArrowUp' : 'ArrowDown');
      sendKey(key, key, heldMods(), false);
      releaseMods();
    } else if (state.kind === 1 && pad.hidden) {
      sendKey('Enter', 'Enter', 0, false);
    } else {
      point(1, start.x, start.y, true);
    }
  });

  // Pasted text goes to the line being typed (the question of /), whole: the key queue would
  // not hold it.
  function paste(e) {
    if (!state.running || !state.reading) return;
    const text = (e.clipboardData || window.clipboardData).getData('text');
    e.preventDefault();
    const bytes = new TextEncoder().encode(text);
    const at = Module._malloc(bytes.length + 1);
    if (!at) return;
    Module.HEAPU8.set(bytes, at);
    Module._portrait_paste(at, bytes.length);
    Module._free(at);
    wake();
  }
  document.addEventListener('paste', paste);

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
  // A touch screen gives the canvas its whole width (upright) or height (lying), whatever
  // the device pixels, the keys below or beside it.
  const coarse = window.matchMedia('(pointer: coarse)');
  // A reload keeps the canvas in view rather than the browser's remembered scroll.
  history.scrollRestoration = 'manual';
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const full = isFullScreen();
    const phone = coarse.matches && !full;
    const upright = window.innerWidth <= window.innerHeight;
    document.body.classList.toggle('phone', phone);
    document.body.classList.toggle('upright', phone && upright);
    document.body.classList.toggle('lying', phone && !upright);
    let cssWidth;
    if (phone) {
      const width = document.documentElement.clientWidth;
      const height = window.innerHeight;
      cssWidth = upright ? width : Math.min(width, height * WIDTH / HEIGHT);
    } else {
      const width = full ? window.screen.width : document.documentElement.clientWidth - 16;
      const height = full ? window.screen.height : window.innerHeight - 16;
      const factor = Math.floor(Math.min(width * ratio / WIDTH, height * ratio / HEIGHT));
      if (factor >= 1) {
        cssWidth = WIDTH * factor / ratio;
      } else {
        cssWidth = Math.max(1, Math.min(width, height * WIDTH / HEIGHT));
      }
    }
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = (cssWidth * HEIGHT / WIDTH) + 'px';
  }
  coarse.addEventListener('change', fit);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', function () { fit(); canvas.focus(); });
  fit();
  // The phone's classes change the page's height, and the viewport with it: fit again once
  // the browser has laid the page out.
  requestAnimationFrame(fit);
  canvas.focus();

  // Offline and installable: a worker keeps the site's files. Not in the test mode unless a
  // test asks (?test&worker), so that the tests never run an older build.
  if ('serviceWorker' in navigator && window.isSecureContext && (!testMode || params.has('worker'))) {
    const hadWorker = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('portrait: no offline copy: ' + (e && e.message));
    });
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (hadWorker) say(tr('Une nouvelle version est installée : elle servira au prochain chargement de la page.', 'A new version is installed: it serves from the next load of the page.'));
    });
  }

  const script = document.createElement('script');
  script.src = 'portrait.js';
  document.body.appendChild(script);
})();
