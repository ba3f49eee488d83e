// The files: downloads of the stored bytes, uploads that start the program again on them.
// An upload is recognised by what it holds, never by its name; what the program would
// replace in it, its own readers say (Module._portrait_check_file).
import { download, restart, runtimeReady, say, sayAfterReload, state, wake } from './core.js';
import { tr } from './language.js';
import { forgetPair } from './links.js';
import { FILES, PREVIOUS_NAMES, bytesToText, hasPrevious, replaceStored, storedBytes, takePrevious } from './storage.js';

const DESCRIBED = { 'INIT.TXT': 'les réglages INIT.TXT', 'PORTRAIT.QOR': 'la galerie PORTRAIT.QOR' };
for (const button of document.querySelectorAll('[data-download]')) {
  button.addEventListener('click', function () {
    const name = button.dataset.download;
    const bytes = storedBytes(name);
    if (bytes === null) {
      say(tr('Pas encore de fichier ' + name + ' : il est écrit à la fin du programme (Échap).',
        'No ' + name + ' yet: it is written when the program ends (Esc).'));
      return;
    }
    download(new Blob([bytes], { type: 'application/octet-stream' }), name);
    say(tr('Téléchargé : ' + name + ' (' + bytes.length + ' octets).', 'Downloaded: ' + name + ' (' + bytes.length + ' bytes).'));
  });
}

// The content a file replaced, kept for one download.
function showPrevious() {
  for (const name of FILES) document.getElementById('previous-' + name).hidden = !hasPrevious(name);
}
for (const button of document.querySelectorAll('[data-previous]')) {
  button.addEventListener('click', function () {
    const name = button.dataset.previous;
    const bytes = takePrevious(name);
    showPrevious();
    if (bytes === null) {
      say(tr("L'ancien " + name + " n'est plus gardé.", 'The previous ' + name + ' is no longer kept.'));
      return;
    }
    download(new Blob([bytes], { type: 'application/octet-stream' }), PREVIOUS_NAMES[name]);
    say(tr('Téléchargé : ' + PREVIOUS_NAMES[name] + ", l'ancien " + name + ' ; il n\'est plus gardé.',
      'Downloaded: ' + PREVIOUS_NAMES[name] + ', the previous ' + name + '; it is no longer kept.'));
  });
}
showPrevious();

// Both of the program's readers take anything, so the page decides before them.
const INIT_CAPTIONS = ['Au démarrage on affiche le nombre:', 'En base:', 'Début aléatoire:',
  'Longueur aléatoire:', 'Couleurs :Palier1:', 'Couleurs :Palier2:', 'Couleurs :Palier3:'];
function plainLines(bytes, utf8) {
  const text = utf8 ? new TextDecoder('utf-8').decode(bytes) : bytesToText(bytes);
  return text.split('\n').map((line) => line.replace(/\r$/, ''));
}
function kindOf(bytes) {
  const latin = plainLines(bytes, false);
  const utf8 = plainLines(bytes, true);
  let labels = 0;
  for (let k = 0; k < 12; ++k) {
    if ((latin[5 * k] || '').trimEnd() === 'touche F' + (k + 1)) ++labels;
  }
  let captions = 0;
  INIT_CAPTIONS.forEach(function (caption, i) {
    if ((latin[2 * i] || '').trimEnd() === caption || (utf8[2 * i] || '').trimEnd() === caption) ++captions;
  });
  const gallery = labels >= 6;
  const settings = captions >= 4;
  if (gallery && settings) return { refused: tr('il a à la fois des lignes de galerie et des lignes de réglages', 'it has both the lines of a gallery and those of the settings') };
  if (gallery) return { name: 'PORTRAIT.QOR' };
  if (settings) return { name: 'INIT.TXT' };
  if (bytes.length === 0) return { refused: tr('il est vide', 'it is empty') };
  return { refused: tr("ce n'est ni une galerie (lignes « touche F1 » … « touche F12 ») ni un INIT.TXT (ses légendes)",
    'it is neither a gallery (lines "touche F1" … "touche F12") nor an INIT.TXT (its captions)') };
}

