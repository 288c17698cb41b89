// The address's query is the command line: a valid one starts the game with its options,
// an invalid one shows a clear message on the page and the game does not start.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('query options start the game or say what is wrong', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const cases = [
      ['?levels=0', /levels/],
      ['?seed=abc', /seed/],
      ['?autoplay=sloppy', /autoplay/],
      ['?colour=red', /unknown option "colour"/],
      ['?scene=no-such-scene', /no-such-scene|could not start/],
    ];
    const context = await browser.newContext(h.phone);
    for (const [query, says] of cases) {
      const page = h.watch(await context.newPage());
      await page.goto(url + query);
      await page.waitForFunction(() => document.getElementById('message').style.display === 'block', null, { timeout: 15000 });
      assert.match(await page.textContent('#message'), says, query);
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => Module.frames || 0), 0, `${query} started the game`);
      await page.close();
    }
    const demo = h.watch(await context.newPage());
    await demo.goto(`${url}?scene=engine-demo&seed=3`);
    await h.waitFrames(demo, 10);
    assert.ok(!demo.lines.some((l) => /^Initializer/.test(l)), 'engine-demo ran the start-up scene');
    assert.deepEqual(demo.errors, []);
  } finally {
    await browser.close();
  }
});
