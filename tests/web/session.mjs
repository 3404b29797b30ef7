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
