// The web build's figures (a benchmark, not a test): download size gzipped, navigation
// to the first drawn menu frame (median of 5), frames a second at 390×844 ×3 during an
// autoplayed level, and that level's time in the page against the native headless run.
// Needs build-web/ (scripts/web.sh --no-serve), build/marketroad and tests/web's npm package.
// Usage: node bench/web/figures.mjs
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import * as h from '../../tests/web/harness.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

let total = 0;
for (const f of ['marketroad.wasm', 'marketroad.js', 'marketroad.data']) {
  const raw = readFileSync(join(h.site, f)), zipped = gzipSync(raw, { level: 9 }).length;
  total += zipped;
  console.log(`download ${f}: ${kb(raw.length)} raw, ${kb(zipped)} gzipped`);
}
console.log(`download total gzipped: ${(total / 1048576).toFixed(2)} MB`);

const { server, url } = await h.startSite();
const browser = await h.launchBrowser();
try {
  const firsts = [], menus = [];
  for (let i = 0; i < 5; i++) {
    const context = await browser.newContext(h.phone);  // a fresh context: nothing cached or stored
    const page = h.watch(await context.newPage());
    await page.goto(url);
    await page.waitForFunction(() => Module.marks && Module.marks.menuDrawn, null, { timeout: 30000, polling: 50 });
    const marks = await page.evaluate(() => Module.marks);
    firsts.push(marks.firstFrame);
    menus.push(marks.menuDrawn);
    await context.close();
  }
  console.log(`navigation to the first frame (start-up scene), median of 5: ${median(firsts).toFixed(0)} ms [${firsts.map((t) => t.toFixed(0)).join(', ')}]`);
  console.log(`navigation to the first menu frame, median of 5: ${median(menus).toFixed(0)} ms [${menus.map((t) => t.toFixed(0)).join(', ')}]`);

  const page = await h.phonePage(browser, `${url}?seed=1&autoplay=1&levels=1`);
  await h.waitForLine(page, /^CanvasController: run started/, 60000);
  const started = Date.now();
  await page.waitForTimeout(5000);  // into the level
  const f0 = await page.evaluate(() => [Module.frames, performance.now()]);
  await page.waitForTimeout(10000);
  const f1 = await page.evaluate(() => [Module.frames, performance.now()]);
  console.log(`frames a second at 390x844 x3 during an autoplayed level (10 s): ${((f1[0] - f0[0]) / ((f1[1] - f0[1]) / 1000)).toFixed(1)}`);
  const line = await h.waitForLine(page, /^level 1: /, 150000);
  console.log(`autoplayed level in the page: ${((Date.now() - started) / 1000).toFixed(1)} s from PLAY to "${line}"`);
} finally {
  await browser.close();
  server.close();
}

const data = mkdtempSync(join(tmpdir(), 'mr-figures-'));
try {
  const t0 = process.hrtime.bigint();
  const out = execFileSync(join(root, 'build', 'marketroad'), ['--headless', '--seed', '1', '--autoplay', '--levels', '1', '--data-dir', data],
                           { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', MESA_SHADER_CACHE_DISABLE: 'true' }, stdio: ['ignore', 'pipe', 'ignore'] }).toString();
  const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
  console.log(`autoplayed level native headless (fixed 1/60 s frames, as fast as it runs): ${seconds.toFixed(1)} s, "${out.split('\n').find((l) => l.startsWith('level 1:'))}"`);
} finally {
  rmSync(data, { recursive: true, force: true });
}
