// A measurement, not a test: the time the page takes to draw a portrait again (Enter),
// from the key to the screen shown, and the native program's --render of the same pair;
// with --bench, the native drawing in process too (portrait_bench's Portrait/N/B/rapide, for
// the pairs it has), and the ratio. Also a changed screen (Left after Right: the pair comes
// back, every pixel of the figure drawn again over another one) and when the page's files
// are asked for and the program starts, each request taking --latency ms.
//   node measure_speed.mjs --site build-web/site --portrait build/portrait
//        [--bench build/portrait_bench] [--pair 5499,1]... [--rounds 9] [--against SITE]
//        [--latency 40]
// --pair may come several times. --against measures another build of the site (an older
// one) in the same run, round by round in turn with --site, so that both see the same load.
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
function options(name) {
  const values = [];
  process.argv.forEach((arg, i) => {
    if (arg === name && i + 1 < process.argv.length) values.push(process.argv[i + 1]);
  });
  return values;
}
const sites = [path.resolve(option('--site', 'build-web/site'))];
if (option('--against', '')) sites.push(path.resolve(option('--against', '')));
const labels = sites.length > 1 ? ['site', 'against'] : ['page'];
const portrait = path.resolve(option('--portrait', 'build/portrait'));
const pairs = (options('--pair').length ? options('--pair') : ['5499,1']).map((p) => p.split(',').map(Number));
const rounds = Math.max(1, Number(option('--rounds', '9')));
const bench = option('--bench', '');
const latency = Number(option('--latency', '40'));

// INIT.TXT and the gallery of a headless run; the pair goes into INIT.TXT.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-speed-'));
try {
  execFileSync(portrait, ['--headless', '--keys', 'Enter Enter Enter Esc'], { cwd: folder });
} catch (error) {
  if (error.status !== 130) throw error;
}
const initLines = fs.readFileSync(path.join(folder, 'INIT.TXT'), 'latin1').split('\r\n');
function initFor([number, base]) {
  const lines = [...initLines];
  lines[1] = String(number);
  lines[3] = String(base);
  return lines.join('\r\n');
}
const gallery = fs.readFileSync(path.join(folder, 'PORTRAIT.QOR'), 'latin1');

function nativeRender([number, base]) {
  const times = [];
  for (let i = 0; i < rounds; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(portrait, ['--render', String(number), String(base), path.join(folder, 'r.png')]);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return times;
}

// Cross-origin isolated (the two headers), so that performance.now() counts in microseconds
// rather than in tenths of a millisecond.
function serve(root) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    const types = { '.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html', '.css': 'text/css' };
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store', 'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
const servers = await Promise.all(sites.map(serve));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'portrait-chromium-'));
const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args });

// One page per site, started on the pair; with latency, every request of the page waits
// that many ms, as over a network.
async function open(server, pair, latency = 0) {
  const page = await context.newPage();
  if (latency > 0) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency, downloadThroughput: -1, uploadThroughput: -1 });
  }
  await page.addInitScript(([i, g]) => {
    localStorage.setItem('portrait:INIT.TXT', i);
    localStorage.setItem('portrait:PORTRAIT.QOR', g);
  }, [initFor(pair), gallery]);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.portraitState && window.portraitState.waiting, null, { timeout: 60000 });
  await page.focus('#screen');
  return page;
}
// A key, then the time from its arrival to the next wait, the screen shown: measured inside
// the page.
async function timed(page, key) {
  const before = await page.evaluate(() => window.portraitState.waits);
  await page.keyboard.press(key);
  await page.waitForFunction((b) => window.portraitState.waiting && window.portraitState.waits > b, before);
  return page.evaluate(() => window.portraitState.blockedAt - window.portraitState.keyAt);
}
// When each file was asked for and had come, and when the program started, from the
// navigation's start.
async function fetches(page) {
  return page.evaluate(() => {
    const files = {};
    for (const entry of performance.getEntriesByType('resource')) {
      const name = entry.name.split('/').pop();
      if (['page.js', 'portrait.js', 'portrait.wasm', 'portrait.data'].includes(name)) {
        // A preload the program's own request does not take is fetched twice.
        const times = files[name] ? files[name][2] + 1 : 1;
        files[name] = [entry.startTime, entry.responseEnd, times];
      }
    }
    return { files, started: window.portraitState.startAt };
  });
}

const best = (list) => Math.min(...list);
// The median as well: on a loaded machine the best alone flatters.
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(2);

// The native drawing in process, median of 5 repetitions, in ms; null for a pair the
// benchmark does not have.
function nativeDrawing([number, base]) {
  if (!bench) return null;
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
  if (runs.length === 0) return null;
  return runs[0].real_time / (runs[0].time_unit === 'us' ? 1000 : runs[0].time_unit === 'ns' ? 1e6 : 1);
}

const loads = [];
for (const server of servers) {
  const page = await open(server, pairs[0], latency);
  loads.push(await fetches(page));
  await page.close();
}
for (const pair of pairs) {
  const drawingBefore = nativeDrawing(pair);
  const pages = [];
  for (const server of servers) pages.push(await open(server, pair));
  const again = pages.map(() => []);
  const changed = pages.map(() => []);
  for (let i = 0; i < rounds; ++i) {
    for (let s = 0; s < pages.length; ++s) again[s].push(await timed(pages[s], 'Enter'));
    for (let s = 0; s < pages.length; ++s) {
      await timed(pages[s], 'ArrowRight');
      changed[s].push(await timed(pages[s], 'ArrowLeft'));
    }
  }
  const title = `Portrait ${pair[0]} ${pair[1]}`;
  for (const page of pages) await page.close();
  const render = nativeRender(pair);
  // The native drawing before the page's rounds too, the lower kept: a machine busy for a
  // moment slows one of them.
  const drawings = [drawingBefore, nativeDrawing(pair)].filter((d) => d !== null);
  const drawing = drawings.length ? Math.min(...drawings) : null;
  // --render's time holds the process's start, the fonts and the PNG: the drawing alone is
  // portrait_bench's Portrait/N/B.
  console.log(`${title}: native --render (whole process) best ${ms(best(render))} ms, median ${ms(median(render))} ms` +
    (drawing === null ? (bench ? `; portrait_bench has no Portrait/${pair[0]}/${pair[1]}` : '')
      : `; native drawing in process, median ${ms(drawing)} ms`));
  pages.forEach((page, s) => {
    for (const [what, list] of [['Enter', again[s]], ['changed', changed[s]]]) {
      const ratio = drawing === null ? ''
        : `: ${(best(list) / drawing).toFixed(2)} x (best), ${(median(list) / drawing).toFixed(2)} x (median)`;
      console.log(`  ${labels[s].padEnd(7)} ${what.padEnd(7)} key to screen, best ${ms(best(list))} ms, ` +
        `median ${ms(median(list))} ms${ratio}`);
    }
  });
}
loads.forEach((load, s) => {
  const files = Object.entries(load.files).sort((a, b) => a[1][0] - b[1][0])
    .map(([name, [start, end, times]]) => `${name} ${ms(start)}-${ms(end)}${times > 1 ? ` (fetched ${times} times)` : ''}`)
    .join(', ');
  console.log(`  ${labels[s].padEnd(7)} with ${latency} ms a request, asked-arrived ms: ${files}; ` +
    `program started at ${ms(load.started)} ms`);
});
await context.close();
fs.rmSync(profile, { recursive: true, force: true });
fs.rmSync(folder, { recursive: true, force: true });
for (const server of servers) server.close();
