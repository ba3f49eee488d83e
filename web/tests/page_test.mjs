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
    '.wasm': 'application/wasm', '.data': 'application/octet-stream' }[path.extname(file)] ||
    'application/octet-stream';
}
function serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': mimeType(file), 'Cache-Control': 'no-store' });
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
  if (only && name !== only) return;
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
  if (reload) await page.reload(); else await page.goto(address + (lang ? '&lang=' + lang : ''));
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
  if (!page.url().endsWith('?test&lang=en')) problems.push('the address is ' + page.url());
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
  for (const selector of [row('Enter'), row('Enter'), row('Enter'), row('ArrowRight'), row('ArrowUp'),
    row('ArrowUp', 4), '#touch [data-mod="ctrl"]', row('ArrowRight'), row('ArrowRight', 4), row('+')]) {
    await touch(page, selector);
  }
  const problems = screenProblems(await differences(page, headlessShot([walk])));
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
    ['Control+s', true], ['Control+e', true], ['Tab', true], ['Backspace', true],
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
  const firstTitle = await second.title();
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
    const shown = await page.title();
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
  const title = await page.title();
  if (!title.includes('non enregistré')) problems.push(`the title is "${title}"`);
  page.consoleLines.length = 0;
  await press(page, 'Right');
  if (await page.evaluate(() => window.portraitState.ended)) problems.push('the program ended');
  return problems;
});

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
