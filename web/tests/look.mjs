// Screenshots of the page at a few sizes, to look at (not a test).
//   node look.mjs --site build-web/site --out DIR [--lang en] [--keys End,Tab]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import os from 'node:os';
import { chromium } from 'playwright-core';
function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const site = path.resolve(option('--site', 'build-web/site'));
const out = path.resolve(option('--out', '.'));
const hash = option('--hash', '');
const lang = option('--lang', '');
const keys = option('--keys', '').split(',').filter((k) => k !== '');
const types = { '.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html', '.css': 'text/css' };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname;
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const args = ['--disable-gpu', '--no-sandbox'];
const sizes = [['desk', { width: 1280, height: 800 }, 1, false], ['desk2', { width: 1400, height: 1000 }, 2, false], ['up', { width: 390, height: 844 }, 3, true],
  ['lying', { width: 844, height: 390 }, 2, true]];
for (const [name, viewport, deviceScaleFactor, touch] of sizes) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-look-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true,
    args, viewport, deviceScaleFactor, hasTouch: touch, isMobile: touch });
  const page = context.pages()[0];
  await page.goto(`http://127.0.0.1:${server.address().port}/?test${lang ? '&lang=' + lang : ''}${hash}`);
  await page.waitForFunction(() => window.portraitState && window.portraitState.waiting, null, { timeout: 60000 });
  await page.focus('#screen');
  for (const key of ['Enter', 'Enter', 'Enter', ...keys]) {
    const before = await page.evaluate(() => window.portraitState.waits);
    await page.keyboard.press(key);
    await page.waitForFunction((b) => window.portraitState.waiting && window.portraitState.waits > b, before);
  }
  console.log(name, await page.evaluate(() => ({ coarse: matchMedia('(pointer: coarse)').matches,
    touch: navigator.maxTouchPoints, cls: document.body.className, hash: location.hash,
    box: document.getElementById('screen').getBoundingClientRect().toJSON(), text: document.getElementById('screen-text').innerText.slice(0, 200) })));
  await page.screenshot({ path: path.join(out, name + '.png') });
  await context.close();
}
server.close();
