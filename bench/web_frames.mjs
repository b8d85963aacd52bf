// The web app's frame work beside the desktop's, scene by scene, in one run: the game's own
// `--bench-frames N` in headless Chromium (the page of build-web/site, served here) and in the
// native window under a virtual display (xvfb-run), taken in turn so that the machine's load
// falls on both alike. Also the page's start to its first frame beside the desktop's process
// start to its first frame, and the sizes of the site. bench/web_frames.sh runs it.
//
//   node bench/web_frames.mjs [--frames N] [--native BIN] [--site DIR]... [--runs R] [--software | --webgl] [SCENE...]
//
// --software: the page draws on the processor (SDL_RENDER_DRIVER=software); --webgl: with WebGL
// (SDL_RENDER_DRIVER=opengles2) even where the game would choose the processor (an emulated
// graphics processor). --site twice or more: each site in turn, scene by scene, beside the same
// native runs (a build before and after a change, measured alike).
// SCENE "menu" is the launch scene with an empty save (the first start's language screen).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
// puppeteer-core comes with the browser test's packages (tests/web; npm ci there).
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');

const opts = { frames: 600, native: 'build/umbral', sites: [], runs: 1, scenes: [], driver: '' };
for (let i = 2; i < process.argv.length; ++i) {
  const a = process.argv[i];
  if (a === '--frames') opts.frames = Number(process.argv[++i]);
  else if (a === '--native') opts.native = process.argv[++i];
  else if (a === '--site') opts.sites.push(process.argv[++i]);
  else if (a === '--runs') opts.runs = Number(process.argv[++i]);
  else if (a === '--software') opts.driver = 'software';
  else if (a === '--webgl') opts.driver = 'opengles2';
  else opts.scenes.push(a);
}
if (!opts.scenes.length) opts.scenes = ['menu', 'Scena_1', 'Scena_5_2_1', 'Scena_11y12', 'Scena_18'];
if (!opts.sites.length) opts.sites.push('build-web/site');
const sites = opts.sites.map((s) => path.resolve(root, s));
const native = path.resolve(root, opts.native);

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.json': 'application/json' };
function serve(site) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.resolve(site, rel);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// "bench: frame work (...) ms: p50 A, p90 B, p99 C, max D" and the first frame's wall clock.
function parse(lines) {
  const out = {};
  for (const l of lines) {
    let m = l.match(/^bench: frame work .* ms: p50 ([\d.]+), p90 ([\d.]+), p99 ([\d.]+)/);
    if (m) [out.p50, out.p90, out.p99] = m.slice(1, 4).map(Number);
    m = l.match(/^bench: first frame shown at (\d+) ns/);
    if (m) out.shownMs = Number(BigInt(m[1]) / 1000n) / 1000;
    m = l.match(/^bench: \d+ frames of .* ([\d.]+) frames per second/);
    if (m) out.fps = Number(m[1]);
  }
  return out;
}

function sceneArgs(scene) {
  return scene === 'menu' ? [] : ['--scene', scene];
}

function runNative(scene) {
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'umbral-bench-'));
  const start = Date.now();
  const p = spawnSync('xvfb-run', ['-a', native, '--data', 'data', '--save-dir', save, ...sceneArgs(scene),
    '--bench-frames', String(opts.frames)], { cwd: root, encoding: 'utf8' });
  fs.rmSync(save, { recursive: true, force: true });
  const r = parse(p.stdout.split('\n'));
  // xvfb-run's own start (the display server) is not the game's: the game's start is taken
  // from bench/window_start.sh's way below, so this first frame is left out here.
  delete r.shownMs;
  return r;
}

// The desktop's start to its first frame, as bench/window_start.sh takes it, under one display.
function nativeStart(scene) {
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'umbral-bench-'));
  const script = `start=$(date +%s%N); "${native}" --data data ${sceneArgs(scene).join(' ')} --bench-frames 1 ` +
    `--save-dir "${save}" 2>/dev/null | grep 'first frame shown' | awk -v s=$start '{print ($6 - s) / 1e6}'`;
  const ms = Number(execFileSync('xvfb-run', ['-a', 'bash', '-c', script], { cwd: root, encoding: 'utf8' }).trim());
  fs.rmSync(save, { recursive: true, force: true });
  return ms;
}

