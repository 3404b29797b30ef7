// What each browser test file plays against: Debian's Chromium and the
// site's own server on 127.0.0.1, started before the file's tests and ended
// after them (importing this module is what sets them up), and the waits
// the files share.
import { after, before } from 'node:test';
import { launchBrowser, startServer } from '../../web/drive.mjs';

// Set once the file's tests begin: read them inside a test.
export let browser, server;
before(async () => {
  browser = await launchBrowser();
  server = await startServer();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A wait until fn, run in the page, holds, looked at again at each change of the page.
export const waitsWithin = (timeout) => (page, fn, ...args) =>
  page.waitForFunction(fn, { timeout, polling: 'mutation' }, ...args);
// The question has been asked: the answer box is shown and has the focus.
export const questionAsked = () => !document.getElementById('eAns').hidden && document.activeElement.id === 'eAns';
// Counts the ticks the page hands the core, by timer (0 the term's, 1 the point's).
// The export's first call puts the bare function in its place: that goes
// behind the count, which stays.
export const countTicks = (page) => page.evaluate(() => {
  window.ticks = [0, 0];
  let tick = Module._ossiby_tick;
  const counted = (t) => { ++window.ticks[t]; window.lastTick = performance.now(); return tick(t); };
  Object.defineProperty(Module, '_ossiby_tick', { configurable: true, get: () => counted, set: (f) => { tick = f; } });
});
export const untilTicks = (page, timer, n) =>
  page.waitForFunction((t, k) => window.ticks[t] >= k, { timeout: 10000, polling: 20 }, timer, n);
// The core's test hook: the next tick of the timer throws with this message.
// Called straight, as the page calls a tick: a call through ccall while a
// box's handler waits would take over that wait's promise, and come back
// only once the box had closed.
export const plantTickFault = (page, timer, message) => page.evaluate((t, m) => {
  const size = lengthBytesUTF8(m) + 1;
  const at = Module._malloc(size);
  stringToUTF8(m, at, size);
  Module._ossiby_test_plant_tick_fault(t, at);
  Module._free(at);
}, timer, message);

// fn with a browser context of its own, closed after it.
export async function inContext(fn) {
  const context = await browser.createBrowserContext();
  try {
    await fn(context);
  } finally {
    await context.close();
  }
}
