// The web app in Debian's Chromium, headless, on a phone-sized touch screen, served by a small
// static server of its own: the first visit, the language chosen by a tap and kept in IndexedDB
// across a reload and a browser restart, the offline start, the save exported and imported back,
// New game and a walk, and no page errors on the way. State is read from the game's own dumps
// (?args=--frames N --dump-state prints them to the console) and from the save folder.
//
//   node browser-test.mjs [SITE]      (default: build-web/site; CHROMIUM names the browser)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build-web', 'site'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const kWait = 90000;  // the longest any one step may take, on a loaded machine

// --- A static server with the content types the page needs ---------------------------------
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.json': 'application/json',
};

function serve(root, port = 0) {
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.resolve(root, rel);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    close: () => new Promise((done) => {
      for (const s of sockets) s.destroy();
      server.close(done);
    }),
  })));
}

// --- The browser -------------------------------------------------------------------------
const pageErrors = [];

function launch(profile) {
  const args = ['--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args, protocolTimeout: kWait });
}

// A phone-sized tab whose console lines are kept.
async function phoneTab(browser) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()).replace('HeadlessChrome', 'Chrome') + ' Mobile' });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => pageErrors.push(String(e && e.message || e)));
  return { page, lines };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, test, ms = kWait) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(100);
  }
}

// The game's state dump printed by --dump-state at the end of the run.
async function dumpOf(lines, ms = kWait) {
  const line = await until('the state dump', () => lines.find((l) => l.startsWith('{"frame"')), ms);
  return JSON.parse(line);
}

async function started(page) {
  await until('the game to start', () => page.evaluate(() => window.umbralStarted === true));
}

// A point of the 800 x 400 canvas on the page: the picture is letterboxed into the canvas.
async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const s = Math.min(r.width / 800, r.height / 400);
  return { x: r.left + (r.width - 800 * s) / 2 + x * s, y: r.top + (r.height - 400 * s) / 2 + y * s };
}

async function tap(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(400);  // the game takes the touch on its next frame, and answers on the ones after
}

async function hold(page, x, y, ms) {
  const p = await pagePoint(page, x, y);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(ms);
  await page.touchscreen.touchEnd();
}

const saveBytes = (page) => page.evaluate(() => Array.from(Module.FS.readFile('/save/Saved.dat')));
const canvasShot = async (page) => page.screenshot({ encoding: 'base64', clip: await page.evaluate(() => {
  const b = document.getElementById('canvas').getBoundingClientRect();
  return { x: b.left, y: b.top, width: b.width, height: b.height };
}) });

// How many pixels differ between two screenshots around the boy (canvas x 150 to 430, y 200 to
// 300: the bedroom, away from the hall's flickering lamp), counted by the page itself.
function changed(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async (png) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    const s = Math.min(p.width / 800, p.height / 400);
    const ox = (p.width - 800 * s) / 2;
    const oy = (p.height - 400 * s) / 2;
    let n = 0;
    for (let y = Math.round(oy + 200 * s); y < Math.round(oy + 300 * s); y += 2) {
      for (let x = Math.round(ox + 150 * s); x < Math.round(ox + 430 * s); x += 2) {
        const i = (y * p.width + x) * 4;
        const d = Math.abs(p.data[i] - q.data[i]) + Math.abs(p.data[i + 1] - q.data[i + 1]) + Math.abs(p.data[i + 2] - q.data[i + 2]);
        if (d > 60) n++;
      }
    }
    return n;
  }, a, b);
}

// --- The steps ---------------------------------------------------------------------------
let passed = 0;
let failed = 0;

async function step(name, body) {
  try {
    await body();
    passed++;
    console.log('ok     ' + name);
  } catch (e) {
    failed++;
    console.log('FAILED ' + name + ': ' + (e && e.stack || e));
  }
}

function check(cond, what) {
  if (!cond) throw new Error(what);
}

