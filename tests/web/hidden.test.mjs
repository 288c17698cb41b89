// A hidden page is the platform's focus loss: the run stops stepping and the saves are
// flushed; when the page shows again the run goes on.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const setHidden = (page, hidden) => page.evaluate((value) => {
  Object.defineProperty(document, 'hidden', { value, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

await h.run('a hidden page pauses the run and flushes the saves', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const page = await h.phonePage(browser, url);
    await h.waitForMenu(page);
    await h.storageIdle(page);
    const flushes = await page.evaluate(() => Module.flushCount);
    await setHidden(page, true);
    const frozenAt = await page.evaluate(() => Module.frames);
    await page.waitForTimeout(1000);
    assert.equal(await page.evaluate(() => Module.frames), frozenAt, 'the run stepped while the page was hidden');
    await h.storageIdle(page);
    assert.ok((await page.evaluate(() => Module.flushCount)) > flushes, 'hiding the page flushed nothing');
    await setHidden(page, false);
    await h.waitFrames(page, 10, 10000);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
