// ?seed=1&autoplay=1&levels=1 plays a level in the page; once its saves are flushed, a
// reload reads the stored Level 2 back from IndexedDB.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('an autoplayed level is kept across a reload', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const page = await h.phonePage(browser, `${url}?seed=1&autoplay=1&levels=1`);
    const level = await h.waitForLine(page, /^level 1: /, 150000);
    assert.match(level, /completed$/);
    await h.waitForLine(page, /^summary: 1 levels/, 10000);
    await h.storageIdle(page);
    assert.equal(await h.storedInt(page, 'Level'), 2);
    await page.reload();
    h.watch(page);
    await h.waitForMenu(page);
    assert.equal(await h.storedInt(page, 'Level'), 2);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
