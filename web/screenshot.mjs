// The browser version mid-round, in headless Chromium: the third term on
// screen. Usage: node web/screenshot.mjs OUT.png
import { launchBrowser, oneFileUrl, openGame } from './drive.mjs';

const out = process.argv[2] || 'screenshot-web.png';
const browser = await launchBrowser();
try {
  // The one-file game: no server to start for a picture.
  const page = await openGame(browser, `${oneFileUrl}?pace=600`);
  await page.click('#bStart');
  await page.waitForFunction(() => !document.getElementById('lTerm3').hidden, { polling: 'mutation' });
  const area = await page.$eval('#game', (g) => {
    const r = g.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const m = 12;
  await page.screenshot({ path: out, clip: { x: area.x - m, y: area.y - m, width: area.width + 2 * m, height: area.height + 2 * m } });
} finally {
  await browser.close();
}
console.log(out);
