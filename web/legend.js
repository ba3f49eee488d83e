// The legend of the ? pages as text, readable on a phone: the program's own table in its
// language (Module._portrait_legend), opened from the explain group.
import { runtimeReady } from './core.js';

const button = document.getElementById('legend-button');
const section = document.getElementById('legend-text');
const rows = document.getElementById('legend-rows');

// "L É G E N D E   D U" as the screen spaces it: the words as words.
function unspaced(title) {
  return title.replace(/(?<=\S) (?=\S)/g, '').replace(/ {2,}/g, ' ').trim();
}

async function fill() {
  await runtimeReady;
  const table = JSON.parse(Module.UTF8ToString(Module._portrait_legend()));
  const out = document.createDocumentFragment();
  let list = null;
  for (const row of table) {
    if ('title' in row) {
      const heading = document.createElement('h3');
      heading.textContent = unspaced(row.title);
      out.appendChild(heading);
      list = null;
      continue;
    }
    if (list === null) {
      list = document.createElement('dl');
      out.appendChild(list);
    }
    const term = document.createElement('dt');
    term.textContent = row.label;
    const description = document.createElement('dd');
    description.textContent = row.text;
    list.append(term, description);
  }
  rows.replaceChildren(out);
}

button.addEventListener('click', async function () {
  const open = section.hidden;
  if (open && rows.childElementCount === 0) await fill();
  section.hidden = !open;
  button.setAttribute('aria-expanded', open ? 'true' : 'false');
  if (open) section.scrollIntoView({ block: 'start' });
});
