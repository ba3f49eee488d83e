// A measurement, not a test: the time the page takes to draw a portrait again (Enter),
// from the key to the screen shown, and the native program's --render of the same pair;
// with --bench, the native drawing in process too (portrait_bench's Portrait/N/B/rapide, for
// the pairs it has), and the ratio.
//   node measure_speed.mjs --site build-web/site --portrait build/portrait
//        [--bench build/portrait_bench] [--pair 5499,1] [--rounds 9]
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
const [number, base] = option('--pair', '5499,1').split(',').map(Number);
const rounds = Math.max(1, Number(option('--rounds', '9')));
const bench = option('--bench', '');

// INIT.TXT and the gallery of a headless run, with the pair put in INIT.TXT.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-speed-'));
try {
  execFileSync(portrait, ['--headless', '--keys', 'Enter Enter Enter Esc'], { cwd: folder });
} catch (error) {
  if (error.status !== 130) throw error;
}
const lines = fs.readFileSync(path.join(folder, 'INIT.TXT'), 'latin1').split('\r\n');
lines[1] = String(number);
lines[3] = String(base);
const init = lines.join('\r\n');
const gallery = fs.readFileSync(path.join(folder, 'PORTRAIT.QOR'), 'latin1');

const native = [];
for (let i = 0; i < rounds; ++i) {
  const start = process.hrtime.bigint();
  execFileSync(portrait, ['--render', String(number), String(base), path.join(folder, 'r.png')]);
  native.push(Number(process.hrtime.bigint() - start) / 1e6);
}
fs.rmSync(folder, { recursive: true, force: true });

const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname;
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
  const types = { '.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html', '.css': 'text/css' };
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-chromium-'));
const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args });
const page = context.pages()[0] || await context.newPage();
await page.addInitScript(([i, g]) => {
  localStorage.setItem('portrait:INIT.TXT', i);
  localStorage.setItem('portrait:PORTRAIT.QOR', g);
}, [init, gallery]);
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForFunction(() => window.portraitState && window.portraitState.waiting, null, { timeout: 60000 });
await page.focus('#screen');
const web = [];
for (let i = 0; i < rounds; ++i) {
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.keyboard.press('Enter');
  await page.waitForFunction((b) => window.portraitState.waiting && window.portraitState.waits > b, before);
  // From the key's arrival to the next wait, the screen shown: measured inside the page.
  web.push(await page.evaluate(() => window.portraitState.blockedAt - window.portraitState.keyAt));
}
const title = await page.title();
await context.close();
fs.rmSync(profile, { recursive: true, force: true });
server.close();
const best = (list) => Math.min(...list).toFixed(2);
// The median as well: on a loaded machine the best alone flatters.
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return (sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2).toFixed(2);
};
// --render's time holds the process's start, the fonts and the PNG: the drawing alone is
// portrait_bench's Portrait/N/B.
console.log(`${title}: page, key to screen, best ${best(web)} ms, median ${median(web)} ms; ` +
  `native --render (whole process) best ${best(native)} ms, median ${median(native)} ms`);
if (bench) {
  const file = path.join(os.tmpdir(), `portrait-speed-${process.pid}.json`);
  execFileSync(bench, [`--benchmark_filter=^Portrait/${number}/${base}/rapide$`, `--benchmark_out=${file}`,
    '--benchmark_out_format=json', '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'],
  { stdio: 'ignore' });
  // A filter that matches nothing writes no report.
  let runs = [];
  try {
    runs = JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks.filter((b) => b.aggregate_name === 'median');
  } catch (error) {
    runs = [];
  }
  fs.rmSync(file, { force: true });
  if (runs.length === 0) {
    console.log(`portrait_bench has no Portrait/${number}/${base}`);
  } else {
    const drawing = runs[0].real_time / (runs[0].time_unit === 'us' ? 1000 : runs[0].time_unit === 'ns' ? 1e6 : 1);
    console.log(`  native drawing in process, median ${drawing.toFixed(2)} ms: the page takes ` +
      `${(Number(best(web)) / drawing).toFixed(2)} x (best), ${(Number(median(web)) / drawing).toFixed(2)} x (median)`);
  }
}
