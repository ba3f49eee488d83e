// What the program says at each wait beside the canvas: the kind of wait, what the screen
// said through the channel, and the screen's texts. On a portrait the panel holds the pair's
// facts and an expansion, worded here; on every other screen that screen's own texts.
import { state } from './core.js';
import { language, tr } from './language.js';
import { follow } from './links.js';

const screenText = document.getElementById('screen-text');
const factsBox = document.getElementById('facts-box');
const facts = document.getElementById('facts');
const expansion = document.getElementById('expansion');
const lengths = document.getElementById('expansion-lengths');
const announcer = document.getElementById('announce');
const colourKey = document.getElementById('colour-key');
const colourKeyLabel = document.getElementById('colour-key-label');
const panelBox = document.getElementById('panel');
const more = document.getElementById('more');
const moreText = document.getElementById('more-text');

let lastSaid = null;
let said = {};
let lastTexts = null;
let pending = false;

// saidJson and texts are null when they are those of the last call.
export function screen(kind, saidJson, texts) {
  if (saidJson === null) saidJson = lastSaid;
  if (texts === null) texts = lastTexts;
  state.kind = kind;
  const saidChanged = saidJson !== lastSaid;
  if (saidChanged) {
    lastSaid = saidJson;
    said = JSON.parse(saidJson);
    pointedChanged('pointed' in said);
  }
  follow(kind, said);
  state.said = said;
  if (texts === lastTexts && !saidChanged) return;
  lastTexts = texts;
  // Written with the next picture of the page, out of the program's time.
  if (pending) return;
  pending = true;
  requestAnimationFrame(showPanel);
}

// The buttons whose keys do something only while a residue is pointed.
let pointedShown = null;
function pointedChanged(pointed) {
  // Most screens keep the state of the last: the buttons are touched only when it turns.
  if (pointed === pointedShown) return;
  pointedShown = pointed;
  for (const button of document.querySelectorAll('[data-pointed]')) button.disabled = !pointed;
}

function showPanel() {
  pending = false;
  const list = document.createDocumentFragment();
  for (const line of lastTexts.split('\n')) {
    if (line.trim() === '') continue;
    const item = document.createElement('li');
    item.textContent = line;
    list.appendChild(item);
  }
  screenText.replaceChildren(list);
  const portrait = factsScreen();
  factsBox.hidden = !portrait;
  screenText.hidden = portrait;
  if (portrait) showFacts();
  moreText.textContent = portrait ? tr('suite des faits', 'more facts below') : tr('suite du texte', 'more text below');
  moreBelow();
  announce();
}

// A box smaller than what it holds (the panel on a phone) says that more follows below, until
// its end is in view. The cue takes no room of its own, so showing it changes nothing else.
function moreBelow() {
  more.hidden = panelBox.scrollHeight - panelBox.clientHeight - panelBox.scrollTop < 4;
}
panelBox.addEventListener('scroll', moreBelow, { passive: true });
new ResizeObserver(moreBelow).observe(panelBox);
more.addEventListener('click', function () {
  const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
  panelBox.scrollBy({ top: panelBox.clientHeight - more.offsetHeight, behavior: still ? 'auto' : 'smooth' });
});

// The portrait and the plan tell their pair's facts; every other screen its own texts.
function factsScreen() {
  return (state.kind === 2 && typeof said.link === 'string') || said.plan === 1;
}

function plural(count, one, many) {
  return count + ' ' + (count === 1 ? one : many);
}
function percent(share) {
  return share.toLocaleString(language === 'en' ? 'en' : 'fr', { maximumFractionDigits: 2 }) + ' %';
}

// The plan's verdict on the single-period bases of a prime, in both languages.
const SYMMETRY = {
  symmetric: ['symétrique', 'symmetric'],
  antisymmetric: ['antisymétrique', 'antisymmetric'],
  both: ['antisymétrique et symétrique', 'antisymmetric and symmetric'],
  asymmetric: ['asymétrique', 'asymmetric'],
};

