// The page in headless Chromium, keys pressed as a user presses them, in test mode: after
// each sequence the canvas holds exactly the pixels of the headless program after the same
// keys (its last --shot).
//
//   node page_test.mjs --site build-web/site --portrait build/portrait
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const site = path.resolve(option('--site', 'build-web/site'));
const portrait = path.resolve(option('--portrait', 'build/portrait'));
const chromiumPath = option('--chromium', '/usr/bin/chromium');
const only = option('--only', '');

// Each sequence is one or more runs of the program on the same files: a reload of the page,
// a new headless run in the same folder. Keys are the headless script's words.
const SEQUENCES = [
  { name: 'start', runs: [[]] },
  { name: 'walk', runs: [['Enter', 'Enter', 'Enter', 'Right', 'Up', 'Alt+Up', 'Ctrl+Right', 'Alt+Right', '+']] },
  { name: 'plan', runs: [['Enter', 'Enter', 'Enter', 'End', 'Right', 'Alt+Up']] },
  { name: 'edit mode', runs: [['Enter', 'Enter', 'Enter', '.', '1', '0', '1', '3', 'Enter']], pad: true },
  { name: 'gallery store and recall after a reload',
    runs: [['Enter', 'Enter', 'Enter', 'Right', 'Right', 'Ins'], ['Up', 'Up', 'F12']] },
  { name: 'slide show interrupted', runs: [['Enter', 'Enter', 'Enter', 'e', 'Space']] },
  { name: 'the pair kept by the end sequence of a reload', runs: [['Enter', 'Enter', 'Enter', 'Right', 'Up'], []] },
  // Pointing: the pointer's words are the page's mouse and finger at a pixel of the screen
  // (tap: is the headless click:).
  { name: 'pointing with Tab', runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'Tab', 'Tab', 'Shift+Tab', '>']] },
  { name: 'pointing with the mouse', runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'mouse:558,240']] },
  { name: 'the mouse held by a click, then moved on', runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'click:319,479', 'mouse:10,10']] },
  { name: 'the mouse leaving the points ends the pointing', runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'mouse:558,240', 'mouse:10,10']] },
  { name: 'pointing with a tap', runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'tap:80,240']], options: { hasTouch: true } },
  { name: 'the legend', runs: [['Enter', 'Enter', 'Enter', '?', 'PgDn']] },
  // In English (?test&lang=en against --lang en).
  { name: 'in English: the first start, the help and a portrait', lang: 'en',
    runs: [['Enter', 'Enter', 'Enter', 'Right']] },
  { name: 'in English: the plan and the save dialog', lang: 'en',
    runs: [['Enter', 'Enter', 'Enter', 'End', 'Right', 'Enter', 'Ctrl+F2']] },
  { name: 'in English: a pointed period and the legend', lang: 'en',
    runs: [['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'Tab', '?']] },
];
const STORE = ['Enter', 'Enter', 'Enter', 'Right', 'Right', 'Ins'];

// The script's words as Playwright's key names.
const NAMES = { Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
  Ins: 'Insert', Del: 'Delete', PgUp: 'PageUp', PgDn: 'PageDown', Space: ' ' };
function playwrightKey(word) {
  const parts = word.length > 1 ? word.split('+') : [word];
  const key = parts.pop();
  return [...parts.map((m) => (m === 'Ctrl' ? 'Control' : m)), NAMES[key] || key].join('+');
}

function mimeType(file) {
  return { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json' }[path.extname(file)] ||
    'application/octet-stream';
}
// The server can go away: every request then fails, as with no network. With `sent` it is a
// plain static server (no Cache-Control, the file's time as Last-Modified, 304 to a request
// that has it), which lets the browser keep a file as long as it likes, and counts the bodies
// it sends of each file.
let serverDown = false;
function serve(root, sent = null) {
  const server = http.createServer((request, response) => {
    if (serverDown) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    if (sent) {
      const modified = fs.statSync(file).mtime;
      modified.setMilliseconds(0);
      const since = Date.parse(request.headers['if-modified-since'] || '');
      if (since >= modified.getTime()) {
        response.writeHead(304);
        response.end();
        return;
      }
      sent.set(path.basename(file), (sent.get(path.basename(file)) || 0) + 1);
      response.writeHead(200, { 'Content-Type': mimeType(file), 'Last-Modified': modified.toUTCString() });
    } else {
      response.writeHead(200, { 'Content-Type': mimeType(file), 'Cache-Control': 'no-store' });
    }
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Runs of the headless program in one folder: the last shot of the last run, as base64.
function headlessRuns(folder, runs, environment = {}, lang = 'fr') {
  let last = null;
  runs.forEach((keys, i) => {
    const shots = path.join(folder, `shots-${i}`);
    try {
      const script = keys.map((word) => word.replace(/^tap:/, 'click:')).join(' ');
      execFileSync(portrait, ['--headless', '--lang', lang, '--keys', script, '--shot', shots],
        { cwd: folder, env: { ...process.env, ...environment } });
    } catch (error) {
      // The end of the script is a closed window: status 0 once the portrait is shown, 130 before.
      if (error.status !== 130) throw error;
    }
    const names = fs.readdirSync(shots).sort();
    last = fs.readFileSync(path.join(shots, names[names.length - 1]));
    fs.rmSync(shots, { recursive: true, force: true });
  });
  return last.toString('base64');
}
function headlessShot(runs, lang = 'fr') {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    return headlessRuns(folder, runs, {}, lang);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function untilWaiting(page, waitsBefore) {
  await page.waitForFunction(
    (before) => window.portraitState && (window.portraitState.ended ||
      (window.portraitState.waiting && window.portraitState.waits > before)),
    waitsBefore, { timeout: 60000, polling: 20 });
}

// The address and the title once the page has written what the program gave last (they
// follow out of the program's time, at most every 100 ms).
async function written(page) {
  await page.waitForFunction(() => !window.portraitState.writesPending(), null, { timeout: 10000, polling: 10 });
}
async function addressOf(page) {
  await written(page);
  return page.evaluate(() => location.hash);
}
async function titleOf(page) {
  await written(page);
  return page.title();
}

// The place in the page of a pixel of the screen, at its middle.
async function clientPoint(page, x, y) {
  return page.evaluate(([px, py]) => {
    const rect = document.getElementById('screen').getBoundingClientRect();
    return [rect.left + (px + 0.5) * rect.width / 640, rect.top + (py + 0.5) * rect.height / 480];
  }, [x, y]);
}

async function press(page, word) {
  const before = await page.evaluate(() => window.portraitState.waits);
  const pointer = /^(mouse|click|tap):(\d+),(\d+)$/.exec(word);
  if (pointer) {
    const [cx, cy] = await clientPoint(page, Number(pointer[2]), Number(pointer[3]));
    if (pointer[1] === 'mouse') await page.mouse.move(cx, cy);
    else if (pointer[1] === 'click') await page.mouse.click(cx, cy);
    else await page.touchscreen.tap(cx, cy);
  } else {
    await page.keyboard.press(playwrightKey(word));
  }
  await untilWaiting(page, before);
}

// A button of the touch row or of the digit pad: a modifier toggle sends nothing by itself.
async function touch(page, selector) {
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.click(selector);
  if (!selector.includes('data-mod')) await untilWaiting(page, before);
}

// Compared in the page: the PNG decoded by the browser against the canvas's own pixels.
async function differences(page, pngBase64) {
  return page.evaluate(async (png) => {
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = scratch.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const wanted = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let count = 0;
    let first = null;
    for (let i = 0; i < wanted.length; i += 4) {
      if (shown[i] !== wanted[i] || shown[i + 1] !== wanted[i + 1] || shown[i + 2] !== wanted[i + 2]) {
        if (first === null) first = { x: (i / 4) % 640, y: Math.floor(i / 4 / 640) };
        ++count;
      }
    }
    return { width: canvas.width, height: canvas.height, shotWidth: bitmap.width,
      shotHeight: bitmap.height, count, first };
  }, pngBase64);
}

const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}/?test`;
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

let passed = 0;
let failures = 0;
function report(name, problems) {
  if (problems.length === 0) {
    ++passed;
    console.log(`ok    ${name}`);
  } else {
    ++failures;
    console.log(`FAIL  ${name}: ${problems.join('; ')}`);
  }
}
function screenProblems(result) {
  const problems = [];
  if (result.width !== 640 || result.height !== 480) problems.push(`canvas is ${result.width}x${result.height}`);
  if (result.shotWidth !== 640 || result.shotHeight !== 480) problems.push('the shot is not 640x480');
  if (result.count !== 0) problems.push(`${result.count} pixels differ, the first at (${result.first.x}, ${result.first.y})`);
  return problems;
}

// A fresh browser profile (so fresh local storage) for each check; options may change the
// viewport and the device pixel ratio.
async function withPage(name, body, options = {}) {
  if (only && !name.startsWith(only)) return;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args, viewport: { width: 1400, height: 1100 },
    acceptDownloads: true, ...options,
  });
  const errors = [];
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    page.consoleLines = [];
    page.on('console', (message) => page.consoleLines.push(message.text()));
    const problems = await body(page);
    // Every write of the program is kept, unless a check makes it fail on purpose.
    const notSaved = page.consoleLines.filter((line) => line.includes(' not saved: '));
    report(name, [...errors, ...problems, ...notSaved]);
  } catch (error) {
    report(name, [...errors, String(error && error.message || error)]);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
async function start(page, reload, lang = '') {
  // A reload as a user's comes, after the address has followed the last screen.
  if (reload) {
    await written(page);
    await page.reload();
  } else {
    await page.goto(address + (lang ? '&lang=' + lang : ''));
  }
  await untilWaiting(page, 0);
  await page.focus('#screen');
}
async function downloaded(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.click(`[data-download="${name}"]`)]);
  return fs.readFileSync(await download.path());
}

for (const sequence of SEQUENCES) {
  await withPage(sequence.name, async (page) => {
    for (let run = 0; run < sequence.runs.length; ++run) {
      await start(page, run > 0, sequence.lang);
      for (const word of sequence.runs[run]) await press(page, word);
    }
    const problems = [];
    if (sequence.pad && await page.evaluate(() => document.getElementById('pad').hidden)) {
      problems.push('no digit pad while the program reads typed text');
    }
    const lang = sequence.lang || 'fr';
    if (await page.evaluate(() => document.documentElement.lang) !== lang) problems.push('the page is not in ' + lang);
    return [...problems, ...screenProblems(await differences(page, headlessShot(sequence.runs, lang)))];
  }, sequence.options || {});
}

// The switch starts the page again in the other language, its own words too; the pair the
// closing page kept comes back.
await withPage('the language switch starts the page again in English', async (page) => {
  const keys = ['Enter', 'Enter', 'Enter', 'Right'];
  await start(page, false);
  for (const word of keys) await press(page, word);
  const problems = [];
  if (await page.textContent('#language') !== 'English') problems.push('the switch does not offer English');
  await Promise.all([page.waitForEvent('load'), page.click('#language')]);
  await untilWaiting(page, 0);
  // The query says the language; the fragment still names the pair.
  if (!page.url().endsWith('?test&lang=en#1013,171')) problems.push('the address is ' + page.url());
  if (await page.textContent('#language') !== 'Français') problems.push('the switch does not offer French');
  if (await page.textContent('#restart') !== 'Start again') problems.push('the page\'s words stay French');
  if (!(await page.textContent('#help')).includes('the plan of the residues')) {
    problems.push('the key list stays French');
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    headlessRuns(folder, [keys]);
    const wanted = headlessRuns(folder, [[]], {}, 'en');
    return [...problems, ...screenProblems(await differences(page, wanted))];
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// Outside test mode the browser's language chooses on a first visit, and the switch's
// choice is kept for the next ones.
await withPage('the browser\'s language, then the switch\'s choice', async (page) => {
  const plain = address.replace('?test', '');
  const problems = [];
  await page.goto(plain);
  await untilWaiting(page, 0);
  if (await page.evaluate(() => document.documentElement.lang) !== 'en') {
    problems.push('an English browser does not get English');
  }
  await Promise.all([page.waitForEvent('load'), page.click('#language')]);
  await untilWaiting(page, 0);
  await page.goto(plain);
  await untilWaiting(page, 0);
  if (await page.evaluate(() => document.documentElement.lang) !== 'fr') problems.push('the choice of French is not kept');
  return problems;
}, { locale: 'en-US' });

// A long drawing is shown as it grows: the literal routines draw 5500/1 for a good part of a
// second, and the canvas, read again and again while the program works, shows at least one
// two screens that are neither the one before the key nor the last; the last is the headless one.
await withPage('a long drawing is shown as it grows', async (page) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    headlessRuns(folder, [['Enter', 'Enter', 'Enter', 'Esc']]);
    const lines = fs.readFileSync(path.join(folder, 'INIT.TXT'), 'latin1').split('\r\n');
    lines[1] = '5500';
    lines[3] = '1';
    fs.writeFileSync(path.join(folder, 'INIT.TXT'), lines.join('\r\n'), 'latin1');
    const files = ['INIT.TXT', 'PORTRAIT.QOR'].map((name) => [name,
      fs.readFileSync(path.join(folder, name), 'latin1')]);
    const wanted = headlessRuns(folder, [['Enter']], { PORTRAIT_LITTERAL: '1' });
    await page.addInitScript((stored) => {
      for (const [name, text] of stored) localStorage.setItem('portrait:' + name, text);
    }, files);
    await page.goto(address + '&litteral');
    await untilWaiting(page, 0);
    await page.focus('#screen');
    // A digest of the canvas, and whether the program was at work when it was read.
    const sample = () => page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let hash = 2166136261;
      for (let i = 0; i < data.length; i += 4) {
        hash = Math.imul(hash ^ (data[i] | (data[i + 1] << 8) | (data[i + 2] << 16)), 16777619);
      }
      return { hash: hash >>> 0, working: !window.portraitState.waiting,
        waits: window.portraitState.waits, ended: window.portraitState.ended };
    });
    const before = await sample();
    await page.keyboard.press('Enter');
    const seen = [];
    for (let s = await sample(); !s.ended && (s.working || s.waits === before.waits); s = await sample()) {
      seen.push(s);
      if (seen.length > 100000) throw new Error('the drawing never ended');
    }
    const last = await sample();
    const problems = screenProblems(await differences(page, wanted));
    // Two different screens in between: the figure grew while it was shown.
    const between = new Set(seen.filter((s) => s.working && s.hash !== before.hash && s.hash !== last.hash)
      .map((s) => s.hash));
    if (between.size < 2) {
      problems.push(`${between.size} screen(s) between the first and the last among ${seen.length} readings`);
    }
    return problems;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// The files the page keeps are the desktop program's bytes, both ways.
await withPage('downloads are the bytes the desktop program writes', async (page) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    headlessRuns(folder, [STORE]);
    await start(page, false);
    for (const word of STORE) await press(page, word);
    const problems = [];
    const gallery = await downloaded(page, 'PORTRAIT.QOR');
    if (!gallery.equals(fs.readFileSync(path.join(folder, 'PORTRAIT.QOR')))) problems.push('PORTRAIT.QOR differs');
    await start(page, true);  // the end sequence of the closing page writes INIT.TXT
    const init = await downloaded(page, 'INIT.TXT');
    if (!init.equals(fs.readFileSync(path.join(folder, 'INIT.TXT')))) problems.push('INIT.TXT differs');
    return problems;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
await withPage('uploaded files start the program again on them', async (page) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    headlessRuns(folder, [STORE]);
    const files = path.join(folder, 'upload');
    fs.mkdirSync(files);
    for (const name of ['INIT.TXT', 'PORTRAIT.QOR']) fs.copyFileSync(path.join(folder, name), path.join(files, name));
    const wanted = headlessRuns(folder, [['Up', 'F12']]);
    await start(page, false);  // the first-start page, ended by the upload
    await Promise.all([page.waitForEvent('load'), page.setInputFiles('#upload',
      [path.join(files, 'INIT.TXT'), path.join(files, 'PORTRAIT.QOR')])]);
    await untilWaiting(page, 0);
    await page.focus('#screen');
    for (const word of ['Up', 'F12']) await press(page, word);
    return screenProblems(await differences(page, wanted));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
await withPage('Ctrl+S downloads the screen as portrait-N-B.png', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter', 'Right']) await press(page, word);
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
  const problems = [];
  if (download.suggestedFilename() !== 'portrait-1013-171.png') problems.push(`named ${download.suggestedFilename()}`);
  const png = fs.readFileSync(await download.path()).toString('base64');
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('portrait-1013-171.png'));
  return [...problems, ...screenProblems(await differences(page, png))];
});
await withPage('a hidden page keeps the pair and starts again when shown', async (page) => {
  const keys = ['Enter', 'Enter', 'Enter', 'Right', 'Up', 'Up'];
  await start(page, false);
  for (const word of keys) await press(page, word);
  const setVisibility = (value) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, value);
  await setVisibility('hidden');
  const problems = [];
  if (!await page.evaluate(() => window.portraitState.ended)) problems.push('the program did not end when hidden');
  await Promise.all([page.waitForEvent('load'), setVisibility('visible')]);
  await untilWaiting(page, 0);
  return [...problems, ...screenProblems(await differences(page, headlessShot([keys, []])))];
});
await withPage('an idle page does nothing', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.waitForTimeout(1500);
  const after = await page.evaluate(() => window.portraitState.waits);
  return after === before ? [] : [`the program woke ${after - before} times with no key`];
});
await withPage('a storm of keys neither crashes nor hangs the page', async (page) => {
  const pool = ['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown', '+', '-', 'i', 'x', 'c', 'v', 'End',
    'Enter', 'Alt+ArrowUp', 'Alt+ArrowRight', 'Control+ArrowRight', 'PageDown', 'h', 'a', '.', '7',
    'Backspace', 'F1', 'Shift+F2', 'Insert', 'o', ' ', 'Tab', 'e', 'p', 'F10'];
  let seed = 12345;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  await start(page, false);
  for (let i = 0; i < 300; ++i) await page.keyboard.press(pool[next() % pool.length]);
  await untilWaiting(page, 0);
  // Still the program's: a key is read and answered.
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.keyboard.press('Enter');
  await untilWaiting(page, before);
  return await page.evaluate(() => window.portraitState.ended) ? ['the program ended'] : [];
});
await withPage('Esc ends the program, the page says so and starts it again', async (page) => {
  const keys = ['Enter', 'Enter', 'Enter', 'Right', 'Esc'];
  await start(page, false);
  for (const word of keys) await press(page, word);
  const shown = await page.evaluate(() => window.portraitState.ended &&
    !document.getElementById('ended').hidden);
  if (!shown) return ['no word of the end on the page'];
  await Promise.all([page.waitForEvent('load'), page.click('#restart')]);
  await untilWaiting(page, 0);
  return screenProblems(await differences(page, headlessShot([keys, []])));
});

// The same keys through the buttons under the screen, and typed on the digit pad.
await withPage('the touch row and the digit pad send their keys', async (page) => {
  const walk = ['Enter', 'Enter', 'Enter', 'Right', 'Up', 'Alt+Up', 'Ctrl+Right', 'Alt+Right', '+'];
  const edit = ['.', '1', '0', '1', '3', 'Enter'];
  const row = (key, mods) => `#touch [data-key="${key}"]` + (mods ? `[data-mods="${mods}"]` : ':not([data-mods])');
  const padKey = (key) => `#pad [data-key="${key}"]`;
  await start(page, false);
  // The keys used less wait in their collapsed group, opened here as a thumb opens it.
  const closed = await page.evaluate(() => !document.getElementById('all-keys').open);
  await page.click('#all-keys summary');
  for (const selector of [row('Enter'), row('Enter'), row('Enter'), row('ArrowRight'), row('ArrowUp'),
    row('ArrowUp', 4), '#touch [data-mod="ctrl"]', row('ArrowRight'), row('ArrowRight', 4), row('+')]) {
    await touch(page, selector);
  }
  const problems = screenProblems(await differences(page, headlessShot([walk])));
  if (!closed) problems.push('the all keys group starts open');
  await touch(page, row('.'));
  if (await page.evaluate(() => document.getElementById('pad').hidden)) return [...problems, 'no digit pad'];
  for (const key of ['1', '0', '1', '3', 'Enter']) await touch(page, padKey(key));
  return [...problems, ...screenProblems(await differences(page, headlessShot([[...walk, ...edit]])))];
});

// Alt+Enter: the screen alone in full screen, Escape kept for the program.
await withPage('Alt+Enter switches full screen and keeps Escape for the program', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  await page.evaluate(() => {
    window.lockedKeys = null;
    const lock = navigator.keyboard.lock.bind(navigator.keyboard);
    navigator.keyboard.lock = (keys) => { window.lockedKeys = keys; return lock(keys); };
  });
  const problems = [];
  const fullScreen = (on) => page.waitForFunction((wanted) =>
    (document.fullscreenElement === document.getElementById('stage')) === wanted, on, { timeout: 10000 });
  await page.keyboard.press('Alt+Enter');
  await fullScreen(true);
  await page.waitForFunction(() => window.lockedKeys !== null, null, { timeout: 10000 });
  if (JSON.stringify(await page.evaluate(() => window.lockedKeys)) !== '["Escape"]') {
    problems.push('Escape is not locked in full screen');
  }
  await page.keyboard.press('Alt+Enter');
  await fullScreen(false);
  await page.keyboard.press('Alt+Enter');
  await fullScreen(true);
  await press(page, 'Esc');
  if (!await page.evaluate(() => window.portraitState.ended)) problems.push('Escape did not reach the program');
  return problems;
});

// Seen after the page's own handler: which keys it took from the browser.
await withPage("the program's keys are kept from the browser, the others are not", async (page) => {
  const cases = [['F1', true], ['F5', true], ['F11', true], ['F12', true], ['Shift+F3', true],
    ['Control+Shift+F4', true], ['Control+ArrowRight', true], ['Control+ArrowUp', true],
    ['Control+s', true], ['Control+e', true], ['Control+g', true], ['Tab', true], ['Backspace', true],
    ['Alt+Shift+PageUp', true], ['Control+r', false], ['Control+t', false], ['Control+l', false]];
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  await page.evaluate(() => {
    window.keptKeys = [];
    window.addEventListener('keydown', (e) => {
      if (!['Control', 'Shift', 'Alt'].includes(e.key)) window.keptKeys.push(e.defaultPrevented);
    });
  });
  const problems = [];
  for (const [key, kept] of cases) {
    const before = await page.evaluate(() => window.keptKeys.length);
    await page.keyboard.press(key);
    const seen = await page.evaluate((i) => window.keptKeys[i], before);
    if (seen !== kept) problems.push(`${key} ${kept ? 'reaches' : 'is taken from'} the browser`);
  }
  return problems;
});

// A whole factor of device pixels wherever it fits, below 1x only when nothing else fits.
const SCALES = [
  { viewport: { width: 1400, height: 1100 }, deviceScaleFactor: 1, cssWidth: 1280 },
  { viewport: { width: 700, height: 600 }, deviceScaleFactor: 1, cssWidth: 640 },
  { viewport: { width: 500, height: 800 }, deviceScaleFactor: 1, cssWidth: 484 },
  { viewport: { width: 800, height: 700 }, deviceScaleFactor: 2, cssWidth: 640 },
  { viewport: { width: 1300, height: 1000 }, deviceScaleFactor: 1.25, cssWidth: 1024 },
];
for (const scale of SCALES) {
  const { viewport, deviceScaleFactor, cssWidth } = scale;
  await withPage(`the screen at ${viewport.width}x${viewport.height}, ${deviceScaleFactor} device pixels per pixel`,
    async (page) => {
      await start(page, false);
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const box = canvas.getBoundingClientRect();
        return { width: box.width, height: box.height, backing: [canvas.width, canvas.height],
          rendering: getComputedStyle(canvas).imageRendering };
      });
      const problems = [];
      if (shown.width !== cssWidth || shown.height !== cssWidth * 3 / 4) {
        problems.push(`shown ${shown.width}x${shown.height}, not ${cssWidth}x${cssWidth * 3 / 4}`);
      }
      if (shown.backing.join('x') !== '640x480') problems.push(`the canvas is ${shown.backing.join('x')}`);
      if (shown.rendering !== 'pixelated') problems.push(`image-rendering is ${shown.rendering}`);
      return problems;
    }, { viewport, deviceScaleFactor });
}

// Two tabs share one local storage: each store of one survives the other's writes, and a tab
// opened while another runs does not greet the user again.
await withPage("two tabs keep each other's stores", async (page) => {
  const problems = [];
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter', 'Right', 'Ctrl+F1', 'o']) await press(page, word);
  const second = await page.context().newPage();
  second.on('console', (message) => page.consoleLines.push(message.text()));
  await second.goto(address);
  await untilWaiting(second, 0);
  await second.focus('#screen');
  const firstTitle = await titleOf(second);
  if (firstTitle !== 'Portrait 1013 170') problems.push(`the second tab began with "${firstTitle}"`);
  for (const word of ['Up', 'Ctrl+F2', 'o']) await press(second, word);
  // The second tab ends first, then the first, whose end writes its whole gallery.
  await press(second, 'Esc');
  await press(page, 'Esc');
  await second.close();
  const lines = (await page.evaluate(() => localStorage.getItem('portrait:PORTRAIT.QOR'))).split('\r\n');
  const stored = (k) => `${lines[5 * k - 4]} ${lines[5 * k - 3]}`;
  if (stored(1) !== '1013 171') problems.push(`F1 holds ${stored(1)}`);
  if (stored(2) !== '1014 170') problems.push(`F2 holds ${stored(2)}`);
  // After a reload both recall their pairs.
  await start(page, true);
  for (const [key, title] of [['F1', 'Portrait 1013 171'], ['F2', 'Portrait 1014 170']]) {
    await press(page, key);
    const shown = await titleOf(page);
    if (shown !== title) problems.push(`${key} shows "${shown}"`);
  }
  return problems;
});

// A storage that refuses is told with its own reason, and the program goes on.
await withPage('a full storage is told with its reason', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  await page.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await press(page, 'Ins');
  const problems = [];
  if (!page.consoleLines.some((line) => /^portrait: .*PORTRAIT\.QOR not saved: No space left on device$/.test(line))) {
    problems.push(`no reason told: ${JSON.stringify(page.consoleLines.filter((l) => l.includes('not saved')))}`);
  }
  const title = await titleOf(page);
  if (!title.includes('non enregistré')) problems.push(`the title is "${title}"`);
  page.consoleLines.length = 0;
  await press(page, 'Right');
  if (await page.evaluate(() => window.portraitState.ended)) problems.push('the program ended');
  return problems;
});

