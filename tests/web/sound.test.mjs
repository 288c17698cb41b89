// The sound of the web build in chromium: SDL's Web Audio context waits, suspended,
// for the first tap (browsers allow sound only after a gesture), then the menu's
// music plays; a hidden page is exactly silent while its audio keeps running, and
// the music is back when the page shows again.
// Usage: node tests/web/sound.test.mjs   (after scripts/web.sh --no-serve; npm ci in tests/web)
import { launchBrowser, phonePage, run, waitForMenu, waitFrames } from './harness.mjs';

function assert(cond, message) {
  if (!cond) throw new Error(message);
}

await run('the web build sounds after the first tap and is silent while hidden', async (url) => {
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser, url);
    await waitForMenu(page);
    const context = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    assert((await context()) === 'suspended', `before any tap the audio waits: ${await context()}`);
    await page.touchscreen.tap(195, 300);
    await waitFrames(page, 10);
    assert((await context()) === 'running', `the first tap starts the audio: ${await context()}`);

    // Each buffer the page hands to Web Audio, after the game's callback has filled it.
    await page.evaluate(() => {
      const node = Module.SDL2.audio.scriptProcessorNode;
      const fill = node.onaudioprocess;
      window.heardPeaks = [];
      node.onaudioprocess = (e) => {
        fill(e);
        let peak = 0;
        for (const x of e.outputBuffer.getChannelData(0)) peak = Math.max(peak, Math.abs(x));
        window.heardPeaks.push(peak);
      };
    });
    const listen = async (ms) => {
      await page.evaluate(() => { window.heardPeaks = []; });
      await new Promise((r) => setTimeout(r, ms));
      return page.evaluate(() => ({ buffers: window.heardPeaks.length, peak: Math.max(0, ...window.heardPeaks) }));
    };
    // Headless chromium never hides a page; the page's own visibility is what the game hears of.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

    const shown = await listen(800);
    assert(shown.buffers > 10 && shown.peak > 0.01 && shown.peak <= 0.9, `the music plays: ${JSON.stringify(shown)}`);
    await setHidden(true);
    await listen(200);  // a buffer already filled may still play
    const hidden = await listen(800);
    assert(hidden.buffers > 10 && hidden.peak === 0, `hidden: exact silence: ${JSON.stringify(hidden)}`);
    await setHidden(false);
    await listen(200);
    const again = await listen(800);
    assert(again.peak > 0.01, `shown again: the music is back: ${JSON.stringify(again)}`);
    assert(page.errors.length === 0, page.errors.join('; '));
  } finally {
    await browser.close();
  }
});
