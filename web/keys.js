// Keys: the keyboard's on the canvas, and the buttons of the touch row and the digit pad.
// The program's translation decides, and says which browser shortcuts to drop.
import { canvas, pad, state, wake } from './core.js';

function modifiers(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
    (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
}
// A string in the program's memory, for a call that takes a const char*; freed by the caller.
// A key's name is nearly always ASCII: written straight, the encoder only for the others.
const encoder = new TextEncoder();
export function cString(text) {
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

// Pasted text goes to the line being typed (the question of /), whole: the key queue would
// not hold it.
document.addEventListener('paste', function (e) {
  if (!state.running || !state.reading) return;
  const text = (e.clipboardData || window.clipboardData).getData('text');
  e.preventDefault();
  const bytes = encoder.encode(text);
  const at = Module._malloc(bytes.length + 1);
  if (!at) return;
  Module.HEAPU8.set(bytes, at);
  Module._portrait_paste(at, bytes.length);
  Module._free(at);
  wake();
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
// The key a button stands for, in the form of aria-keyshortcuts: Control+S, Shift+Tab, Alt+ArrowUp.
const SHORTCUT_NAMES = { ' ': 'Space', 'Escape': 'Escape', '+': 'Plus' };
function shortcutOf(button) {
  const mods = Number(button.dataset.mods || 0);
  const key = button.dataset.key;
  const name = SHORTCUT_NAMES[key] || (key.length === 1 ? key.toUpperCase() : key);
  return (mods & 2 ? 'Control+' : '') + (mods & 4 ? 'Alt+' : '') + (mods & 1 ? 'Shift+' : '') + name;
}

// The modifiers toggled on the row with the button's own.
function buttonMods(button) {
  return heldMods() | Number(button.dataset.mods || 0);
}
function press(button) {
  const mods = buttonMods(button);
  releaseMods();
  sendKey(button.dataset.key, button.dataset.code || '', mods, false);
}

// A walk button held down repeats as a held key does, and stops at once when released.
const HOLD_DELAY_MS = 400;
const HOLD_EVERY_MS = 60;
let holding = null;
function stopHolding() {
  if (holding === null) return;
  clearTimeout(holding.timer);
  clearInterval(holding.every);
  holding = null;
}
function startHolding(button) {
  stopHolding();
  const mods = buttonMods(button);
  const hold = { button, timer: 0, every: 0 };
  hold.timer = setTimeout(function () {
    hold.every = setInterval(function () {
      sendKey(button.dataset.key, button.dataset.code || '', mods, true);
    }, HOLD_EVERY_MS);
  }, HOLD_DELAY_MS);
  holding = hold;
}
for (const type of ['pointerup', 'pointercancel', 'blur']) window.addEventListener(type, stopHolding);

for (const button of document.querySelectorAll('[data-key], [data-mod]')) {
  if (button.dataset.key && !button.hasAttribute('aria-keyshortcuts')) {
    button.setAttribute('aria-keyshortcuts', shortcutOf(button));
  }
  // The pointer pressed a held button: its key went at once, the click must not send it again.
  let sentByPointer = false;
  // The screen keeps the keyboard's focus when a button is touched.
  button.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    if (!('hold' in button.dataset) || e.button !== 0 || button.disabled) return;
    sentByPointer = true;
    startHolding(button);
    press(button);
  });
  button.addEventListener('pointerleave', function () {
    if (holding && holding.button === button) stopHolding();
  });
  button.addEventListener('click', function () {
    const mod = button.dataset.mod;
    if (mod) {
      held[mod] = !held[mod];
      button.setAttribute('aria-pressed', held[mod] ? 'true' : 'false');
      return;
    }
    if (sentByPointer) {
      sentByPointer = false;
    } else {
      press(button);
    }
    canvas.focus();
  });
}

// Keys typed one a wait, for a text longer than the key queue holds: each goes when the
// program has taken the one before. A key that needs the program to be reading a line (the
// digit pad shown) stops the text when it is not.
const typing = [];
function typeKeys(keys) {
  typing.push(...keys);
  nextTyped();
}
export function typingLeft() {
  return typing.length;
}
// Called at each wait, out of the program's call.
export function nextTyped() {
  if (typing.length === 0 || !state.waiting) return;
  const next = typing.shift();
  if (next.reading && pad.hidden) {
    typing.length = 0;
    return;
  }
  sendKey(next.key, next.code || '', 0, false);
}

// The fraction field: its text goes as the / key, the text and Enter, so that the canvas
// shows what the key shows.
const fraction = document.getElementById('fraction');
const fractionText = document.getElementById('fraction-text');
fraction.addEventListener('submit', function (e) {
  e.preventDefault();
  const text = fractionText.value.trim();
  if (text === '' || !state.running) return;
  typeKeys([{ key: '/', code: 'Slash' }, ...Array.from(text, (c) => ({ key: c, reading: true })),
    { key: 'Enter', code: 'Enter', reading: true }]);
  canvas.focus();
});