// The picture of a pair as the desktop program renders it with the default settings; a base
// not below its number, which --render refuses, by a headless start on that pair.
function renderShot(number, base) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    if (base >= number) {
      const [[, init], [, gallery]] = storedFiles(['Enter', 'Enter', 'Enter', 'Esc'], [number, base]);
      fs.writeFileSync(path.join(folder, 'INIT.TXT'), init, 'latin1');
      fs.writeFileSync(path.join(folder, 'PORTRAIT.QOR'), gallery, 'latin1');
      return headlessRuns(folder, [[]]);
    }
    const file = path.join(folder, 'r.png');
    execFileSync(portrait, ['--render', String(number), String(base), file]);
    return fs.readFileSync(file).toString('base64');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
// The two files of a headless run, as the page keeps them, with INIT.TXT's pair changed.
function storedFiles(keys, pair) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-page-'));
  try {
    headlessRuns(folder, [keys]);
    const init = fs.readFileSync(path.join(folder, 'INIT.TXT'), 'latin1').split('\r\n');
    if (pair) [init[1], init[3]] = pair.map(String);
    return [['INIT.TXT', init.join('\r\n')], ['PORTRAIT.QOR', fs.readFileSync(path.join(folder, 'PORTRAIT.QOR'), 'latin1')]];
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
async function storeFiles(page, files) {
  await page.addInitScript((stored) => {
    if (sessionStorage.getItem('stored')) return;
    sessionStorage.setItem('stored', '1');
    for (const [name, text] of stored) localStorage.setItem('portrait:' + name, text);
  }, files);
}
const statusText = (page) => page.evaluate(() => document.getElementById('status').textContent);

// Links: #N,B opens its pair, on a first visit after the first-start pages.
const LINKS = [
  { hash: '#1013,1013', files: null, keys: ['Enter', 'Enter', 'Enter'] },
  { hash: '#5512,4133', files: 'stored', keys: [] },
  { hash: '#2,0', files: 'stored', keys: [] },
];
for (const link of LINKS) {
  await withPage(`the link ${link.hash} opens its pair${link.files ? '' : ' after the first-start pages'}`, async (page) => {
    if (link.files) await storeFiles(page, storedFiles(['Enter', 'Enter', 'Enter', 'Esc']));
    await page.goto(address + link.hash);
    await untilWaiting(page, 0);
    await page.focus('#screen');
    for (const word of link.keys) await press(page, word);
    const [n, b] = link.hash.slice(1).split(',').map(Number);
    const problems = screenProblems(await differences(page, renderShot(n, b)));
    const hash = await addressOf(page);
    if (hash !== link.hash) problems.push(`the address ends with ${hash}`);
    return problems;
  });
}
await withPage('the address follows the walk, replaced and not pushed', async (page) => {
  await start(page, false);
  const length = await page.evaluate(() => history.length);
  const problems = [];
  for (const [word, wanted] of [['Enter', ''], ['Enter', ''], ['Enter', '#1013,170'], ['Right', '#1013,171'],
    ['Up', '#1014,171'], ['Alt+Up', '#1019,171'], ['h', '#1019,171'], ['Enter', '#1019,171'], ['Down', '#1018,171']]) {
    await press(page, word);
    const hash = await addressOf(page);
    if (hash !== wanted) problems.push(`after ${word} the address ends with "${hash}", not "${wanted}"`);
  }
  if (await page.evaluate(() => history.length) !== length) problems.push('the walk filled the history');
  return problems;
});
// A held key walks faster than the browser lets a page replace its address: the walk's
// addresses are written a few times, the last pair's at the end.
await withPage('a fast walk writes its address a few times, ending on its last pair', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  await addressOf(page);
  const written = await page.evaluate(() => {
    let count = 0;
    const replace = history.replaceState.bind(history);
    history.replaceState = function (...args) { count += 1; return replace(...args); };
    window.addressWrites = () => count;
    const canvas = document.getElementById('screen');
    for (let i = 0; i < 30; ++i) {
      canvas.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowUp', code: 'ArrowUp', bubbles: true, cancelable: true }));
    }
    return window.portraitState.waits;
  });
  await untilWaiting(page, written - 1);
  const hash = await addressOf(page);
  const writes = await page.evaluate(() => window.addressWrites());
  const problems = [];
  if (hash !== '#1043,170') problems.push(`the address ends with ${hash}`);
  if (writes < 1 || writes > 3) problems.push(`the address was written ${writes} times for 30 pairs`);
  return problems;
});
await withPage('an edited address moves to its pair; one that is no pair is ignored with a word', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter', 'h']) await press(page, word);
  // On the help page the pair waits for the main loop.
  let before = await page.evaluate(() => window.portraitState.waits);
  await page.evaluate(() => { location.hash = '#61,2'; });
  await page.waitForTimeout(300);
  const problems = screenProblems(await differences(page, headlessShot([['Enter', 'Enter', 'Enter', 'h']])));
  before = await page.evaluate(() => window.portraitState.waits);
  await page.keyboard.press('Enter');
  // The help page closes on the pair of before, then the main loop's wait takes the new one.
  await page.waitForFunction(() => location.hash === '#61,2' && window.portraitState.waiting, null, { timeout: 60000 });
  problems.push(...screenProblems(await differences(page, renderShot(61, 2))));
  for (const wrong of ['#5551,3', '#12,5550', '#1,0', '#abc', '#61,2,3,4', '#61,2,5550', '#-5,2']) {
    await page.evaluate((h) => { location.hash = h; }, wrong);
    await page.waitForTimeout(100);
    const said = await statusText(page);
    if (!said.includes(wrong) || !said.includes('ignorée')) problems.push(`${wrong}: the page says "${said}"`);
  }
  problems.push(...screenProblems(await differences(page, renderShot(61, 2))));
  await page.evaluate(() => { location.hash = '#1013,3'; });
  await page.waitForFunction(() => window.portraitState.pair && window.portraitState.pair[1] === 3 &&
    window.portraitState.waiting, null, { timeout: 60000 });
  problems.push(...screenProblems(await differences(page, renderShot(1013, 3))));
  return problems;
});
await withPage('the copy-link button copies the address of the pair', async (page) => {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter', 'Right']) await press(page, word);
  await page.click('#copy-link');
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Lien copié'));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  return copied.endsWith('/?test#1013,171') ? [] : [`copied "${copied}"`];
});

