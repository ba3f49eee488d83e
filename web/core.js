// What the page's modules share: the address's options, the canvas, the state the tests
// read, the status line, and the way to wake the program.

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
// what the screen waits for (0 its own keys, 1 any key, 2 a portrait), pair the portrait's.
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
