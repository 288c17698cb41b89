// A second tab of the game in the same browser says the game is already open and never
// starts, so it neither opens nor writes the store; the first tab plays on.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('a second tab reports the game is open and writes nothing', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const context = await browser.newContext(h.phone);
    const first = h.watch(await context.newPage());
    await first.goto(url);
    await h.waitForMenu(first);
    const second = h.watch(await context.newPage());
    await second.goto(url);
    await second.waitForFunction(() => document.getElementById('message').style.display === 'block', null, { timeout: 10000 });
    assert.match(await second.textContent('#message'), /already open in another tab/);
    await second.waitForTimeout(1000);
    const state = await second.evaluate(() => ({ frames: Module.frames || 0, flushes: Module.flushCount, ready: !!Module.storageReady }));
    assert.deepEqual(state, { frames: 0, flushes: 0, ready: false });
    assert.ok(!second.lines.some((l) => /preference store|social SDK|analytics/.test(l)), 'the second tab started the game');
    await h.waitFrames(first, 10);  // the first tab is not disturbed
    assert.deepEqual(first.errors, []);
  } finally {
    await browser.close();
  }
});
