// Keys: the keyboard's on the canvas, and the buttons of the touch row and the digit pad.
// The program's translation decides, and says which browser shortcuts to drop.
import { canvas, state, wake } from './core.js';

function modifiers(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
    (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
}
// A string in the program's memory, for a call that takes a const char*; freed by the caller.
export function cString(text) {
  const bytes = new TextEncoder().encode(text + '\0');
  const pointer = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, pointer);
  return pointer;
}
// A keydown: KeyboardEvent's key and code, modifiers 1 Shift, 2 Ctrl, 4 Alt, 8 AltGraph,
// 16 Meta. True when the browser's own meaning of the key is to be dropped.
export function sendKey(key, code, mods, repeat) {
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

// The touch row and the digit pad: a button is a key, with the modifiers toggled on.
const held = { shift: false, ctrl: false, alt: false };
export function heldMods() {
  return (held.shift ? 1 : 0) | (held.ctrl ? 2 : 0) | (held.alt ? 4 : 0);
}
export function releaseMods() {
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
