// The browser version in headless Chromium: mid-round at its own size (the
// third term on screen), fitted to a touch tablet and a phone with the
// question asked and a digit typed on the keypad, and its Settings dialog
// with a class's link and QR code.
// Usage: node web/screenshot.mjs WEB.png TABLET.png PHONE.png SETTINGS.png
import { launchBrowser, oneFileUrl, openGame, startServer } from './drive.mjs';

const [out = 'screenshot-web.png', tabletOut = 'screenshot-tablet.png', phoneOut = 'screenshot-phone.png',
  settingsOut = 'screenshot-web-settings.png'] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  // The one-file game: no server to start for a picture.
  const page = await openGame(browser, `${oneFileUrl}?pace=600&fit=0`);
  await page.click('#bStart');
  await page.waitForFunction(() => !document.getElementById('lTerm3').hidden, { polling: 'mutation' });
  const area = await page.$eval('#game', (g) => {
    const r = g.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const m = 12;
  await page.screenshot({ path: out, clip: { x: area.x - m, y: area.y - m, width: area.width + 2 * m, height: area.height + 2 * m } });
  await page.close();

  for (const [file, width, height] of [[tabletOut, 1024, 768], [phoneOut, 390, 844]]) {
    const touch = await openGame(browser, `${oneFileUrl}?pace=100`, { viewport: { width, height, hasTouch: true, isMobile: true } });
    await touch.tap('#bStart');
    await touch.waitForFunction(() => document.activeElement.id === 'eAns', { polling: 'mutation' });
    await touch.tap('#keypad [data-key="7"]');
    await touch.waitForFunction(() => !document.querySelector('#keypad .key:active'), { polling: 'raf' });
    await touch.screenshot({ path: file });
    await touch.close();
  }

  // A teacher's Settings, the class link at their end, from the site on this
  // machine's own address (a page from a file would show the file's path).
  const site = await startServer();
  try {
    const settings = await openGame(browser, `${site.url}?seed=42&pace=2000`, { viewport: { width: 800, height: 1360 } });
    await settings.click('#settingsLink');
    await settings.waitForSelector('dialog.settings[open] #classLinkPart svg.code[data-drawn]');
    await settings.screenshot({ path: settingsOut });
    await settings.close();
  } finally {
    await site.stop();
  }
} finally {
  await browser.close();
}
console.log(out, tabletOut, phoneOut, settingsOut);
