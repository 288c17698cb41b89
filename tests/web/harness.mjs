// The browser tests' harness: the web build served from build-web/ on 127.0.0.1 at a
// free port, Debian's chromium driven by playwright-core (headless, WebGL2 through
// SwiftShader) with a phone's viewport (390×844, pixel ratio 3, touch), the page's
// console and errors collected, and screenshots decoded for coarse picture checks.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/web-serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const site = process.env.MR_WEB_BUILD_DIR || join(here, '..', '..', 'build-web');
export const chromiumPath = process.env.MR_CHROMIUM || '/usr/bin/chromium';
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
export const chromiumArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--disable-background-networking', '--disable-component-update', '--disable-default-apps',
  '--disable-extensions', '--disable-sync', '--disable-breakpad', '--disable-domain-reliability',
  '--no-first-run', '--no-default-browser-check', '--metrics-recording-only', '--mute-audio',
  '--disable-features=Translate,OptimizationHints,MediaRouter',
];

export async function startSite() {
  if (!existsSync(join(site, 'marketroad.wasm'))) throw new Error(`no web build in ${site}: run scripts/web.sh --no-serve`);
  return serve(site);
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs });
}

// A page whose console lines and errors are kept: page.lines, page.errors.
export function watch(page) {
  page.lines = [];
  page.errors = [];
  page.on('console', (m) => {
    page.lines.push(m.text());
    if (m.type() === 'error') page.errors.push(`console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.errors.push(`page error: ${e.message}`));
  return page;
}

export async function phonePage(browser, url) {
  const context = await browser.newContext(phone);
  const page = watch(await context.newPage());
  await page.goto(url);
  return page;
}

// Resolves with the first console line matching re (already seen ones count).
export async function waitForLine(page, re, timeoutMs = 30000) {
  const start = Date.now();
  for (;;) {
    const line = page.lines.find((l) => re.test(l));
    if (line) return line;
    if (page.errors.length) throw new Error(`while waiting for ${re}: ${page.errors.join('; ')}`);
    if (Date.now() - start > timeoutMs) throw new Error(`no console line ${re} within ${timeoutMs} ms; saw:\n${page.lines.slice(-15).join('\n')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Waits until the game has stepped `count` more frames.
export async function waitFrames(page, count, timeoutMs = 30000) {
  const from = await page.evaluate(() => Module.frames || 0);
  await page.waitForFunction((n) => (Module.frames || 0) >= n, from + count, { timeout: timeoutMs, polling: 50 });
}

// The main menu is up: "Main" has loaded (the start-up scene's last line) and drawn.
export async function waitForMenu(page) {
  await waitForLine(page, /^AB:TestABVariable/);
  await waitFrames(page, 20);
}

export const storedInt = (page, key) => page.evaluate((k) => Module.ccall('MarketRoadStoredInt', 'number', ['string'], [k]), key);
export const storedFloat = (page, key) => page.evaluate((k) => Module.ccall('MarketRoadStoredFloat', 'number', ['string'], [k]), key);
export const storedText = (page, key) => page.evaluate((k) => Module.ccall('MarketRoadStoredText', 'string', ['string'], [k]), key);
export const storageIdle = (page) => page.evaluate(() => Module.storageIdle());

// --- pictures -------------------------------------------------------------------

// Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what the browser writes) to
// { width, height, px(x, y) -> [r, g, b] }.
export function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('only 8-bit non-interlaced PNGs');
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error(`PNG colour type ${data[9]} not handled`);
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[y * stride + i - channels] : 0, b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? out[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a; else if (filter === 2) v += b; else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      out[y * stride + i] = v & 255;
    }
  }
  return { width, height, px: (x, y) => { const o = y * stride + x * channels; return [out[o], out[o + 1], out[o + 2]]; } };
}

// A screenshot of the page in CSS pixels, decoded.
export async function picture(page) {
  return decodePng(await page.screenshot({ scale: 'css' }));
}

// Centre of the pixels matching `match` inside the box [x0, x1) × [y0, y1), or null.
export function centreOf(pic, match, box = {}) {
  const { x0 = 0, y0 = 0, x1 = pic.width, y1 = pic.height } = box;
  let n = 0, sx = 0, sy = 0;
  for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) if (match(pic.px(x, y))) { n++; sx += x; sy += y; }
  return n ? { x: sx / n, y: sy / n, n } : null;
}

// PLAY is the menu's big green button.
export const isPlayGreen = ([r, g, b]) => g > 150 && r < 110 && b < 120 && g - r > 80;

// A touch drag through CDP (playwright has only taps): down at `from`, `steps` moves to `to`, up.
export async function touchDrag(page, from, to, steps = 12, stepMs = 40) {
  const cdp = await page.context().newCDPSession(page);
  const at = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
  for (let i = 1; i <= steps; i++) {
    const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
    await new Promise((r) => setTimeout(r, stepMs));
  }
  return { cdp, end: () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }) };
}

export function tempProfile() {
  const dir = mkdtempSync(join(tmpdir(), 'mr-web-profile-'));
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// Chromium started by us on a profile folder (so the test can kill it like a crash),
// connected over CDP. Resolves to { browser, process }.
export async function launchOwnChromium(profileDir) {
  const child = spawn(chromiumPath, [
    '--headless=new', `--user-data-dir=${profileDir}`, '--remote-debugging-port=0',
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), ...chromiumArgs, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  const ws = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`chromium did not start: ${text}`)), 30000);
    child.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    child.once('exit', (code) => reject(new Error(`chromium exited (${code}): ${text}`)));
  });
  const browser = await chromium.connectOverCDP(ws);
  return { browser, process: child };
}

// A phone-sized page in the default (profile) context of a CDP-connected browser.
export async function profilePage(browser, url) {
  const context = browser.contexts()[0];
  const page = watch(await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await page.goto(url);
  return page;
}

// Runs one test body with a served site; prints PASS or the failure, sets the exit code.
export async function run(name, body) {
  const { server, url } = await startSite();
  const started = Date.now();
  try {
    await body(url);
    console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    console.error(`FAIL ${name}: ${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    server.close();
  }
}
