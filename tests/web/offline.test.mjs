// Installable and offline: the page links a manifest with our icons, its service worker
// caches the build on the first visit, and the game then opens without a network.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('after the first visit the game opens offline', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const context = await browser.newContext(h.phone);
    const page = h.watch(await context.newPage());
    await page.goto(url);
    await h.waitForMenu(page);
    const manifest = await page.evaluate(async () => {
      const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(m.icons.map(async (i) => (await fetch(i.src)).ok));
      return { name: m.name, display: m.display, icons };
    });
    assert.deepEqual(manifest, { name: 'Market Road', display: 'fullscreen', icons: [true, true, true] });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await (await caches.open('marketroad-v1')).keys()).length >= 9, null, { timeout: 20000 });
    await context.setOffline(true);
    await page.reload();
    h.watch(page);
    await h.waitForMenu(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