// The program's readers, asked about the bytes: what they would replace.
async function findingsOf(name, bytes) {
  await runtimeReady;
  const pointer = Module._malloc(Math.max(1, bytes.length));
  Module.HEAPU8.set(bytes, pointer);
  const text = Module.UTF8ToString(Module._portrait_check_file(pointer, bytes.length, name === 'PORTRAIT.QOR' ? 1 : 0));
  Module._free(pointer);
  return JSON.parse(text) || [];
}
function problemOf(found) {
  if ('key' in found) {
    const number = found.value === 'number';
    const key = (found.shift ? '<Shift>' : '') + 'F' + found.key;
    const text = JSON.stringify(found.text.trim());
    return tr('ligne ' + found.line + ' : ' + (number ? 'le nombre ' : 'la base ') +
      (found.missing ? 'manque' : text + ' sera remplacé' + (number ? '' : 'e')) + ' au hasard (touche ' + key + ')',
    'line ' + found.line + ': the ' + (number ? 'number ' : 'base ') +
      (found.missing ? 'is missing' : text + ' will be replaced') + ' at random (key ' + key + ')');
  }
  const line = tr('ligne ' + found.line + ' : ', 'line ' + found.line + ': ');
  switch (found.value) {
    case 'number': return line + tr('le nombre ' + found.read + ' sera remplacé par ' + found.replacement +
      ' et la base par ' + found.limit + ', sans message',
    'the number ' + found.read + ' will be replaced by ' + found.replacement + ' and the base by ' + found.limit + ', with no message');
    case 'base': return line + tr('la base ' + found.read + ' sera remplacée par son résidu ' + found.replacement + ', sans message',
      'the base ' + found.read + ' will be replaced by its residue ' + found.replacement + ', with no message');
    case 'start': return line + tr('la limite inférieure de l\'aléatoire, ' + found.read + ', sera remplacée par ' + found.replacement + ', avec un message',
      'the lower end of the random range, ' + found.read + ', will be replaced by ' + found.replacement + ', with a message');
    default: return line + tr('la longueur de l\'aléatoire, ' + found.read + ', sera remplacée par ' + found.replacement + ', avec un message',
      'the length of the random range, ' + found.read + ', will be replaced by ' + found.replacement + ', with a message');
  }
}

// The question before a stored file is replaced: resolves to true when the user says so.
const ask = document.getElementById('ask');
function confirmReplace(text, problems) {
  document.getElementById('ask-text').textContent = text;
  const list = document.getElementById('ask-problems');
  list.replaceChildren(...problems.slice(0, 12).map(function (problem) {
    const item = document.createElement('li');
    item.textContent = problem;
    return item;
  }));
  if (problems.length > 12) {
    const item = document.createElement('li');
    item.textContent = tr('… et ' + (problems.length - 12) + ' autres valeurs.', '… and ' + (problems.length - 12) + ' more values.');
    list.appendChild(item);
  }
  return new Promise(function (resolve) {
    ask.returnValue = '';
    ask.addEventListener('close', function () { resolve(ask.returnValue === 'yes'); }, { once: true });
    ask.showModal();
  });
}

const upload = document.getElementById('upload');
upload.addEventListener('change', async function () {
  const files = Array.from(upload.files || []);
  upload.value = '';
  if (files.length === 0) return;
  const said = [];
  let replaced = false;
  for (const file of files) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const kind = kindOf(bytes);
    if (kind.refused) {
      said.push(tr(file.name + ' refusé : ' + kind.refused + '. Rien n\'est changé.', file.name + ' refused: ' + kind.refused + '. Nothing is changed.'));
      continue;
    }
    const target = kind.name;
    const stored = storedBytes(target);
    const problems = (await findingsOf(target, bytes)).map(problemOf);
    if (stored !== null || problems.length > 0) {
      const settingsFile = target === 'INIT.TXT';
      let question = tr('« ' + file.name + ' » est ' + (settingsFile ? 'un fichier de réglages' : 'une galerie') + '.',
        '"' + file.name + '" is ' + (settingsFile ? 'a settings file' : 'a gallery') + '.');
      if (stored !== null) {
        question += tr(' Il remplacera ' + DESCRIBED[target] + ' gardé' + (settingsFile ? 's' : 'e') +
          ' dans ce navigateur ; l\'ancien contenu restera téléchargeable une fois.',
        ' It will replace ' + (settingsFile ? 'the settings INIT.TXT' : 'the gallery PORTRAIT.QOR') +
          ' kept in this browser; the old content can be downloaded once.');
      }
      if (problems.length > 0 && settingsFile) {
        question += tr(' Le programme le lira en remplaçant ces valeurs :', ' The program will read it replacing these values:');
      } else if (problems.length > 0) {
        question += tr(' Le programme le lira avec une page d\'erreur par valeur qu\'il remplace :',
          ' The program will read it with an error page for each value it replaces at random:');
      }
      if (!await confirmReplace(question, problems)) {
        said.push(tr(file.name + ' : annulé, rien n\'est changé.', file.name + ': cancelled, nothing is changed.'));
        continue;
      }
    }
    if (!replaceStored(target, bytes, stored)) {
      said.push(tr('Le navigateur refuse de garder ' + file.name + '.', 'The browser refuses to keep ' + file.name + '.'));
      continue;
    }
    replaced = true;
    said.push(tr(file.name + ' chargé comme ' + target + (stored !== null ? ' (l\'ancien reste téléchargeable une fois)' : '') + '.',
      file.name + ' loaded as ' + target + (stored !== null ? ' (the previous one can be downloaded once)' : '') + '.'));
  }
  showPrevious();
  say(said.join(' '));
  if (!replaced) return;
  // The running program ends writing nothing, and starts again on the new files.
  sayAfterReload(said.join(' ') + tr(' Le programme a recommencé sur ' + (files.length > 1 ? 'ces fichiers.' : 'ce fichier.'),
    ' The program started again on ' + (files.length > 1 ? 'these files.' : 'this file.')));
  restart.wanted = true;
  forgetPair();
  if (state.running) {
    Module._portrait_break();
    wake();
  } else {
    location.reload();
  }
});