async function runPage(browser, base, scene) {
  const driver = opts.driver;
  const context = await browser.createBrowserContext();  // its own IndexedDB: an empty save
  const page = await context.newPage();
  // A renderer by name: on the processor (the blends and the light pass in wasm), or WebGL.
  if (driver) {
    await page.evaluateOnNewDocument((d) => {
      window.Module = { preRun: [() => { window.Module.ENV.SDL_RENDER_DRIVER = d; }] };
    }, driver);
  }
  await page.setViewport({ width: 1200, height: 600 });
  const lines = [];
  const errors = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  const args = [...sceneArgs(scene), '--bench-frames', String(opts.frames)].join(' ');
  await page.goto(`${base}?args=${encodeURIComponent(args)}`);
  await page.waitForFunction(() => window.umbralExited !== undefined, { timeout: 300000 });
  const origin = await page.evaluate(() => performance.timeOrigin);
  await context.close();
  const r = parse(lines);
  if (r.shownMs !== undefined) r.startMs = r.shownMs - origin;
  if (errors.length) r.errors = errors;
  return r;
}

function gzipSizes(site) {
  let raw = 0;
  let gz = 0;
  for (const name of fs.readdirSync(site, { recursive: true })) {
    const f = path.join(site, name);
    if (!fs.statSync(f).isFile()) continue;
    const bytes = fs.readFileSync(f);
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  const wasm = fs.statSync(path.join(site, 'umbral.wasm')).size;
  const wasmGz = zlib.gzipSync(fs.readFileSync(path.join(site, 'umbral.wasm')), { level: 9 }).length;
  return { raw, gz, wasm, wasmGz };
}

const fmt = (x) => (x === undefined ? '-' : x.toFixed(2));
const servers = await Promise.all(sites.map((s) => serve(s)));
const bases = servers.map((sv) => `http://127.0.0.1:${sv.address().port}/`);
const label = (i) => (sites.length > 1 ? ` [${path.relative(root, sites[i]) || sites[i]}]` : '');
const browserArgs = ['--autoplay-policy=no-user-gesture-required'];
if (process.getuid && process.getuid() === 0) browserArgs.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true, args: browserArgs, userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'umbral-bench-profile-')) });
const worst = sites.map(() => 0);
console.log(`frame work, ms (${opts.frames} frames; best of ${opts.runs} by p50)   p50 web / native (x)   p99 web / native (x)   fps web / native`);
for (const scene of opts.scenes) {
  const web = sites.map(() => null);
  let nat = null;
  for (let r = 0; r < opts.runs; ++r) {
    for (let i = 0; i < sites.length; ++i) {
      const w = await runPage(browser, bases[i], scene);
      if (!web[i] || w.p50 < web[i].p50) web[i] = w;
    }
    const n = runNative(scene);
    if (!nat || n.p50 < nat.p50) nat = n;
  }
  for (let i = 0; i < sites.length; ++i) {
    const x50 = web[i].p50 / nat.p50;
    const x99 = web[i].p99 / nat.p99;
    worst[i] = Math.max(worst[i], x50, x99);
    console.log(`${scene.padEnd(14)} ${fmt(web[i].p50)} / ${fmt(nat.p50)} (${fmt(x50)})   ${fmt(web[i].p99)} / ${fmt(nat.p99)} (${fmt(x99)})` +
      `   ${fmt(web[i].fps)} / ${fmt(nat.fps)}${label(i)}${web[i].errors ? '   page errors: ' + web[i].errors.join('; ') : ''}`);
  }
}
for (let i = 0; i < sites.length; ++i) console.log(`worst ratio ${fmt(worst[i])} (within 3x: ${worst[i] <= 3 ? 'yes' : 'no'})${label(i)}`);
for (const scene of ['menu']) {
  const starts = sites.map(() => []);
  const natives = [];
  for (let r = 0; r < 3; ++r) {
    for (let i = 0; i < sites.length; ++i) starts[i].push((await runPage(browser, bases[i], scene)).startMs);
    natives.push(nativeStart(scene));
  }
  const median = (v) => v.sort((a, b) => a - b)[Math.floor(v.length / 2)];
  for (let i = 0; i < sites.length; ++i) {
    console.log(`start to first frame (${scene}, median of 3): page ${fmt(median(starts[i]))} ms (from navigation), ` +
      `desktop ${fmt(median(natives))} ms (from the process's start)${label(i)}`);
  }
}
await browser.close();
for (const sv of servers) sv.close();
for (let i = 0; i < sites.length; ++i) {
  const s = gzipSizes(sites[i]);
  console.log(`sizes: umbral.wasm ${(s.wasm / 1e6).toFixed(2)} MB (${(s.wasmGz / 1e6).toFixed(2)} MB gzipped); ` +
    `site/ ${(s.raw / 1e6).toFixed(2)} MB, ${(s.gz / 1e6).toFixed(2)} MB gzipped${label(i)}`);
}