// The residue pointed in the address: a link opens pointed; the address follows a held residue
// (a key, a click), not the mouse passing over; a paste answers the question of /.
function pointOf(residue, n) {
  const a = residue * 2.0 / n * Math.PI;
  return [Math.trunc(319 + 220 * Math.sin(a)), Math.trunc(240 - 220 * Math.cos(a))];
}
await withPage('a link with a residue opens pointed, the address follows a held residue', async (page) => {
  await page.goto(address + '#7,10,1');
  await untilWaiting(page, 0);
  await page.focus('#screen');
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  const problems = screenProblems(await differences(page,
    headlessShot([['Enter', 'Enter', 'Enter', '/', '"1/7 10"', 'Enter']])));
  const [x, y] = pointOf(3, 7);
  for (const [word, wanted] of [['>', '#7,10,2'], ['Esc', '#7,10'], [`mouse:${x},${y}`, '#7,10'],
    [`click:${x},${y}`, '#7,10,3'], ['Esc', '#7,10']]) {
    await press(page, word);
    const hash = await addressOf(page);
    if (hash !== wanted) problems.push(`after ${word} the address ends with "${hash}", not "${wanted}"`);
  }
  await press(page, '/');
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', '0,(142857) 10');
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  });
  await untilWaiting(page, before);
  await press(page, 'Enter');
  const pasted = await addressOf(page);
  if (pasted !== '#7,10,1') problems.push(`after the paste the address ends with "${pasted}"`);
  return problems;
});
// A tap reaches 12 CSS pixels around the finger, whatever the device pixels per CSS pixel.
for (const deviceScaleFactor of [1, 2, 3]) {
  await withPage(`a tap reaches 12 CSS pixels at ${deviceScaleFactor} device pixels per pixel`, async (page) => {
    await start(page, false);
    for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
    const width = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width);
    // 10 CSS pixels inward from residue 253 of 1013 (the right of the circle, radius 239):
    // beyond the mouse's ring, within the finger's reach.
    const inward = Math.round(10 * 640 / width);
    const problems = [];
    if (inward <= 12) problems.push(`the canvas is ${width} CSS pixels wide: no test of the reach`);
    await press(page, `tap:${558 - inward},240`);
    const hash = await addressOf(page);
    const residue = Number((/^#1013,170,(\d+)$/.exec(hash) || [])[1]);
    if (!(Math.abs(residue - 253) <= 3)) problems.push(`the tap gave the address ${hash}`);
    return problems;
  }, { viewport: { width: 390, height: 844 }, deviceScaleFactor, hasTouch: true, isMobile: true });
}

// Uploads are recognised by their content; a stored file is replaced only when the user says so.
await withPage('an upload named "INIT (1).TXT" replaces the settings only, the old ones downloadable once', async (page) => {
  await start(page, false);
  for (const word of STORE) await press(page, word);
  await start(page, true);  // the end sequence keeps INIT.TXT
  const stored = () => page.evaluate(() => [localStorage.getItem('portrait:INIT.TXT'),
    localStorage.getItem('portrait:PORTRAIT.QOR')]);
  const [oldInit, oldGallery] = await stored();
  const newInit = storedFiles(STORE, [61, 2])[0][1];
  await page.setInputFiles('#upload', { name: 'INIT (1).TXT', mimeType: 'text/plain', buffer: Buffer.from(newInit, 'latin1') });
  await page.waitForSelector('#ask[open]');
  const problems = [];
  const question = await page.evaluate(() => document.getElementById('ask-text').textContent);
  if (!question.includes('INIT.TXT') || !question.includes('réglages')) problems.push(`the question is "${question}"`);
  await Promise.all([page.waitForEvent('load'), page.click('#ask-yes')]);
  await untilWaiting(page, 0);
  const [init, gallery] = await stored();
  if (init !== newInit) problems.push('INIT.TXT is not the uploaded file');
  if (gallery !== oldGallery) problems.push('the gallery changed');
  problems.push(...screenProblems(await differences(page, renderShot(61, 2))));
  const said = await statusText(page);
  if (!said.includes('INIT (1).TXT chargé comme INIT.TXT')) problems.push(`the status says "${said}"`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-previous="INIT.TXT"]')]);
  if (fs.readFileSync(await download.path(), 'latin1') !== oldInit) problems.push('the previous INIT.TXT differs');
  if (!await page.evaluate(() => document.querySelector('[data-previous="INIT.TXT"]').hidden)) {
    problems.push('the previous INIT.TXT is offered twice');
  }
  return problems;
});
await withPage('a random binary, an empty file and a file of both kinds are refused and change nothing', async (page) => {
  await start(page, false);
  for (const word of STORE) await press(page, word);
  const stored = () => page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
  const before = await stored();
  const files = storedFiles(STORE);
  // A gallery with five of the settings' captions on its odd lines 3 ... 13.
  const both = (gallery) => {
    const lines = gallery.split('\r\n');
    for (const [line, caption] of [[3, 'En base:'], [5, 'Début aléatoire:'], [7, 'Longueur aléatoire:'],
      [9, 'Couleurs :Palier1:'], [13, 'Couleurs :Palier3:']]) lines[line - 1] = caption;
    return lines.join('\r\n');
  };
  let seed = 7;
  const binary = Buffer.alloc(4096, 0).map(() => (seed = (seed * 1103515245 + 12345) % 2147483648) >> 16 & 255);
  const problems = [];
  for (const [name, buffer] of [['PORTRAIT.QOR', binary], ['INIT.TXT', Buffer.alloc(0)],
    ['both.txt', Buffer.from(both(files[1][1]), 'latin1')]]) {
    const loads = [];
    page.on('load', () => loads.push(name));
    await page.setInputFiles('#upload', { name, mimeType: 'application/octet-stream', buffer });
    await page.waitForFunction((n) => document.getElementById('status').textContent.includes(n), name);
    const said = await statusText(page);
    if (!said.includes('refusé')) problems.push(`${name}: the status says "${said}"`);
    if (await page.evaluate(() => document.getElementById('ask').open)) problems.push(`${name}: a question was asked`);
    if (loads.length > 0) problems.push(`${name}: the program started again`);
  }
  if (await stored() !== before) problems.push('the storage changed');
  problems.push(...screenProblems(await differences(page, headlessShot([STORE]))));
  return problems;
});
await withPage('a gallery with values the program replaces is taken only after the question says so', async (page) => {
  await start(page, false);
  for (const word of STORE) await press(page, word);
  await start(page, true);  // INIT.TXT kept: no first-start pages
  const oldGallery = await page.evaluate(() => localStorage.getItem('portrait:PORTRAIT.QOR'));
  const lines = oldGallery.split('\r\n');
  lines[1] = '9999';
  const problems = [];
  // Cancelled: nothing changes.
  await page.setInputFiles('#upload', { name: 'galerie.txt', mimeType: 'text/plain', buffer: Buffer.from(lines.join('\r\n'), 'latin1') });
  await page.waitForSelector('#ask[open]');
  const asked = await page.evaluate(() => document.getElementById('ask-problems').textContent);
  if (!asked.includes('ligne 2') || !asked.includes('9999')) problems.push(`the question lists "${asked}"`);
  await page.click('#ask-no');
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('annulé'));
  if (await page.evaluate(() => localStorage.getItem('portrait:PORTRAIT.QOR')) !== oldGallery) problems.push('cancelled, yet replaced');
  // Accepted: the program reads it with its error page, and the old gallery stays for one download.
  await page.setInputFiles('#upload', { name: 'galerie.txt', mimeType: 'text/plain', buffer: Buffer.from(lines.join('\r\n'), 'latin1') });
  await page.waitForSelector('#ask[open]');
  await Promise.all([page.waitForEvent('load'), page.click('#ask-yes')]);
  await untilWaiting(page, 0);
  const title = await titleOf(page);
  if (title !== 'Portrait - galerie') problems.push(`the program starts on "${title}", not the gallery's error page`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-previous="PORTRAIT.QOR"]')]);
  if (fs.readFileSync(await download.path(), 'latin1') !== oldGallery) problems.push('the previous gallery differs');
  if (download.suggestedFilename() !== 'PORTRAIT-precedent.QOR') problems.push(`named ${download.suggestedFilename()}`);
  return problems;
});