// The facts as labelled values, in the page's language.
function factLines(s) {
  const lines = [];
  const n = s.number;
  lines.push([tr('Nombre', 'Number'), s.prime ? tr(n + ', premier', n + ', prime') : n + ' = ' + s.factors]);
  if (s.prime) lines.push(['p − 1', (n - 1) + ' = ' + s.factors]);
  if ('seed' in s) lines.push([tr('Graine', 'Seed'), String(s.seed)]);
  lines.push([tr('Base', 'Base'), s.base + ' (Base=' + (s.base === 0 ? n + 'n' : s.base + '+' + n + 'n') + ')']);
  lines.push([tr('Base inverse', 'Inverse base'), s.inverse ? s.inverse + ' (BInv=' + s.inverse + '+' + n + 'n)' : tr('aucune', 'none')]);
  if ('periodic_residues' in s) {
    lines.push([tr('Restes sur une période', 'Remainders on a period'),
      s.periodic_residues + ' / ' + (n - 1) + ' = ' + percent(100 * s.periodic_residues / (n - 1)) + ' (TotPer)']);
  }
  if ('periods' in s) {
    lines.push([tr('Périodes', 'Periods'), s.periods > 0 ? String(s.periods)
      : tr('aucune : chaque développement se termine', 'none: every expansion ends')]);
  }
  if (s.expansion_period > 0) {
    lines.push([tr('Période de 1/' + n, 'Period of 1/' + n),
      tr(plural(s.expansion_period, 'chiffre', 'chiffres'), plural(s.expansion_period, 'digit', 'digits'))]);
  }
  if ('single_period_bases' in s) {
    lines.push([tr('Bases à période unique', 'Single-period bases'),
      s.single_period_bases + ' / ' + (n - 1) + ' = ' + percent(100 * s.single_period_bases / (n - 1))]);
  }
  if ('single_period' in s) {
    lines.push([tr('Période unique', 'Single period'), s.single_period ? tr('oui, ' + (n - 1) + ' chiffres', 'yes, ' + (n - 1) + ' digits')
      : tr('non', 'no')]);
  }
  if ('symmetry' in s) {
    lines.push([tr('Symétrie k → n − k', 'Symmetry k → n − k'), tr(...SYMMETRY[s.symmetry])]);
  }
  if ('census' in s) {
    lines.push([tr('Recensement', 'Census'), s.census === 'finished' ? tr('terminé', 'finished') : tr('interrompu', 'interrupted')]);
  }
  return lines;
}
// The pointed expansion, else that of 1/n, with its lengths.
function expansionOf(s) {
  const pointed = 'pointed' in s;
  const text = pointed ? s.pointed_expansion : s.expansion;
  if (typeof text !== 'string') return null;
  const period = pointed ? s.pointed_period : s.expansion_period;
  const preperiod = pointed ? s.pointed_preperiod : s.expansion_preperiod;
  return { text, lengths: period > 0
    ? tr('période ' + period + ', prépériode ' + preperiod, 'period ' + period + ', pre-period ' + preperiod)
    : tr('le développement se termine', 'the expansion ends') };
}

function showFacts() {
  const list = document.createDocumentFragment();
  for (const [label, value] of factLines(said)) {
    const term = document.createElement('dt');
    term.textContent = label;
    const description = document.createElement('dd');
    description.textContent = value;
    list.append(term, description);
  }
  facts.replaceChildren(list);
  const shown = expansionOf(said);
  expansion.textContent = shown ? shown.text : '';
  lengths.textContent = shown ? shown.lengths : '';
  showColourKey();
}

// The ladder's colours with the crossings they stand for, the last for that many or more.
function showColourKey() {
  const colours = typeof said.ladder === 'string' ? said.ladder.split(';') : [];
  // The plan draws no ladder: no key, and no heading over an empty one.
  colourKeyLabel.hidden = colours.length === 0;
  colourKey.replaceChildren(...colours.map(function (rgb, crossings) {
    const item = document.createElement('li');
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = '#' + rgb;
    item.dataset.rgb = rgb;
    item.append(swatch, String(crossings) + (crossings === colours.length - 1 ? '+' : ''));
    return item;
  }));
}

// The page's one live region. Briefly, and at most once a second however fast the screens
// come (the mouse, a slide show): on the portrait and the plan the pair and the expansion,
// on any other screen its texts with the console's prompts.
const GAP_MS = 1000;
let announcedAt = -1e9;
let announceTimer = null;
function announcement() {
  if (!factsScreen()) return lastTexts.split('\n').map((line) => line.trim()).filter((line) => line !== '').join('. ');
  const shown = expansionOf(said);
  const pair = tr('Nombre ' + said.number + ', base ' + said.base, 'Number ' + said.number + ', base ' + said.base);
  if (!shown) return pair;
  const text = shown.text.length > 60 ? shown.text.slice(0, 60) + '…' : shown.text;
  return pair + '. ' + text + ', ' + shown.lengths + '.';
}
function announce() {
  // A pending announcement says the latest screen when its time comes.
  if (announceTimer !== null) return;
  const now = performance.now();
  if (now - announcedAt >= GAP_MS) {
    announcedAt = now;
    announcer.textContent = announcement();
    return;
  }
  announceTimer = setTimeout(function () {
    announceTimer = null;
    announcedAt = performance.now();
    announcer.textContent = announcement();
  }, GAP_MS - (now - announcedAt));
}
