// What the page's modules share: the address's options, the canvas, the state the tests
// read, the status line, the way to wake the program, and the address and the title
// written out of the program's time.

export const WIDTH = 640;
export const HEIGHT = 480;

export const params = new URLSearchParams(location.search);
export const testMode = params.has('test');
// The literal routines instead of the fast paths, as PORTRAIT_LITTERAL=1 does natively:
// slow enough for a test to see a drawing grow.
export const literal = params.has('litteral');

export const canvas = document.getElementById('screen');
export const stage = document.getElementById('stage');
export const context = canvas.getContext('2d', { alpha: false });
export const pad = document.getElementById('pad');

// What the tests read: waits counts the waits in which the program sat with no key.
// keyAt and blockedAt (performance.now()) time a key's work up to the next wait. kind is
// what the screen waits for (0 its own keys, 1 any key, 2 a portrait), pair the portrait's
// [number, base, held residue or 0].
export const state = { waits: 0, waiting: false, ended: false, running: false, keyAt: 0, blockedAt: 0, startAt: 0,
  kind: 0, pair: null, recording: null };
window.portraitState = state;

// Set when the program must start again once it has ended: new files uploaded, or the
// page hidden and seen again.
export const restart = { wanted: false, byHiding: false };

// Resolved once the program's runtime is up: its exported calls can be made.
let runtimeUp = null;
export const runtimeReady = new Promise(function (resolve) { runtimeUp = resolve; });
export function runtimeStarted() {
  runtimeUp();
}

// Writes the browser makes dear, the address and the title (each about as costly as drawing
// a small portrait): made out of the program's time, and at most every WRITE_EVERY_MS, the
// last value given winning. The browser also stops a page that replaces its address too
// often, and a held key walks thirty pairs a second.
const WRITE_EVERY_MS = 100;
function deferredWrite(write) {
  let value = null;
  let timer = 0;
  let at = -Infinity;
  const writer = {
    set(next) {
      value = next;
      if (timer !== 0) return;
      timer = setTimeout(writer.flush, Math.max(0, at + WRITE_EVERY_MS - performance.now()));
    },
    // The last value given, written now: before any reload or navigation.
    flush() {
      if (timer === 0) return;
      writer.cancel();
      at = performance.now();
      write(value);
    },
    cancel() {
      if (timer === 0) return;
      clearTimeout(timer);
      timer = 0;
    },
    // The value given last and not written yet, else null.
    waiting() {
      return timer !== 0 ? value : null;
    },
  };
  return writer;
}
// Replaced, not pushed: the back button leaves the page, not the walk.
export const address = deferredWrite(function (hash) {
  if (location.hash !== hash) history.replaceState(history.state, '', hash);
});
export const title = deferredWrite(function (text) {
  if (document.title !== text) document.title = text;
});
// For the tests: whether the page still owes the browser a write.
state.writesPending = function () {
  return address.waiting() !== null || title.waiting() !== null;
};
window.addEventListener('pagehide', function () {
  address.flush();
  title.flush();
});

export function wake() {
  if (window.Module && Module.portraitWake) Module.portraitWake();
}

const status = document.getElementById('status');
export function say(text) {
  status.textContent = text;
}
const KEPT_STATUS = 'portrait:status';
// A status line that outlives a reload: said again at the next load of the page.
export function sayAfterReload(text) {
  try {
    sessionStorage.setItem(KEPT_STATUS, text);
  } catch (e) {
    // No session storage: the line is lost with the reload.
  }
}
try {
  const kept = sessionStorage.getItem(KEPT_STATUS);
  if (kept !== null) {
    sessionStorage.removeItem(KEPT_STATUS);
    say(kept);
  }
} catch (e) {
  // No session storage.
}

export function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
}