// Phones: the canvas spans the width upright, the height lying; the keys below or beside.
for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
  for (const deviceScaleFactor of [1, 2, 3]) {
    await withPage(`a phone at ${viewport.width}x${viewport.height}, ${deviceScaleFactor} device pixels per pixel`, async (page) => {
      await start(page, false);
      const shown = await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        const keys = document.getElementById('touch').getBoundingClientRect();
        return { box: box.toJSON(), keys: keys.toJSON(), width: document.documentElement.clientWidth,
          height: window.innerHeight, rendering: getComputedStyle(document.getElementById('screen')).imageRendering };
      });
      const problems = [];
      const upright = viewport.width < viewport.height;
      const { box, keys } = shown;
      if (upright && Math.abs(box.width - shown.width) > 1) problems.push(`the screen is ${box.width} px wide in ${shown.width}`);
      if (!upright && Math.abs(box.height - shown.height) > 1) problems.push(`the screen is ${box.height} px high in ${shown.height}`);
      if (Math.abs(box.width * 3 / 4 - box.height) > 1) problems.push(`the screen is ${box.width}x${box.height}`);
      if (box.top < 0 || box.left < 0 || box.bottom > shown.height + 1) problems.push('the screen is not all in view');
      if (upright && keys.top < box.bottom - 1) problems.push('the keys are not below the screen');
      if (!upright && keys.left < box.right - 1) problems.push('the keys are not beside the screen');
      if (keys.top > shown.height) problems.push('no key in view');
      if (shown.rendering !== 'pixelated') problems.push(`image-rendering is ${shown.rendering}`);
      return problems;
    }, { viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
  }
}
await withPage('a tap is Enter on the pages that wait for any key, a swipe an arrow', async (page) => {
  await start(page, false);
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  const x = box.left + box.width / 2;
  const y = box.top + box.height / 2;
  const waited = async (action) => {
    const before = await page.evaluate(() => window.portraitState.waits);
    await action();
    await untilWaiting(page, before);
  };
  for (let i = 0; i < 3; ++i) await waited(() => page.touchscreen.tap(x, y));
  const problems = screenProblems(await differences(page, headlessShot([['Enter', 'Enter', 'Enter']])));
  const cdp = await page.context().newCDPSession(page);
  const swipe = async (dx, dy) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (let step = 1; step <= 4; ++step) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + dx * step / 4, y: y + dy * step / 4 }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  for (const [dx, dy] of [[60, 0], [0, -40], [-35, 5]]) await waited(() => swipe(dx, dy));
  problems.push(...screenProblems(await differences(page, headlessShot([['Enter', 'Enter', 'Enter', 'Right', 'Up', 'Left']]))));
  // On a portrait a tap is no Enter: it points at a residue, as the headless click does.
  const kind = await page.evaluate(() => window.portraitState.kind);
  if (kind !== 2) problems.push(`the portrait is a wait of kind ${kind}`);
  await press(page, 'tap:80,240');
  problems.push(...screenProblems(await differences(page, headlessShot([['Enter', 'Enter', 'Enter', 'Right', 'Up', 'Left', 'click:80,240']]))));
  return problems;
}, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });

// Offline: the worker keeps the site, so a reload with no network still starts the program.
await withPage('the page starts again with no network after a first visit', async (page) => {
  await page.goto(address + '&worker');
  await untilWaiting(page, 0);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const cached = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('portrait-')).length);
  serverDown = true;
  await page.context().setOffline(true);
  try {
    await page.reload();
    await untilWaiting(page, 0);
    await page.focus('#screen');
    for (const word of ['Enter', 'Enter', 'Enter', 'Right']) await press(page, word);
    const problems = screenProblems(await differences(page, headlessShot([['Enter', 'Enter', 'Enter', 'Right']])));
    if (cached !== 1) problems.push(`${cached} copies of the site kept`);
    return problems;
  } finally {
    serverDown = false;
    await page.context().setOffline(false);
  }
});
// Under a server that sends no Cache-Control, with old file times, so that the browser takes
// every file it has for fresh: a first visit sends each file once, and a new build (page.js
// changed, the worker written again by the build's own step) runs by the second load.
await withPage('a new build runs by the second load under a plain server', async (page) => {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-site-'));
  fs.cpSync(site, copy, { recursive: true });
  const old = new Date('2001-01-01T00:00:00Z');
  for (const file of fs.readdirSync(copy)) fs.utimesSync(path.join(copy, file), old, old);
  const sent = new Map();
  const plain = await serve(copy, sent);
  const root = `http://127.0.0.1:${plain.address().port}/`;
  const kept = () => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('portrait-')));
  const problems = [];
  try {
    await page.goto(root);
    await untilWaiting(page, 0);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const first = await kept();
    await page.waitForTimeout(500);
    for (const [file, count] of sent) if (count > 1) problems.push(`${file} sent ${count} times on a first visit`);
    for (const file of ['index.html', 'page.js', 'portrait.wasm', 'portrait.data']) {
      if (!sent.has(file)) problems.push(`${file} never sent`);
    }
    fs.appendFileSync(path.join(copy, 'page.js'), "\nwindow.portraitBuild = 'second';\n");
    const web = path.dirname(path.dirname(new URL(import.meta.url).pathname));
    execFileSync('cmake', [`-DSITE=${copy}`, `-DTEMPLATE=${path.join(web, 'sw.js.in')}`,
      '-P', path.join(web, 'service_worker.cmake')]);
    await page.reload();
    await untilWaiting(page, 0);
    // The new worker installs behind the first load, then takes the page.
    let now = first;
    for (let i = 0; i < 300 && (now.length !== 1 || now[0] === first[0]); ++i) {
      await page.waitForTimeout(100);
      now = await kept();
    }
    if (now.length !== 1 || now[0] === first[0]) problems.push(`the copies kept are ${now} after ${first}`);
    await page.reload();
    await untilWaiting(page, 0);
    const build = await page.evaluate(() => window.portraitBuild);
    if (build !== 'second') problems.push(`the second load runs ${build === undefined ? 'the old page.js' : build}`);
  } finally {
    plain.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
  return problems;
});
await withPage('the test mode registers no worker unless asked', async (page) => {
  await start(page, false);
  await page.waitForTimeout(500);
  const registrations = await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length);
  return registrations === 0 ? [] : [`${registrations} worker(s) registered`];
});
await withPage('the worker is named after the files it keeps', async () => {
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  const files = JSON.parse(/const FILES = (\[[^\]]*\]);/.exec(worker)[1].replace(/'/g, '"'));
  const problems = [];
  for (const file of fs.readdirSync(site)) {
    if (file !== 'sw.js' && fs.statSync(path.join(site, file)).isFile() && !files.includes(file)) problems.push(`${file} is not kept`);
  }
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  for (const icon of manifest.icons) {
    const png = fs.readFileSync(path.join(site, icon.src));
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    if (size !== icon.sizes) problems.push(`${icon.src} is ${size}, not ${icon.sizes}`);
  }
  if (manifest.display !== 'standalone' || !manifest.start_url) problems.push('the manifest is not of an installable page');
  return problems;
});

// The screen's texts beside the canvas, for a screen reader and a translation.
await withPage("the page's text holds the screen's texts", async (page) => {
  await start(page, false);
  // Written with the page's next picture.
  const lines = async () => {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    return page.evaluate(() => Array.from(document.querySelectorAll('#screen-text li'), (li) => li.textContent));
  };
  const problems = [];
  const first = await lines();
  const welcome = await page.evaluate(() => new Promise((resolve) => setTimeout(() => resolve(document.getElementById('announce').textContent), 1100)));
  if (!welcome.startsWith(first[0]) || !welcome.endsWith(first[first.length - 1])) problems.push(`the first page is heard as "${welcome}"`);
  if (first[0] !== 'B I E N V E N U E  ! ! !' || first[first.length - 1] !== 'Appuyez sur une touche pour continuer') {
    problems.push(`the first-start page reads ${JSON.stringify(first)}`);
  }
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  const facts = await lines();
  for (const fact of ['Prem=1013', 'p-1=2^2x11x23', 'Base=170+1013n', 'BInv=435+1013n', 'Graine = 3',
    '170≡(3^457)1013', 'Abondance=43.4782609%', 'Nb bases = 440', 'LngPer=1012=p-1']) {
    if (!facts.includes(fact)) problems.push(`no "${fact}" in ${JSON.stringify(facts)}`);
  }
  if (facts.indexOf('Prem=1013') > facts.indexOf('Graine = 3')) problems.push('not in reading order');
  // What a screen reader hears: one live region, the first page's texts, then the portrait's
  // pair in the panel, and the edit mode's prompt as it is typed.
  const heard = async () => {
    await page.waitForTimeout(1100);
    return page.evaluate(() => ({ live: Array.from(document.querySelectorAll('[aria-live]'), (e) => `${e.id}:${e.getAttribute('aria-live')}`),
      said: document.getElementById('announce').textContent,
      panel: Array.from(document.querySelectorAll('#facts dd'), (e) => e.textContent) }));
  };
  const portrait = await heard();
  if (portrait.live.join() !== 'announce:polite') problems.push(`the live regions are ${portrait.live}`);
  if (!portrait.said.startsWith('Nombre 1013, base 170. 1/1013 = 0,(')) problems.push(`the portrait's announcement is "${portrait.said}"`);
  for (const value of ['1013, premier', '1012 = 2^2x11x23', '170 (Base=170+1013n)', '435 (BInv=435+1013n)', '1012 chiffres', '440 / 1012 = 43,48 %']) {
    if (!portrait.panel.includes(value)) problems.push(`no "${value}" in the panel's ${JSON.stringify(portrait.panel)}`);
  }
  await press(page, '.');
  const edit = await heard();
  const prompt = (await lines()).filter((line) => /[a-z]/i.test(line)).pop();
  if (!prompt || !edit.said.includes(prompt)) problems.push(`the edit mode's "${prompt}" is not heard in "${edit.said}"`);
  const heading = await page.evaluate(() => document.querySelector('h1').textContent);
  if (heading !== 'Portrait') problems.push(`the heading is ${heading}`);
  return problems;
});

// Ctrl+G records the screens shown and downloads the animation at the second Ctrl+G.
await withPage('Ctrl+G records an animation, portrait-N-B.gif', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  await page.keyboard.press('Control+g');
  const problems = [];
  const title = await titleOf(page);
  if (title !== 'Portrait 1013 170 - enregistrement GIF portrait-1013-170.gif') problems.push(`the title is "${title}"`);
  if (!(await statusText(page)).includes('portrait-1013-170.gif')) problems.push('no status while recording');
  for (const word of ['Right', 'Right']) {
    await press(page, word);
    await page.waitForTimeout(150);
  }
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+g')]);
  if (download.suggestedFilename() !== 'portrait-1013-170.gif') problems.push(`named ${download.suggestedFilename()}`);
  const gif = fs.readFileSync(await download.path());
  if (gif.subarray(0, 6).toString('latin1') !== 'GIF89a') problems.push('not a GIF');
  let frames = 0;
  for (let i = 0; i + 2 < gif.length; ++i) if (gif[i] === 0x21 && gif[i + 1] === 0xf9 && gif[i + 2] === 4) ++frames;
  if (frames < 3) problems.push(`${frames} frames`);
  if (await titleOf(page) !== 'Portrait 1013 172') problems.push(`the title after is "${await titleOf(page)}"`);
  if (!(await statusText(page)).includes('portrait-1013-170.gif')) problems.push('no status for the download');
  return problems;
});

// The program puts back the pair of before a slide show on Esc and ends keeping it: the
// address follows, so that a reload opens it.
await withPage('the address follows the pair restored after a slide show', async (page) => {
  const keys = ['Enter', 'Enter', 'Enter', 'Right', 'e', 'Esc'];
  await start(page, false);
  for (const word of keys) await press(page, word);
  const problems = [];
  const hash = await addressOf(page);
  if (hash !== '#1013,171') problems.push(`the address ends with ${hash}`);
  await Promise.all([page.waitForEvent('load'), page.click('#restart')]);
  await untilWaiting(page, 0);
  return [...problems, ...screenProblems(await differences(page, headlessShot([keys, []])))];
});

