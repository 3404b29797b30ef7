// Drives the browser version in Debian's Chromium, headless: the browser
// tests, make bench and make screenshot share it. The site is served by
// serve.mjs in a process of its own, ended by its pid.
import puppeteer from 'puppeteer-core';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const webBuild = resolve(process.env.OSSIBY_WEB_BUILD || join(here, '..', 'build', 'web'));
export const oneFileUrl = pathToFileURL(join(webBuild, 'ossiby.html')).href;

export async function launchBrowser() {
  // Chromium's sandbox cannot start as root; as any other user it stays on.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({
    executablePath: process.env.OSSIBY_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // The page follows the browser's languages: English unless a test says otherwise.
    args: [...args, '--window-size=800,600', '--font-render-hinting=none', '--lang=en-US'],
    defaultViewport: { width: 800, height: 600 },
  });
}

export async function startServer(site = join(webBuild, 'site'), port = 0) {
  const child = spawn(process.execPath, [join(here, 'serve.mjs'), site, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await Promise.race([
    once(child.stdout, 'data'),
    once(child, 'exit').then(([code]) => { throw new Error(`the site's server ended at once (${code})`); }),
  ]);
  const url = String(line).trim();
  return {
    url,
    async stop() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      const exited = once(child, 'exit');
      child.kill('SIGTERM');
      await exited;
    },
  };
}

// Opens the game and waits until start-up has run (a pace box aside);
// languages, if given, are the browser's languages the page sees, init
// a function run in the page before any of its own scripts, and viewport
// puppeteer's (with hasTouch and isMobile for a touch screen). browser may
// also be a browser context.
export async function openGame(browser, url, { waitReady = true, languages, init, viewport } = {}) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  if (init) await page.evaluateOnNewDocument(init);
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
      Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
    }, languages);
  }
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.problems = problems;
  await page.goto(url);
  if (waitReady) await page.waitForSelector('html[data-ready]');
  return page;
}

// The centre of an element, tapped on the touch screen.
export async function tap(page, selector) {
  const r = await page.$eval(selector, (el) => el.getBoundingClientRect().toJSON());
  await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
}

// Until the page's service worker is active: asked again every 100 ms and
// given up after timeout, so that a worker that never comes fails the wait
// instead of holding the whole run up.
export const untilWorkerActive = (page, timeout = 20000) => page.waitForFunction(
  async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated', { timeout, polling: 100 });
