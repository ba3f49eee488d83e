// What the program says at each wait beside the canvas: the kind of wait, what the screen
// said through the channel (the portrait's pair and link), and the screen's texts.
import { state } from './core.js';
import { follow } from './links.js';

const screenText = document.getElementById('screen-text');

let lastSaid = null;
let said = {};
let lastTexts = null;
let textsPending = false;

export function screen(kind, saidJson, texts) {
  state.kind = kind;
  if (saidJson !== lastSaid) {
    lastSaid = saidJson;
    said = JSON.parse(saidJson);
  }
  follow(kind, said);
  if (texts === lastTexts) return;
  lastTexts = texts;
  // Written with the next picture of the page, out of the program's time.
  if (textsPending) return;
  textsPending = true;
  requestAnimationFrame(showTexts);
}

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
