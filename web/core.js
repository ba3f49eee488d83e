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

// The address is written out of the program's time, and at most every ADDRESS_EVERY_MS: the
// browser stops a page that replaces its address too often (a held key walks thirty pairs a
// second), and a replacement costs about as much as drawing a small portrait.
const ADDRESS_EVERY_MS = 100;
let wantedHash = '';
let addressTimer = 0;
let addressAt = -Infinity;
state.addressPending = false;
export function setAddress(hash) {
  wantedHash = hash;
  if (addressTimer !== 0) return;
  state.addressPending = true;
  addressTimer = setTimeout(writeAddress, Math.max(0, addressAt + ADDRESS_EVERY_MS - performance.now()));
}
function writeAddress() {
  addressTimer = 0;
  state.addressPending = false;
  addressAt = performance.now();
  // Replaced, not pushed: the back button leaves the page, not the walk.
  if (location.hash !== wantedHash) history.replaceState(history.state, '', wantedHash);
}
export function cancelAddress() {
  if (addressTimer === 0) return;
  clearTimeout(addressTimer);
  addressTimer = 0;
  state.addressPending = false;
}
// The address the program gave last, written or not.
export function addressGiven() {
  return addressTimer !== 0 ? wantedHash : location.hash;
}
// The address as the program last gave it, written now: before any reload or navigation.
export function flushAddress() {
  if (addressTimer === 0) return;
  clearTimeout(addressTimer);
  writeAddress();
}
window.addEventListener('pagehide', flushAddress);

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
