// The browser killed (SIGKILL) right after a level's end, once the page's flush is done,
// then opened again on the same profile: the completed level and the balance are kept.
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

await h.run('a killed browser keeps the finished level', async (url) => {
  const profile = h.tempProfile();
  try {
    const first = await h.launchOwnChromium(profile.dir);
    let level = 0, balance = 0;
    try {
      const page = await h.profilePage(first.browser, `${url}?seed=1&autoplay=1&levels=1`);
      await h.waitForLine(page, /^level 1: .*completed$/, 150000);
      await h.waitForLine(page, /^summary: /, 10000);
      await h.storageIdle(page);
      level = await h.storedInt(page, 'Level');
      balance = await h.storedFloat(page, 'Balance');
      assert.equal(level, 2);
    } finally {
      first.process.kill('SIGKILL');
      await new Promise((r) => first.process.once('exit', r));
    }
    const second = await h.launchOwnChromium(profile.dir);
    try {
      const page = await h.profilePage(second.browser, url);
      await h.waitForMenu(page);
      assert.equal(await h.storedInt(page, 'Level'), level);
      assert.equal(await h.storedFloat(page, 'Balance'), balance);
      assert.deepEqual(page.errors, []);
    } finally {
      second.process.kill('SIGKILL');
      await new Promise((r) => second.process.once('exit', r));
    }
  } finally {
    profile.remove();
  }
});
