// The program's two files in the browser's local storage, the copies an upload replaced,
// and the tabs that run on them: each tab merges through the program (Module.portraitPage's
// store and stored), which reads another tab's bytes before each write.

export const PREFIX = 'portrait:';
export const FILES = ['INIT.TXT', 'PORTRAIT.QOR'];

// Bytes kept as a string of char codes 0..255: the same bytes the desktop program writes.
export function bytesToText(bytes) {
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

function item(key) {
  try {
    return localStorage.getItem(key);
  } catch (e) {
    return null;
  }
}

export function storedBytes(name) {
  const text = item(PREFIX + name);
  return text === null ? null : textToBytes(text);
}
// Synchronous, so that a closing tab still keeps what the end sequence writes.
// 0 kept, 1 the storage is full, 2 it refuses (storage turned off, private mode).
export function store(name, bytes) {
  try {
    localStorage.setItem(PREFIX + name, bytesToText(bytes));
    return 0;
  } catch (e) {
    return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2;
  }
}

// The content a file replaced, kept for one download.
export const PREVIOUS_NAMES = { 'INIT.TXT': 'INIT-precedent.TXT', 'PORTRAIT.QOR': 'PORTRAIT-precedent.QOR' };
function previousKey(name) {
  return PREFIX + 'previous:' + name;
}
export function hasPrevious(name) {
  return item(previousKey(name)) !== null;
}
// The previous content, forgotten as it is taken; null when none is kept.
export function takePrevious(name) {
  let text = null;
  try {
    text = localStorage.getItem(previousKey(name));
    localStorage.removeItem(previousKey(name));
  } catch (e) {
    text = null;
  }
  return text === null ? null : textToBytes(text);
}
// Keeps bytes as the file name, and the content they replace (stored, read before the user
// was asked) for one download. False when the browser refuses.
export function replaceStored(name, bytes, stored) {
  try {
    if (stored !== null) localStorage.setItem(previousKey(name), bytesToText(stored));
    localStorage.setItem(PREFIX + name, bytesToText(bytes));
  } catch (e) {
    return false;
  }
  return true;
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
export function startBeating() {
  beat();
  heartbeat = setInterval(beat, 2000);
}
export function stopBeating() {
  clearInterval(heartbeat);
  try {
    localStorage.removeItem(RUNNING + tabId);
  } catch (e) {
    // Nothing was stored.
  }
}
export function anotherRunning() {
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
