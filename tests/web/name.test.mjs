// Typing a name: a tap on the name field focuses the page's hidden input (the phone's
// keyboard), what is typed there reaches the field, and PLAY stores it.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const isFieldWhite = ([r, g, b]) => r > 245 && g > 245 && b > 245;

await h.run('a typed name reaches the field and is stored on PLAY', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const page = await h.phonePage(browser, url);
    await h.waitForMenu(page);
    const pic = await h.picture(page);
    const play = h.findPlay(pic);
    assert.ok(play, 'no PLAY button on the menu');
    // The name field is the white box just above PLAY.
    const field = h.centreOf(pic, isFieldWhite, { x0: 20, x1: 370, y0: Math.round(play.y - 130), y1: Math.round(play.y - 40) });
    assert.ok(field, 'no name field above PLAY');
    await page.touchscreen.tap(field.x, field.y);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'text-entry', null, { timeout: 5000 });
    for (let i = 0; i < 12; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('Zoe', { delay: 30 });
    await h.waitFrames(page, 10);
    await page.touchscreen.tap(play.x, play.y);
    await h.waitForLine(page, /^CanvasController: run started/, 10000);
    await h.waitFrames(page, 5);
    assert.notEqual(await page.evaluate(() => document.activeElement && document.activeElement.id), 'text-entry',
                    'the keyboard stayed up');
    assert.equal(await h.storedText(page, 'PlayerName'), 'Zoe');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
