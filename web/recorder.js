// Ctrl+G: the screens shown, changed ones, at most 10 a second, into an animated GIF
// downloaded when the recording ends; the title says that it records.
import { HEIGHT, WIDTH, context, download, say, state, title } from './core.js';
import { tr } from './language.js';

const FRAME_GAP_MS = 100;
let programTitle = document.title;
function showTitle() {
  title.set(programTitle + (state.recording ? tr(' - enregistrement GIF ', ' - recording GIF ') + state.recording.name : ''));
}
// The program's own title, to which the recording adds its words.
export function setTitle(text) {
  programTitle = text;
  showTitle();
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
// Each screen the page shows, while a recording runs.
export function offerFrame(rgba) {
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
export function stopRecording() {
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
// The program's Ctrl+G.
export function record(name) {
  if (state.recording) stopRecording(); else startRecording(name);
}
