// The page's language: French or English, its own words and the program's screens. The
// HTML holds the French words; the English ones are below.
import { address, params, testMode } from './core.js';
import { PREFIX } from './storage.js';

// The switch's last choice, else the browser's on a first visit. A test starts in French
// unless it asks for English, whatever the browser says.
const LANGUAGE = PREFIX + 'lang';
function chosenLanguage() {
  const asked = params.get('lang');
  if (testMode) return asked === 'en' ? 'en' : 'fr';
  if (asked === 'en' || asked === 'fr') return asked;
  let kept = null;
  try {
    kept = localStorage.getItem(LANGUAGE);
  } catch (e) {
    kept = null;
  }
  if (kept === 'en' || kept === 'fr') return kept;
  const browser = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return browser.toLowerCase().startsWith('fr') ? 'fr' : 'en';
}
export const language = chosenLanguage();

// A line of the page in its language.
export function tr(french, english) {
  return language === 'en' ? english : french;
}

// Texts not in the table stay as they are.
const ENGLISH = {
  'L\'écran du programme : cliquez dessus puis utilisez le clavier':
    'The program\'s screen: click it, then use the keyboard',
  'Le programme est terminé.': 'The program has ended.',
  'Recommencer': 'Start again',
  'Pavé numérique': 'Digit pad',
  'Espace': 'Space',
  'Touches': 'Keys',
  'Entrée': 'Enter',
  'Maj': 'Shift',
  'Fin': 'End',
  'Échap': 'Esc',
  'Plein écran (Alt+Entrée)': 'Full screen (Alt+Enter)',
  'Télécharger INIT.TXT': 'Download INIT.TXT',
  'Télécharger PORTRAIT.QOR': 'Download PORTRAIT.QOR',
  'Charger INIT.TXT ou une galerie…': 'Load INIT.TXT or a gallery…',
  'nombre + 1, − 1': 'number + 1, − 1',
  'base ± un pas premier': 'base ± a prime stride',
  'nombre premier suivant, précédent': 'next, previous prime',
  'base à période unique suivante, précédente': 'next, previous single-period base',
  '10 ou 50 nombres premiers plus haut, plus bas': '10 or 50 primes up, down',
  'Alt+Maj+PgUp Alt+Maj+PgDn': 'Alt+Shift+PgUp Alt+Shift+PgDn',
  'pour Ctrl+PgUp Ctrl+PgDn (que le navigateur garde) : les nombres 16k + 8':
    'for Ctrl+PgUp Ctrl+PgDn (which the browser keeps): the numbers 16k + 8',
  'base inverse': 'the inverse base',
  'paire, nombre premier, base au hasard': 'a random pair, prime, base',
  'diaporama au hasard': 'random slide show',
  'le plan des résidus': 'the plan of the residues',
  'taper un nombre et une base': 'type a number and a base',
  'taper une fraction (1/7, 1/7 10) ou un développement (0,(142857)) : son portrait, pointé':
    'type a fraction (1/7, 1/7 10) or an expansion (0.(142857)): its portrait, pointed',
  'table des caractères, aide': 'character table, help',
  'la légende : chaque libellé, chaque couleur, et les autres touches':
    'the legend: every label, every colour, and the other keys',
  'Tab Maj+Tab': 'Tab Shift+Tab',
  'pointer la période suivante, précédente, ses chiffres dans un bandeau ; la souris ou un toucher pointe le résidu dessous':
    'point at the next, previous period, its digits in a strip; the mouse or a tap points at the residue under it',
  'en pointant : le résidu − 1, + 1 ; la période entière':
    'while pointing: the residue − 1, + 1; the whole period',
  'redessiner le portrait': 'draw the portrait again',
  'garder la paire sous F12': 'keep the pair under F12',
  'F1 … F12, Maj+F1 … Maj+F12': 'F1 … F12, Shift+F1 … Shift+F12',
  'rappeler une paire de la galerie': 'recall a pair of the gallery',
  'Ctrl+F1 … Ctrl+F12, Ctrl+Maj+F1 … Ctrl+Maj+F12': 'Ctrl+F1 … Ctrl+F12, Ctrl+Shift+F1 … Ctrl+Shift+F12',
  'ranger la paire sous Fk ou Maj+Fk (Ctrl+Maj pour Alt)': 'store the pair under Fk or Shift+Fk (Ctrl+Shift for Alt)',
  'télécharger l\'écran, portrait-N-B.png': 'download the screen, portrait-N-B.png',
  'quitter en gardant la paire': 'quit, keeping the pair',
  'Pour un nombre n et une base b, le portrait dessine chaque période des développements de k/n en base b comme un polygone sur le cercle des résidus de n, et dit de quoi la paire est faite.':
    'For a number n and a base b, the portrait draws each period of the expansions of k/n in base b as a polygon on the circle of the residues of n, and tells what the pair is made of.',
  'La légende des touches': 'The legend of the keys',
  'est sous l\'écran.': 'is below the screen.',
  'Le texte de l\'écran': 'The text of the screen',
  'Copier le lien': 'Copy the link',
  'Télécharger l\'INIT.TXT précédent': 'Download the previous INIT.TXT',
  'Télécharger la galerie précédente': 'Download the previous gallery',
  'Remplacer': 'Replace',
  'Annuler': 'Cancel',
  'Sur un écran tactile, toucher l\'écran vaut Entrée sur les pages qui attendent une touche et montre un résidu sur un portrait ; glisser d\'au moins 30 pixels vaut une flèche.':
    'On a touch screen, a tap is Enter on the pages that wait for a key and points at a residue on a portrait; a swipe of at least 30 pixels is an arrow.',
  'L\'adresse de la page finit par #N,B, la paire affichée : un lien ouvre sa paire.':
    'The page\'s address ends with #N,B, the pair on show: a link opens its pair.',
  'Un résidu pointé et tenu (un clic, un toucher, Tab, < >, /) s\'y ajoute, #N,B,R : un lien l\'ouvre pointé.':
    'A residue pointed and held (a click, a tap, Tab, < >, /) is added to it, #N,B,R: a link opens it pointed.',
  'enregistrer une animation, portrait-N-B.gif, téléchargée au second Ctrl+G': 'record an animation, portrait-N-B.gif, downloaded at the second Ctrl+G',
  'Marcher': 'Walk',
  'Expliquer': 'Explain',
  'Garder': 'Keep',
  'Galerie': 'Gallery',
  'Toutes les touches': 'All keys',
  'Légende en texte': 'Legend as text',
  'suite des faits': 'more facts below',
  'Croisements d\'un pixel': 'Crossings of a pixel',
  'La légende': 'The legend',
  'Période précédente': 'Previous period',
  'Période suivante': 'Next period',
  'n −, nombre − 1': 'n −, number − 1',
  'n +, nombre + 1': 'n +, number + 1',
  'b −, base − 1': 'b −, base − 1',
  'b +, base + 1': 'b +, base + 1',
  'p −, nombre premier précédent': 'p −, previous prime',
  'p +, nombre premier suivant': 'p +, next prime',
  'PgDn, 50 nombres premiers plus bas': 'PgDn, 50 primes down',
  'PgUp, 50 nombres premiers plus haut': 'PgUp, 50 primes up',
  'Plan, le plan des résidus': 'Plan, the plan of the residues',
  '<, résidu − 1': '<, residue − 1',
  '>, résidu + 1': '>, residue + 1',
  '=, la période entière': '=, the whole period',
  '?, la légende': '?, the legend',
  '/, montrer la fraction': '/, show the fraction',
  'Ins, garder la paire sous F12': 'Ins, keep the pair under F12',
  'Ctrl+S, télécharger l\'écran': 'Ctrl+S, download the screen',
  'Ctrl+G, enregistrer une animation': 'Ctrl+G, record an animation',
  'Portrait : les développements périodiques des fractions, dessinés sur le cercle des résidus':
    'Portrait: the periodic expansions of fractions, drawn on the circle of the residues',
};
export function translatePage() {
  document.documentElement.lang = language;
  const switchButton = document.getElementById('language');
  switchButton.textContent = language === 'en' ? 'Français' : 'English';
  switchButton.lang = language === 'en' ? 'fr' : 'en';
  if (language !== 'en') return;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const text = node.nodeValue.trim();
    if (Object.prototype.hasOwnProperty.call(ENGLISH, text)) {
      node.nodeValue = node.nodeValue.replace(text, ENGLISH[text]);
    }
  }
  const description = document.querySelector('meta[name="description"]');
  if (ENGLISH[description.content]) description.content = ENGLISH[description.content];
  for (const element of document.querySelectorAll('[aria-label]')) {
    const label = element.getAttribute('aria-label');
    if (Object.prototype.hasOwnProperty.call(ENGLISH, label)) element.setAttribute('aria-label', ENGLISH[label]);
  }
}

// The switch keeps its choice and starts the page again in the other language; the
// closing page ends the program as a closed window does, keeping the pair.
document.getElementById('language').addEventListener('click', function () {
  const other = language === 'en' ? 'fr' : 'en';
  try {
    if (!testMode) localStorage.setItem(LANGUAGE, other);
  } catch (e) {
    // Not kept: the switch still works for this visit.
  }
  address.flush();
  const next = new URLSearchParams(location.search);
  if (testMode || next.has('lang')) next.set('lang', other);
  const query = next.toString().replace(/=(&|$)/g, '$1');
  if (('?' + query) === location.search || (query === '' && location.search === '')) {
    location.reload();
  } else {
    location.search = query;
  }
});