// The panel beside the canvas: the pair's facts and an expansion, in the page's language,
// against the numbers worked out here; its text at least 14 CSS px, the expansion 16.
function primeFactors(n) {
  const out = [];
  for (let p = 2; p * p <= n; ++p) {
    let e = 0;
    while (n % p === 0) { n /= p; ++e; }
    if (e > 0) out.push(e > 1 ? `${p}^${e}` : `${p}`);
  }
  if (n > 1) out.push(`${n}`);
  return out.join('x');
}
const isPrime = (n) => n >= 2 && primeFactors(n) === String(n);
const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
function inverseOf(n, b) {
  for (let x = 1; x < n; ++x) if ((b * x) % n === 1) return x;
  return 0;
}
function orderOf(n, b) {
  let x = b % n;
  for (let k = 1; k <= n; ++k) {
    if (x === 1) return k;
    x = (x * b) % n;
  }
  return 0;
}
// r/n in base b by long division: the digits before the period, then the period.
function expansionText(n, b, r, mark) {
  const seen = new Map();
  const digits = [];
  let rest = r;
  while (rest !== 0 && !seen.has(rest)) {
    seen.set(rest, digits.length);
    digits.push(Math.floor(rest * b / n));
    rest = (rest * b) % n;
  }
  // Letters up to base 36; above, decimal digits a space apart.
  const digit = (d) => (b > 36 || d < 10 ? String(d) : String.fromCharCode(55 + d));
  const start = rest !== 0 ? seen.get(rest) : -1;
  const text = digits.map((d, i) => (i === start ? '(' : i > 0 && b > 36 ? ' ' : '') + digit(d));
  return { text: `${r}/${n} = 0${mark}${text.join('')}${rest !== 0 ? ')' : ''}`,
    period: rest !== 0 ? digits.length - seen.get(rest) : 0, preperiod: rest !== 0 ? seen.get(rest) : digits.length };
}
// The periods of a base prime to n: the cycles of x -> b x on the non-zero residues.
function cycles(n, b) {
  const seen = new Uint8Array(n);
  let count = 0;
  for (let x = 1; x < n; ++x) {
    if (seen[x]) continue;
    ++count;
    for (let y = x; !seen[y]; y = (y * b) % n) seen[y] = 1;
  }
  return count;
}
// The residues k whose remainders come back to k: those on a period, TotPer.
function onPeriods(n, b) {
  let count = 0;
  for (let k = 1; k < n; ++k) {
    let rest = k;
    for (let step = 0; step < n; ++step) {
      rest = (rest * b) % n;
      if (rest === k) { ++count; break; }
    }
  }
  return count;
}
// TotPer as the panel words it: the count, its share of n - 1 to two decimals.
function onPeriodsText(n, b, w) {
  const t = onPeriods(n, b);
  const share = (Math.round(10000 * t / (n - 1)) / 100).toString().replace('.', w.decimal);
  return `${t} / ${n - 1} = ${share} % (TotPer)`;
}
const WORDS = {
  fr: { periodOf: 'Période de 1/', number: 'Nombre', prime: 'premier', base: 'Base', inverse: 'Base inverse', periods: 'Périodes', of: 'de',
    period: ['période', 'périodes'], digits: ['chiffre', 'chiffres'], share: 'Bases à période unique', census: 'Recensement',
    finished: 'terminé', lengths: (p, q) => `période ${p}, prépériode ${q}`, mark: ',', onPeriods: 'Restes sur une période', decimal: ',' },
  en: { periodOf: 'Period of 1/', number: 'Number', prime: 'prime', base: 'Base', inverse: 'Inverse base', periods: 'Periods', of: 'of',
    period: ['period', 'periods'], digits: ['digit', 'digits'], share: 'Single-period bases', census: 'Census',
    finished: 'finished', lengths: (p, q) => `period ${p}, pre-period ${q}`, mark: '.', onPeriods: 'Remainders on a period', decimal: '.' },
};
async function panel(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.evaluate(() => {
    const size = (e) => parseFloat(getComputedStyle(e).fontSize);
    const terms = Array.from(document.querySelectorAll('#facts dt'));
    return { facts: Object.fromEntries(terms.map((t) => [t.textContent, t.nextElementSibling.textContent])),
      expansion: document.getElementById('expansion').textContent,
      lengths: document.getElementById('expansion-lengths').textContent,
      hidden: document.getElementById('facts-box').hidden,
      sizes: [...terms, ...document.querySelectorAll('#facts dd'), document.getElementById('expansion-lengths')].map(size),
      expansionSize: size(document.getElementById('expansion')) };
  });
}
const PANEL_CASES = [
  { pair: [1013, 170], keys: [] },
  { pair: [91, 10], keys: [] },
  { pair: [91, 10], keys: ['Tab'], pointed: 1 },
  { pair: [91, 10], keys: ['Tab', 'Tab', '>'], pointed: 3 },
  { pair: [61, 2], keys: ['Tab', 'Shift+Tab'], lang: 'en' },
  { pair: [1013, 170], keys: [], lang: 'en' },
  { pair: [35, 11], keys: ['Tab', '<'], lang: 'en' },
];
for (const c of PANEL_CASES) {
  const lang = c.lang || 'fr';
  const [n, b] = c.pair;
  await withPage(`the panel tells ${n}/${b}${c.keys.length ? ' after ' + c.keys.join(' ') : ''} in ${lang}`, async (page) => {
    await storeFiles(page, storedFiles(['Enter', 'Enter', 'Enter', 'Esc'], c.pair));
    await page.goto(address + (lang === 'en' ? '&lang=en' : ''));
    await untilWaiting(page, 0);
    await page.focus('#screen');
    for (const word of c.keys) await press(page, word);
    const shown = await panel(page);
    const w = WORDS[lang];
    const problems = [];
    const plural = (k, [one, many]) => `${k} ${k === 1 ? one : many}`;
    const L = orderOf(n, b);
    const wanted = {
      [w.number]: isPrime(n) ? `${n}, ${w.prime}` : `${n} = ${primeFactors(n)}`,
      [w.base]: `${b} (Base=${b}+${n}n)`,
      [w.inverse]: `${inverseOf(n, b)} (BInv=${inverseOf(n, b)}+${n}n)`,
      [w.periods]: String(cycles(n, b)),
      [`${w.periodOf}${n}`]: plural(L, w.digits),
      [w.census]: w.finished,
    };
    if (isPrime(n)) wanted['p − 1'] = `${n - 1} = ${primeFactors(n - 1)}`;
    else wanted[w.onPeriods] = onPeriodsText(n, b, w);
    for (const [label, value] of Object.entries(wanted)) {
      if (shown.facts[label] !== value) problems.push(`${label}: "${shown.facts[label]}", not "${value}"`);
    }
    if (isPrime(n) && w.onPeriods in shown.facts) problems.push(`${w.onPeriods} of a prime`);
    if (isPrime(n)) {
      let count = 0;
      for (let g = 1; g < n; ++g) if (orderOf(n, g) === n - 1) ++count;
      if (!(shown.facts[w.share] || '').startsWith(`${count} / ${n - 1} = `)) problems.push(`${w.share}: "${shown.facts[w.share]}"`);
    }
    // The pointed residue is the program's; with none, 1/n.
    const pointed = await page.evaluate(() => window.portraitState.said.pointed);
    if (c.pointed !== undefined && pointed !== c.pointed) problems.push(`${pointed} pointed, not ${c.pointed}`);
    const e = expansionText(n, b, pointed === undefined ? 1 : pointed, w.mark);
    if (shown.expansion !== e.text) problems.push(`the expansion reads "${shown.expansion}", not "${e.text}"`);
    if (shown.lengths !== w.lengths(e.period, e.preperiod)) problems.push(`its lengths read "${shown.lengths}"`);
    if (shown.hidden) problems.push('the facts are hidden');
    if (Math.min(...shown.sizes) < 14) problems.push(`text of ${Math.min(...shown.sizes)} px`);
    if (shown.expansionSize < 16) problems.push(`an expansion of ${shown.expansionSize} px`);
    return problems;
  }, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
}

// The plan tells its pair as the portrait does, and on a prime what it shows of the
// single-period bases; a move of the base (a partial redraw) is told too.
const PLAN_WORDS = {
  fr: { seed: 'Graine', single: 'Période unique', yes: (k) => `oui, ${k} chiffres`, no: 'non', none: 'aucune',
    symmetry: 'Symétrie k → n − k', symmetric: 'symétrique', antisymmetric: 'antisymétrique' },
  en: { seed: 'Seed', single: 'Single period', yes: (k) => `yes, ${k} digits`, no: 'no', none: 'none',
    symmetry: 'Symmetry k → n − k', symmetric: 'symmetric', antisymmetric: 'antisymmetric' },
};
const PLAN_CASES = [
  { pair: [13, 2], keys: [], lang: 'fr', base: 2 },
  { pair: [13, 2], keys: ['Right'], lang: 'en', base: 3 },
  { pair: [13, 12], keys: ['Right'], lang: 'fr', base: 0 },
  { pair: [1013, 170], keys: [], lang: 'en', base: 170 },
  { pair: [91, 10], keys: ['Left'], lang: 'fr', base: 9 },
  { pair: [91, 12], keys: [], lang: 'en', base: 12 },
  { pair: [7, 3], keys: [], lang: 'fr', base: 3 },
  { pair: [90, 6], keys: [], lang: 'fr', base: 6 },
];
for (const c of PLAN_CASES) {
  const [n] = c.pair;
  const b = c.base;
  await withPage(`the plan's panel tells ${n}/${b} in ${c.lang}`, async (page) => {
    await storeFiles(page, storedFiles(['Enter', 'Enter', 'Enter', 'Esc'], c.pair));
    await page.goto(address + (c.lang === 'en' ? '&lang=en' : ''));
    await untilWaiting(page, 0);
    await page.focus('#screen');
    for (const word of ['End', ...c.keys]) await press(page, word);
    const shown = await panel(page);
    const w = { ...WORDS[c.lang], ...PLAN_WORDS[c.lang] };
    const inv = inverseOf(n, b);
    const L = b % n === 0 ? 0 : orderOf(n, b);
    const wanted = {
      [w.number]: isPrime(n) ? `${n}, ${w.prime}` : `${n} = ${primeFactors(n)}`,
      [w.base]: b === 0 ? `0 (Base=${n}n)` : `${b} (Base=${b}+${n}n)`,
      [w.inverse]: inv ? `${inv} (BInv=${inv}+${n}n)` : w.none,
    };
    // The period of 1/n, also in a base not prime to n.
    const P = b % n === 0 ? 0 : expansionText(n, b, 1, w.mark).period;
    if (P > 0) wanted[`${w.periodOf}${n}`] = `${P} ${P === 1 ? w.digits[0] : w.digits[1]}`;
    let count = 0;
    if (isPrime(n)) {
      wanted['p − 1'] = `${n - 1} = ${primeFactors(n - 1)}`;
      let seed = 0;
      for (let g = 1; g < n; ++g) {
        if (orderOf(n, g) !== n - 1) continue;
        ++count;
        if (seed === 0) seed = g;
      }
      wanted[w.seed] = String(seed);
      if (b % n !== 0) wanted[w.single] = L === n - 1 ? w.yes(n - 1) : w.no;
      // Whether n - k is single-period with every single-period k, or with none.
      let symmetric = true;
      let antisymmetric = true;
      for (let g = 1; g < n; ++g) {
        if (orderOf(n, g) !== n - 1) continue;
        if (orderOf(n, n - g) === n - 1) antisymmetric = false;
        else symmetric = false;
      }
      if (symmetric !== antisymmetric) wanted[w.symmetry] = symmetric ? w.symmetric : w.antisymmetric;
    } else {
      wanted[w.onPeriods] = onPeriodsText(n, b, w);
    }
    const problems = [];
    for (const [label, value] of Object.entries(wanted)) {
      if (shown.facts[label] !== value) problems.push(`${label}: "${shown.facts[label]}", not "${value}"`);
    }
    for (const label of Object.keys(shown.facts)) {
      if (!(label in wanted) && label !== w.share) problems.push(`a fact "${label}" of no plan`);
    }
    if (isPrime(n) !== (w.share in shown.facts)) problems.push(`${w.share}: "${shown.facts[w.share]}"`);
    if (isPrime(n) && !shown.facts[w.share].startsWith(`${count} / ${n - 1} = `)) problems.push(`${w.share}: "${shown.facts[w.share]}"`);
    const e = b === 0 ? { text: '' } : expansionText(n, b, 1, w.mark);
    if (shown.expansion !== e.text) problems.push(`the expansion reads "${shown.expansion}", not "${e.text}"`);
    if (b !== 0 && shown.lengths !== w.lengths(e.period, e.preperiod)) problems.push(`its lengths read "${shown.lengths}"`);
    if (shown.hidden) problems.push('the facts are hidden');
    const kind = await page.evaluate(() => window.portraitState.kind);
    if (kind === 2) problems.push('not on the plan');
    return problems;
  });
}

// The colour key: the ladder's colours for the palette on show, from the table the screen
// uses; every pixel of the figure is one of them, and the figure shows several.
for (const pair of [[1013, 170], [91, 10], [5501, 592]]) {
  await withPage(`the colour key holds the colours of the figure of ${pair.join('/')}`, async (page) => {
    await storeFiles(page, storedFiles(['Enter', 'Enter', 'Enter', 'Esc'], pair));
    await page.goto(address);
    await untilWaiting(page, 0);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const found = await page.evaluate(() => {
      const key = Array.from(document.querySelectorAll('#colour-key li'), (li) => li.dataset.rgb);
      const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
      const seen = new Map();
      for (let y = 60; y < 420; ++y) {
        for (let x = 140; x < 500; ++x) {
          if ((x - 319) ** 2 + (y - 240) ** 2 > 180 ** 2) continue;
          const i = 4 * (y * 640 + x);
          const rgb = [data[i], data[i + 1], data[i + 2]].map((c) => c.toString(16).padStart(2, '0')).join('');
          seen.set(rgb, (seen.get(rgb) || 0) + 1);
        }
      }
      return { key, seen: Array.from(seen.keys()) };
    });
    const problems = [];
    if (found.key.length !== 9) problems.push(`${found.key.length} colours in the key`);
    for (const rgb of found.seen) if (!found.key.includes(rgb)) problems.push(`#${rgb} of the figure is not in the key ${found.key}`);
    if (found.seen.length < 3) problems.push(`the figure shows ${found.seen.length} colours`);
    return problems;
  });
}

// The explain and keep groups: each button does what its key does, the canvas pixel for pixel
// against the headless program after the same keys; < > = wait for a pointed residue.
await withPage('the explain and keep buttons send their keys', async (page) => {
  await start(page, false);
  const keys = ['Enter', 'Enter', 'Enter', 'Ctrl+PgUp'];
  for (const word of keys) await press(page, word);
  const problems = [];
  const disabled = () => page.evaluate(() => Array.from(document.querySelectorAll('[data-pointed]'), (b) => b.disabled));
  if ((await disabled()).some((d) => !d)) problems.push('< > = are not greyed while nothing is pointed');
  const buttons = [['#explain [data-key="Tab"]:not([data-mods])', 'Tab'], ['#explain [data-key="Tab"]:not([data-mods])', 'Tab'],
    ['#explain [data-key="Tab"][data-mods="1"]', 'Shift+Tab'], ['#explain [data-key=">"]', '>'], ['#explain [data-key="<"]', '<'],
    ['#explain [data-key=">"]', '>']];
  for (const [selector, word] of buttons) {
    await touch(page, selector);
    keys.push(word);
  }
  if ((await disabled()).some((d) => d)) problems.push('< > = stay greyed while a residue is pointed');
  problems.push(...screenProblems(await differences(page, headlessShot([keys]))));
  for (const [selector, word] of [['#explain [data-key="="]', '='], ['#explain [data-key="?"]', '?']]) {
    await touch(page, selector);
    keys.push(word);
    problems.push(...screenProblems(await differences(page, headlessShot([keys]))).map((p) => `after ${word}: ${p}`));
  }
  for (const word of ['Esc', 'Esc', 'Esc']) {
    await press(page, word);
    keys.push(word);
    if (await page.evaluate(() => window.portraitState.kind) === 2) break;
  }
  await touch(page, '#keep [data-key="Insert"]');
  keys.push('Ins');
  problems.push(...screenProblems(await differences(page, headlessShot([keys]))).map((p) => `after Ins: ${p}`));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#keep [data-key="s"]')]);
  if (!/^portrait-\d+-\d+\.png$/.test(download.suggestedFilename())) problems.push(`Ctrl+S gave ${download.suggestedFilename()}`);
  await page.click('#keep [data-key="g"]');
  if (!(await titleOf(page)).includes(' - enregistrement GIF portrait-')) problems.push(`Ctrl+G: the title is "${await titleOf(page)}"`);
  return problems;
});

// The fraction field: its text goes as /, the text and Enter, and the canvas shows what the
// key shows; a field's text is never taken for the main loop's keys.
await withPage('the fraction field asks as the / key does', async (page) => {
  await start(page, false);
  const keys = ['Enter', 'Enter', 'Enter'];
  for (const word of keys) await press(page, word);
  await page.fill('#fraction-text', '1/7 10');
  await page.click('#fraction button[type="submit"]');
  await page.waitForFunction(() => window.portraitState.waiting && window.portraitState.said &&
    window.portraitState.said.pointed === 1, null, { timeout: 60000 });
  const problems = screenProblems(await differences(page, headlessShot([[...keys, '/', '"1/7 10"', 'Enter']])));
  const hash = await addressOf(page);
  if (hash !== '#7,10,1') problems.push(`the address ends with ${hash}`);
  return problems;
});

// A walk button held down repeats as a held key does, and stops when released.
await withPage('a walk button held down repeats, and stops when released', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
  const button = '#walk [data-key="ArrowRight"]:not([data-mods])';
  await page.locator(button).scrollIntoViewIfNeeded();
  const box = await page.evaluate((b) => document.querySelector(b).getBoundingClientRect().toJSON(), button);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(1500);
  await page.mouse.up();
  await page.waitForFunction(() => window.portraitState.waiting, null, { timeout: 60000 });
  const base = () => page.evaluate(() => window.portraitState.pair[1]);
  const released = await base();
  await page.waitForTimeout(700);
  const later = await base();
  const problems = [];
  if (released < 175) problems.push(`held 1.5 s, the base went from 170 to ${released} only`);
  if (later !== released) problems.push(`the base went on from ${released} to ${later} after the release`);
  return problems;
});

