// The page loads on a phone without a page or console error, and the menu is drawn over
// the whole viewport at the device's pixel density.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('the menu fills the phone screen', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const page = await h.phonePage(browser, url);
    await h.waitForMenu(page);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
    });
    assert.deepEqual(canvas, { width: 1170, height: 2532, left: 0, top: 0, cssWidth: 390, cssHeight: 844 });
    const pic = await h.picture(page);
    const colours = new Set();
    for (let y = 0; y < pic.height; y += 7) for (let x = 0; x < pic.width; x += 7) colours.add(pic.px(x, y).join());
    assert.ok(colours.size > 50, `the screenshot has only ${colours.size} colours`);
    // Drawn to every edge: no page background (#1f2a44) in any corner or edge middle.
    const page0 = [0x1f, 0x2a, 0x44];
    for (const [x, y] of [[1, 1], [388, 1], [1, 842], [388, 842], [195, 1], [195, 842], [1, 422], [388, 422]])
      assert.notDeepEqual(pic.px(x, y), page0, `page background at ${x},${y}`);
    assert.ok(h.centreOf(pic, h.isPlayGreen), 'no PLAY button on the menu');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
