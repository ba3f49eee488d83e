// The page around the program: the canvas, and Module.portraitPage, the page's side of the
// program's calls (platform/backends/web/web_page.cpp). The program itself is portrait.js /
// portrait.wasm; each concern of the page is a module of its own:
//   core.js      what the modules share: the canvas, the state the tests read, the status,
//                the address and the title written out of the program's time
//   language.js  French or English, the page's own words
//   storage.js   the two files in local storage, the copies an upload replaced, the tabs
//   uploads.js   downloads and uploads, checked by the program's own readers
//   keys.js      the keyboard and the buttons
//   pointer.js   the mouse, taps and swipes
//   recorder.js  Ctrl+G's animation, its words in the title
//   links.js     the address's pair, the copy-link button
//   panel.js     what the program says beside the canvas
//   legend.js    the legend of the ? pages as text
import { HEIGHT, WIDTH, canvas, context, download, address, literal, pad, params, restart, runtimeStarted, say, stage, state, testMode, wake } from './core.js';
import { language, tr, translatePage } from './language.js';
import { FILES, anotherRunning, startBeating, stopBeating, store, storedBytes } from './storage.js';
import { nextTyped, typingLeft } from './keys.js';
import './pointer.js';
import { offerFrame, record, setTitle, stopRecording } from './recorder.js';
import { askForPair } from './links.js';
import { screen } from './panel.js';
import './uploads.js';
import './legend.js';

translatePage();

let typingPending = 0;
let shownImage = null;
let shownAt = 0;
const endedBox = document.getElementById('ended');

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
  // The pair kept, in the address before any reload.
  address.flush();
  stopRecording();
  stopBeating();
  state.ended = true;
  state.running = false;
  state.waiting = false;
  pad.hidden = true;
  if (restart.wanted) {
    location.reload();
    return;
  }
  if (restart.byHiding && document.visibilityState === 'visible') {
    location.reload();
    return;
  }
  endedBox.hidden = false;
}

// The program's picture, of which only the rectangle from (left, top) to (right, bottom)
// changed: straight from its memory, no copy (the image is made again when the memory
// grows), and only that rectangle put: a whole picture costs the browser about as much as
// drawing a small portrait.
function imageAt(buffer, offset) {
  shownImage = new ImageData(new Uint8ClampedArray(buffer, offset, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
  shownAt = offset;
}
function show(rgba, left, top, right, bottom) {
  if (shownImage === null || shownImage.data.buffer !== rgba.buffer || shownAt !== rgba.byteOffset) {
    imageAt(rgba.buffer, rgba.byteOffset);
  }
  context.putImageData(shownImage, 0, 0, left, top, right - left, bottom - top);
  if (state.recording) offerFrame(rgba);
}
// A canvas the browser dropped (memory pressure) comes back blank: the last picture again,
// from the program's memory as it is now.
canvas.addEventListener('contextrestored', function () {
  if (shownImage === null) return;
  if (shownImage.data.buffer !== Module.HEAPU8.buffer) imageAt(Module.HEAPU8.buffer, shownAt);
  context.putImageData(shownImage, 0, 0);
});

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
    runtimeStarted();
    // A link starts on its pair, after the first-start pages of a first visit.
    askForPair(location.hash, true);
    startBeating();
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
        if (typingPending === 0 && typingLeft() > 0) typingPending = setTimeout(function () { typingPending = 0; nextTyped(); }, 0);
      }
      state.waiting = on;
    },
    beep: beep,
    title: setTitle,
    store: store,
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

document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
document.getElementById('restart').addEventListener('click', function () { location.reload(); });

// A page that is hidden or closed ends as a closed window does: the pair is kept.
function hide() {
  if (!state.running) return;
  restart.byHiding = true;
  Module._portrait_close();
  wake();
}
window.addEventListener('pagehide', hide);
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') {
    hide();
  } else if (state.ended && restart.byHiding && !restart.wanted) {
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
    // The heading above stays in view with the whole canvas.
    const heading = document.getElementById('intro').getBoundingClientRect().height + 8;
    const width = full ? window.screen.width : document.documentElement.clientWidth - 16;
    const height = full ? window.screen.height : window.innerHeight - 16 - heading;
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