// Every control a thumb can use: at least 44 x 44 CSS px, naming its key, at a desk and on
// phones; the panel and the groups keep their place over a walk of ten screens.
const SIZES = [{ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 }];
for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
  for (const deviceScaleFactor of [1, 2, 3]) SIZES.push({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
}
for (const size of SIZES) {
  const { width, height } = size.viewport;
  await withPage(`controls for a thumb and a layout that stays put at ${width}x${height}, ${size.deviceScaleFactor} device pixels per pixel`, async (page) => {
    await start(page, false);
    for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
    const boxes = () => page.evaluate(() => ['#panel', '#walk', '#explain', '#keep', '#gallery', '#screen']
      .map((s) => JSON.stringify(document.querySelector(s).getBoundingClientRect().toJSON())));
    const problems = [];
    const controls = await page.evaluate(() => Array.from(document.querySelectorAll('#walk button, #explain button, #explain input, #keep button, #gallery button'),
      (e) => ({ name: e.getAttribute('aria-label') || e.textContent, box: e.getBoundingClientRect().toJSON(),
        keys: e.getAttribute('aria-keyshortcuts'), id: e.id })));
    for (const c of controls) {
      if (c.box.width < 44 || c.box.height < 44) problems.push(`${c.name} is ${c.box.width}x${c.box.height}`);
      if (!c.keys && !['copy-link', 'fraction-text', 'legend-button'].includes(c.id)) problems.push(`${c.name} names no key`);
    }
    const keys = Object.fromEntries(await page.evaluate(() => Array.from(document.querySelectorAll('#touch [aria-keyshortcuts]'),
      (e) => [e.getAttribute('aria-keyshortcuts'), true])));
    for (const wanted of ['Tab', 'Shift+Tab', '=', '<', '>', '?', '/', 'Insert', 'Control+S', 'Control+G', 'ArrowUp', 'Alt+ArrowUp', 'End']) {
      if (!keys[wanted]) problems.push(`no control names ${wanted}`);
    }
    // No group leaves one control alone on a row of its own.
    const rows = await page.evaluate(() => ['#walk', '#explain', '#keep'].map((s) => {
      const counts = new Map();
      for (const e of document.querySelector(s).children) {
        const top = Math.round(e.getBoundingClientRect().top);
        counts.set(top, (counts.get(top) || 0) + 1);
      }
      return [s, Array.from(counts.values())];
    }));
    for (const [group, counts] of rows) {
      if (counts.length > 1 && counts.includes(1)) problems.push(`${group} leaves a control alone on a row: ${counts.join(' + ')}`);
    }
    const first = await boxes();
    for (const word of ['Right', 'Up', 'h', 'Enter', 'Alt+Up', 'Tab', 'Tab', 'Esc', 'Down', 'End', 'Esc', 'Left']) {
      await press(page, word);
      const now = await boxes();
      now.forEach((box, i) => {
        if (box !== first[i]) problems.push(`after ${word} ${['the panel', 'walk', 'explain', 'keep', 'the gallery', 'the screen'][i]} moved: ${first[i]} -> ${box}`);
      });
    }
    if (width < height) {
      // Upright: the canvas, the panel's first lines and the explain group without scrolling.
      const explain = JSON.parse(first[2]);
      if (explain.bottom > height) problems.push(`the explain group ends at ${explain.bottom} in ${height}`);
    } else if (width > height && !size.hasTouch) {
      const screen = JSON.parse(first[5]);
      if (screen.bottom > height) problems.push(`the screen ends at ${screen.bottom} in ${height}`);
    }
    return problems.slice(0, 12);
  }, size);
}
// The panel's box holds more than it shows on a phone: a cue says so, scrolls on, and goes
// once the end is in view; on a desk, where it all fits, there is none.
async function moreCue(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.evaluate(() => {
    const panel = document.getElementById('panel');
    const more = document.getElementById('more');
    const box = panel.getBoundingClientRect();
    const shown = Array.from(panel.querySelectorAll('#facts-box > *, #screen-text > li')).filter((e) => !e.closest('[hidden]'));
    const cue = more.getBoundingClientRect();
    return { hidden: more.hidden, text: more.textContent.trim(), scrolled: panel.scrollTop,
      below: shown[shown.length - 1].getBoundingClientRect().bottom > box.bottom + 1,
      inside: cue.top >= box.top - 1 && cue.bottom <= box.bottom + 1 };
  });
}
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
for (const [lang, size, text] of [['fr', PHONE, 'suite des faits ↓'], ['en', PHONE, 'more facts below ↓'],
  ['fr', { viewport: { width: 1280, height: 800 } }, '']]) {
  await withPage(`the panel says when more follows below at ${size.viewport.width}x${size.viewport.height} in ${lang}`, async (page) => {
    await start(page, false, lang === 'en' ? 'en' : '');
    for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
    const problems = [];
    const seen = async (when) => {
      const cue = await moreCue(page);
      if (cue.hidden === cue.below) problems.push(`${when}: the cue is ${cue.hidden ? 'hidden' : 'shown'}, the panel's end ${cue.below ? 'below' : 'in view'}`);
      if (!cue.hidden && !cue.inside) problems.push(`${when}: the cue lies outside the panel`);
      return cue;
    };
    const first = await seen('at first');
    if (text === '') return problems;
    if (first.hidden || first.text !== text) problems.push(`the cue reads "${first.text}"${first.hidden ? ', hidden' : ''}`);
    await page.click('#more');
    await page.waitForTimeout(800);
    const on = await seen('after a tap on the cue');
    if (on.scrolled <= first.scrolled) problems.push('a tap on the cue does not scroll');
    await page.evaluate(() => { const panel = document.getElementById('panel'); panel.scrollTop = panel.scrollHeight; });
    const end = await seen('at the end');
    if (!end.hidden) problems.push('the cue stays at the end');
    await page.evaluate(() => { document.getElementById('panel').scrollTop = 0; });
    await seen('back at the top');
    return problems;
  }, size);
}

await withPage('the canvas stays in view on a desk 1000 px high at 2 device pixels', async (page) => {
  await start(page, false);
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return box.bottom <= 1000 && box.top >= 0 ? [] : [`the screen spans ${box.top} … ${box.bottom}`];
}, { viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 2 });

// Every string of the English page is English: its texts, labels, title and description, the
// panel's words and the upload question; the program's own texts are its English screens.
await withPage('no French word in the English page', async (page) => {
  await start(page, false, 'en');
  for (const word of ['Enter', 'Enter', 'Enter', 'Ctrl+PgUp', 'Tab']) await press(page, word);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const lines = STORE.slice(0, 3);
  const gallery = storedFiles([...lines, 'Esc'])[1][1].split('\r\n');
  gallery[1] = '9999';
  gallery[8] = '';
  await page.setInputFiles('#upload', { name: 'g.txt', mimeType: 'text/plain', buffer: Buffer.from(gallery.join('\r\n'), 'latin1') });
  await page.waitForSelector('#ask[open]');
  await written(page);
  const strings = await page.evaluate(() => {
    const out = [document.title, document.querySelector('meta[name="description"]').content];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      if (node.parentElement.closest('[lang="fr"], #screen-text, script')) continue;
      if (node.nodeValue.trim() !== '') out.push(node.nodeValue.trim());
    }
    for (const e of document.querySelectorAll('[aria-label], [placeholder], [title]')) {
      if (e.closest('[lang="fr"]')) continue;
      for (const a of ['aria-label', 'placeholder', 'title']) if (e.getAttribute(a)) out.push(e.getAttribute(a));
    }
    return out;
  });
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  const french = /[àâçéèêëîïôûùœ]|\b(le|la|les|des|du|une?|est|et|sur|par|pour|nombre|touches?|écran|ligne|remplacée?|hasard|sans)\b/i;
  const problems = strings.filter((t) => french.test(t)).map((t) => `"${t}"`);
  if (!/expansions/.test(manifest.description)) problems.push('the manifest has no English description');
  return problems;
});

