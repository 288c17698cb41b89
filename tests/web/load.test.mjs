// The page loads on a phone without a page or console error, and the menu is drawn over
// the whole viewport at the device's pixel density; on a phone with a notch the 3D view
// still fills the screen while the menu's panels move clear of the insets.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const isPanel = ([r, g, b]) => r < 70 && g < 80 && b < 110;  // the menu's dark panels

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
    assert.ok(h.findPlay(pic), 'no PLAY button on the menu');
    assert.deepEqual(page.errors, []);

    const notched = h.watch(await (await browser.newContext(h.phone)).newPage());
    const cdp = await notched.context().newCDPSession(notched);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
    await notched.goto(url);
    await h.waitForMenu(notched);
    const inset = await h.picture(notched);
    assert.notDeepEqual(inset.px(195, 1), page0, 'nothing drawn under the notch');
    const panelTop = (p) => { for (let y = 0; y < 400; y++) if (isPanel(p.px(60, y))) return y; return -1; };
    const plain = panelTop(pic), moved = panelTop(inset);
    assert.ok(plain > 0 && moved - plain >= 30, `the title panel's top went from ${plain} to ${moved} with a 47 px inset`);
    assert.deepEqual(notched.errors, []);
  } finally {
    await browser.close();
  }
});
