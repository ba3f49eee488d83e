// Links: the address's fragment names the pair on show (#N,B, or #N,B,R with a held residue),
// a link opens its pair, an address edited by hand moves to it; the copy-link button.
import { address, restart, say, state, wake } from './core.js';
import { cString } from './keys.js';
import { tr } from './language.js';

// Every pair the keys can reach, and the residue pointed (0 when there is none).
function pairOf(hash) {
  const match = /^#([0-9]{1,4}),([0-9]{1,4})(?:,([0-9]{1,4}))?$/.exec(hash);
  if (!match) return null;
  const n = Number(match[1]);
  const b = Number(match[2]);
  const r = match[3] === undefined ? 0 : Number(match[3]);
  return n >= 2 && n <= 5550 && b <= 5549 && r <= 5549 ? [n, b, r] : null;
}
function linkProblem(hash) {
  return tr("L'adresse " + hash + ' ne désigne pas une paire (#N,B ou #N,B,R avec 2 ≤ N ≤ 5550 et 0 ≤ B, R ≤ 5549) : elle est ignorée.',
    'The address ' + hash + ' names no pair (#N,B or #N,B,R with 2 ≤ N ≤ 5550 and 0 ≤ B, R ≤ 5549): it is ignored.');
}
// The fragment, as the program's request: it takes it when its main loop next waits, or at
// the start. A fragment that is not a pair, or a link inside the page, is left alone.
export function askForPair(hash, atStart) {
  if (hash === '' || hash === '#') return;
  const pair = pairOf(hash);
  if (pair === null) {
    if (!document.getElementById(hash.slice(1))) say(linkProblem(hash));
    return;
  }
  if (!atStart && state.pair && state.pair[0] === pair[0] && state.pair[1] === pair[1] &&
      (state.pair[2] || 0) === pair[2]) return;
  const text = cString((pair[2] > 0 ? pair : pair.slice(0, 2)).join(','));
  Module._portrait_request(text);
  Module._free(text);
  if (!atStart) wake();
}
window.addEventListener('hashchange', function () {
  // The address edited by hand wins over one the program gave that is not written yet.
  address.cancel();
  if (state.running) askForPair(location.hash, false);
});


// At each wait of a portrait, the address the program gives for it.
// The pair the program keeps as it ends comes before the screen's.
export function follow(kind, said) {
  // New files uploaded: their pair, not the address's.
  if (restart.wanted) return;
  const kept = typeof said.kept_link === 'string';
  if (!kept && (kind !== 2 || typeof said.link !== 'string')) return;
  if (!kept) state.pair = [said.number, said.base, said.held || 0];
  const hash = '#' + (kept ? said.kept_link : said.link);
  const given = address.waiting();
  if (hash !== (given !== null ? given : location.hash)) address.set(hash);
}

// The new files' pair, not the one of the address.
export function forgetPair() {
  address.cancel();
  history.replaceState(history.state, '', location.pathname + location.search);
}

document.getElementById('copy-link').addEventListener('click', function () {
  address.flush();
  const link = location.href;
  const done = function () { say(tr('Lien copié : ', 'Link copied: ') + link); };
  const shown = function () { say(tr('Le lien : ', 'The link: ') + link); };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(link).then(done, shown);
  } else {
    shown();
  }
});
document.getElementById('to-legend').addEventListener('click', function (e) {
  // Not in the address: the fragment is the pair's.
  e.preventDefault();
  document.getElementById('help').scrollIntoView();
});
