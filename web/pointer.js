// The mouse and a finger on the canvas. On a portrait they point at residues: pixels of the
// screen, never keys. On a touch screen a swipe is an arrow, and a tap is Enter on the pages
// that wait for any key.
import { HEIGHT, WIDTH, canvas, pad, state, wake } from './core.js';
import { heldMods, releaseMods, sendKey } from './keys.js';

// kind 0 a move, 1 a click or a tap, at a place of the page; a tap reaches further than the
// mouse.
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
canvas.addEventListener('pointermove', function (e) {
  if (e.pointerType === 'mouse' || e.pointerType === 'pen') point(0, e.clientX, e.clientY);
});
canvas.addEventListener('pointerdown', function (e) {
  canvas.focus();
  // A finger points when it lifts without a swipe (below).
  if (e.button === 0 && e.pointerType !== 'touch') point(1, e.clientX, e.clientY);
});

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