// The legend as text: the same table as the ? pages, in both languages, every label and title
// of the text among the texts the pages draw.
for (const lang of ['fr', 'en']) {
  await withPage(`the legend as text is the ? pages' table in ${lang}`, async (page) => {
    await start(page, false, lang === 'en' ? 'en' : '');
    for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
    await page.click('#legend-button');
    await page.waitForFunction(() => !document.getElementById('legend-text').hidden);
    const text = await page.evaluate(() => ({
      labels: Array.from(document.querySelectorAll('#legend-rows dt'), (e) => e.textContent),
      sentences: Array.from(document.querySelectorAll('#legend-rows dd'), (e) => e.textContent),
      titles: Array.from(document.querySelectorAll('#legend-rows h3'), (e) => e.textContent),
      sizes: Array.from(document.querySelectorAll('#legend-rows dt, #legend-rows dd'), (e) => parseFloat(getComputedStyle(e).fontSize)) }));
    await page.focus('#screen');
    const drawn = new Set();
    await press(page, '?');
    for (let i = 0; i < 4; ++i) {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      for (const line of await page.evaluate(() => Array.from(document.querySelectorAll('#screen-text li'), (li) => li.textContent))) drawn.add(line.trim());
      await press(page, 'PgDn');
    }
    const problems = [];
    if (text.labels.length < 20) problems.push(`${text.labels.length} labels`);
    for (const label of text.labels) if (!drawn.has(label)) problems.push(`"${label}" is on no page`);
    const spaced = new Set(Array.from(drawn, (line) => line.replace(/(?<=\S) (?=\S)/g, '').replace(/ {2,}/g, ' ')));
    for (const title of text.titles) if (!spaced.has(title)) problems.push(`the title "${title}" is on no page`);
    // Each sentence starts as its first row on the page does.
    for (const sentence of text.sentences) {
      if (![...drawn].some((line) => line.length > 8 && sentence.startsWith(line))) problems.push(`"${sentence}" is on no page`);
    }
    if (Math.min(...text.sizes) < 14) problems.push(`text of ${Math.min(...text.sizes)} px`);
    return problems.slice(0, 10);
  }, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
}

// The live region of a portrait announces briefly (the pair and the expansion), at most once
// a second while the mouse runs over the residues.
await withPage('the announcements are brief and at most one a second', async (page) => {
  await start(page, false);
  for (const word of ['Enter', 'Enter', 'Enter', 'Ctrl+PgUp']) await press(page, word);
  await page.evaluate(() => {
    window.announced = [];
    new MutationObserver(() => window.announced.push([performance.now(), document.getElementById('announce').textContent]))
      .observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true });
  });
  for (let i = 0; i < 40; ++i) {
    const [x, y] = await clientPoint(page, Math.trunc(319 + 239 * Math.sin(i / 6)), Math.trunc(240 - 239 * Math.cos(i / 6)));
    await page.mouse.move(x, y);
    await page.waitForTimeout(50);
  }
  await page.waitForTimeout(1200);
  const announced = await page.evaluate(() => window.announced);
  const problems = [];
  if (announced.length < 2) problems.push(`${announced.length} announcement(s) while the mouse pointed for 2 s`);
  for (let i = 1; i < announced.length; ++i) {
    if (announced[i][0] - announced[i - 1][0] < 990) problems.push(`two announcements ${Math.round(announced[i][0] - announced[i - 1][0])} ms apart`);
  }
  for (const [, text] of announced) {
    if (text.length > 160 || !/^Nombre \d+, base \d+\./.test(text)) problems.push(`announced "${text}"`);
  }
  const live = await page.evaluate(() => document.getElementById('announce').getAttribute('aria-live'));
  if (live !== 'polite') problems.push(`aria-live is ${live}`);
  return problems;
});

// An accessibility checker, as a browser checks: no serious or critical finding on the
// portrait, a pointed period, the legend and the edit mode, at a desk and on a phone.
const axeSource = fs.readFileSync(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
for (const size of [{ viewport: { width: 1280, height: 800 } }, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }]) {
  await withPage(`no serious accessibility finding at ${size.viewport.width}x${size.viewport.height}`, async (page) => {
    await start(page, false);
    const problems = [];
    const check = async (where) => {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      if (!await page.evaluate(() => !!window.axe)) await page.addScriptTag({ content: axeSource });
      const found = await page.evaluate(async () => (await window.axe.run(document)).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
      problems.push(...found.map((f) => `${where}: ${f}`));
    };
    for (const word of ['Enter', 'Enter', 'Enter']) await press(page, word);
    await check('the portrait');
    await press(page, 'Tab');
    await check('a pointed period');
    await press(page, '?');
    await check('the legend');
    for (const word of ['Esc', 'Esc', 'Esc']) {
      if (await page.evaluate(() => window.portraitState.kind) === 2) break;
      await press(page, word);
    }
    await press(page, '.');
    await check('the edit mode');
    return problems;
  }, size);
}

server.close();
if (passed + failures === 0) {
  console.log(`no page test is named "${only}"`);
  ++failures;
} else if (failures > 0) {
  console.log(`${failures} page test(s) failed`);
} else {
  console.log('all page tests passed');
}
console.log(`${passed} passed, ${failures} failed`);
process.exit(failures > 0 ? 1 : 0);