const dumpArgs = (frames) => `?args=--frames%20${frames}%20--dump-state`;

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.log(`browser test: no web app in ${site} (tools/web.sh builds it)`);
    console.log('0 passed, 1 failed');
    process.exit(1);
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'umbral-browser-'));
  const profile = path.join(work, 'profile');
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  let server = await serve(site);
  let browser = await launch(profile);
  let tab = null;

  await step('first visit shows the language screen', async () => {
    tab = await phoneTab(browser);
    await tab.page.goto(server.url + dumpArgs(90));
    const d = await dumpOf(tab.lines);
    check(d.scene === 'Scena_Idiomas', 'scene ' + d.scene);
    check(d.state.InicioJuego === false, 'a language was already chosen');
  });

  await step('a tap chooses Spanish, and the save reaches IndexedDB', async () => {
    await tab.page.goto(server.url);
    await started(tab.page);
    await sleep(1500);
    await tap(tab.page, 400, 170);  // Canvas/Espanol
    // The page reads the language back from the save folder after each push to IndexedDB.
    await until('the Spanish save in IndexedDB', () => tab.page.evaluate(() => document.body.dataset.saveLanguage === 'es'), 20000);
  });

  await step('a reload comes back to the menu in Spanish, and upright the page asks in Spanish to turn the phone', async () => {
    tab.lines.length = 0;
    await tab.page.goto(server.url + dumpArgs(60));
    const d = await dumpOf(tab.lines);
    check(d.scene === 'Scena_Menu', 'scene ' + d.scene);
    check(d.state.Espanol === true && d.state.InicioJuego === true, 'not in Spanish');
    check(await tab.page.evaluate(() => document.documentElement.lang) === 'es', 'the page does not know the language');
    // Held upright, the page asks to turn the phone, in the save's language only.
    await tab.page.setViewport({ ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: false });
    const notice = await tab.page.evaluate(() => {
      const n = document.getElementById('notice');
      return { shown: getComputedStyle(n).display !== 'none', text: n.innerText };
    });
    await tab.page.setViewport(kPhone);
    check(notice.shown, 'no notice in portrait');
    check(/Gira el teléfono/.test(notice.text) && !/Turn your phone/.test(notice.text), 'the notice reads: ' + notice.text);
  });

  await step('a browser restart comes back to the menu in Spanish', async () => {
    await browser.close();
    browser = await launch(profile);
    tab = await phoneTab(browser);
    await tab.page.goto(server.url + dumpArgs(60));
    const d = await dumpOf(tab.lines);
    check(d.scene === 'Scena_Menu' && d.state.Espanol === true, 'scene ' + d.scene + ', Espanol ' + d.state.Espanol);
  });

  await step('with no network the page starts again from its offline copy', async () => {
    await until('the offline copy', () => tab.page.evaluate(async () => {
      const r = await navigator.serviceWorker.ready;
      return !!r.active && (await caches.keys()).some((k) => k.startsWith('umbral-'));
    }));
    await server.close();
    await tab.page.setOfflineMode(true);
    tab.lines.length = 0;
    await tab.page.goto(server.url + dumpArgs(60));
    const d = await dumpOf(tab.lines);
    check(d.scene === 'Scena_Menu' && d.state.Espanol === true, 'scene ' + d.scene);
  });

  await step('export, then import of the exported file, gives the same save bytes', async () => {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    tab.lines.length = 0;
    await tab.page.goto(server.url);
    await started(tab.page);
    await sleep(1500);
    const before = await saveBytes(tab.page);
    await tap(tab.page, 400, 270);  // MenuCanvas/Botones/Opciones
    await tap(tab.page, 280, 346);  // Export
    const exported = path.join(downloads, 'Umbral-save.dat');
    await until('the exported file', () => fs.existsSync(exported) && fs.statSync(exported).size > 0, 20000);
    check(Buffer.from(before).equals(fs.readFileSync(exported)), 'the exported file is not the save');
    // Another language changes the save; the import brings the exported one back.
    await tap(tab.page, 400, 94);   // Languages
    await tap(tab.page, 400, 200);  // English
    await until('the English save', async () => (await saveBytes(tab.page)).join() !== before.join(), 10000);
    await sleep(1500);              // the short fade over the panel after a language change
    await tap(tab.page, 400, 315);  // back to the options
    const [chooser] = await Promise.all([tab.page.waitForFileChooser({ timeout: 10000 }), tap(tab.page, 520, 346)]);
    await chooser.accept([exported]);
    await until('the imported save', async () => (await saveBytes(tab.page)).join() === before.join(), 10000);
    await until('the imported save in IndexedDB', () => tab.page.evaluate(() => document.body.dataset.saveLanguage === 'es'), 10000);
    // A file that is not a save is refused and changes nothing.
    const junk = path.join(work, 'junk.dat');
    fs.writeFileSync(junk, 'not a save');
    const [again] = await Promise.all([tab.page.waitForFileChooser({ timeout: 10000 }), tap(tab.page, 520, 346)]);
    await again.accept([junk]);
    await until('the refusal', () => tab.lines.some((l) => l.includes('import: refused')), 10000);
    check((await saveBytes(tab.page)).join() === before.join(), 'a refused file changed the save');
  });

  await step('New game and a few taps reach the first scene and walk the boy', async () => {
    tab.lines.length = 0;
    await tab.page.goto(server.url + dumpArgs(1500));
    await started(tab.page);
    await sleep(1500);
    await tap(tab.page, 400, 160);  // New game
    // The fade and the chapter card come first, as fast as the machine plays them: the walk
    // button is held again until the boy is seen to walk. Walking changes far more of the
    // picture around him than the scene's own small movements do.
    let seen = '';
    for (let attempt = 0; attempt < 20; attempt++) {
      const still0 = await canvasShot(tab.page);
      await sleep(500);
      const still1 = await canvasShot(tab.page);
      await hold(tab.page, 200, 335, 1200);  // the walk button
      const walked = await canvasShot(tab.page);
      if (process.env.UMBRAL_WEB_SHOTS) {  // a folder to keep the pictures in, for a look
        [still0, still1, walked].forEach((png, i) =>
          fs.writeFileSync(path.join(process.env.UMBRAL_WEB_SHOTS, `walk-${attempt}-${i}.png`), png, 'base64'));
      }
      const idle = await changed(tab.page, still0, still1);
      const moved = await changed(tab.page, still1, walked);
      seen = `the walk changed ${moved} pixels around the boy, standing still ${idle}`;
      if (moved > 500 && moved > 4 * idle) break;
      seen = 'never walked: ' + seen;
    }
    check(!seen.startsWith('never'), seen);
    const d = await dumpOf(tab.lines, 4 * kWait);  // the rest of the 1500 frames, however slow
    check(d.scene === 'Scena_0.0.1', 'scene ' + d.scene);
  });

  await step('an update replaces the offline copy and deletes the old one', async () => {
    // The next build: another page and so another version, on the same address.
    const next = path.join(work, 'next-site');
    fs.cpSync(site, next, { recursive: true });
    fs.appendFileSync(path.join(next, 'index.html'), '<!-- the next build -->\n');
    const worker = path.join(next, 'sw.js');
    const version = /const VERSION = '([^']*)'/.exec(fs.readFileSync(worker, 'utf8'))[1];
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, version + '-next'));
    await tab.page.setOfflineMode(false);
    server = await serve(next, server.port);
    await tab.page.goto(server.url + dumpArgs(30));
    // While a page of the old build is open the new worker waits; once none is, it takes over.
    await until('the next build waiting', () => tab.page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.waiting);
    }));
    await tab.page.close();
    tab = await phoneTab(browser);
    await tab.page.goto(server.url + dumpArgs(30));
    await until('the old offline copy deleted', () => tab.page.evaluate(async (v) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('umbral-'));
      return keys.length === 1 && keys[0] === 'umbral-' + v;
    }, version + '-next'));
    await tab.page.reload();
    check((await tab.page.content()).includes('the next build'), 'the page is still the old build');
  });

  await step('no page errors', async () => {
    check(pageErrors.length === 0, pageErrors.join('\n'));
  });

  await browser.close().catch(() => {});
  await server.close().catch(() => {});
  fs.rmSync(work, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log('browser test: ' + (e && e.stack || e));
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
