// A real touch tap on PLAY starts the run (the game's own log line), and a touch drag to
// the right moves the character to the right on the screen.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import * as h from './harness.mjs';

// The character's yellow coat, in the band of the screen where the camera keeps it.
const isCoat = ([r, g, b]) => r > 200 && g > 160 && g < 235 && b < 90;
const band = { x0: 60, x1: 330, y0: 470, y1: 640 };

await h.run('a tap on PLAY starts the run and a drag steers', async (url) => {
  const browser = await h.launchBrowser();
  try {
    const page = await h.phonePage(browser, url);
    await h.waitForMenu(page);
    const play = h.findPlay(await h.picture(page));
    assert.ok(play, 'no PLAY button on the menu');
    await page.touchscreen.tap(play.x, play.y);
    await h.waitForLine(page, /^CanvasController: run started/, 10000);
    await h.waitFrames(page, 30);
    const before = h.centreOf(await h.picture(page), isCoat, band);
    assert.ok(before, 'the character is not on the screen after PLAY');
    const drag = await h.touchDrag(page, { x: 195, y: 700 }, { x: 330, y: 700 });
    await h.waitFrames(page, 30);
    const afterPic = await h.picture(page);
    await drag.end();
    const after = h.centreOf(afterPic, isCoat, band);
    if (!after || after.x < before.x + 20) writeFileSync('play-drag-failure.png', await page.screenshot({ scale: 'css' }));
    assert.ok(after, 'the character left the screen during the drag');
    assert.ok(after.x > before.x + 20, `the character went from x ${before.x.toFixed(0)} to ${after.x.toFixed(0)}`);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
