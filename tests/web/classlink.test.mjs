// The class link in headless Chromium, the part at the Settings dialog's
// end: the address shown, made from the page's own location and the
// dialog's settings; its QR code read back by a real decoder (zbar's
// zbarimg) from the pixels Chromium drew; the clipboard; the class number;
// the board's full-screen code; offline and in the one-file game.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { oneFileUrl, openGame, startServer, untilWorkerActive, webBuild } from '../../web/drive.mjs';
import { catalogue } from './catalogue.mjs';
import { browser, inContext, server, waitsWithin } from './session.mjs';

const until = waitsWithin(20000);
const kDrawn = 'dialog.settings[open] #classLinkPart svg.code[data-drawn]';

async function openClassLink(page) {
  await page.click('#settingsLink');
  await page.waitForSelector(kDrawn);
}
const shownAddress = (page) => page.$eval('#classLinkAddress', (el) => el.textContent);

// Every QR code zbarimg finds in a screenshot of the element, as it reads it.
async function scan(page, selector) {
  const dir = mkdtempSync(join(tmpdir(), 'ossiby-qr-'));
  try {
    const file = join(dir, 'code.png');
    // In the dialog's own scrolled view, the whole code in sight first; the
    // view kept at its size, as a larger one would lay the dialog out anew.
    const code = await page.$(selector);
    await code.evaluate((el) => el.scrollIntoView({ block: 'nearest' }));
    await code.screenshot({ path: file, captureBeyondViewport: false });
    const { stdout } = await promisify(execFile)('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', file])
      .catch((e) => (e.code === 4 ? { stdout: '' } : Promise.reject(e)));  // 4: no code found
    return stdout.split('\n').filter(Boolean);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The part's texts and names, read off the page.
const texts = (page) => page.evaluate(() => {
  const d = document.getElementById('classLinkPart');
  const t = (selector) => d.querySelector(selector).textContent;
  return {
    caption: t('.caption'), intro: t('.intro'), copy: t('button.copy'), number: t('.number'),
    large: t('button.large'),
    qrName: d.querySelector('svg.code').getAttribute('aria-label'),
    partName: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
  };
});
const numberShown = (page) => page.$eval('#classLinkPart .number', (el) => el.textContent);
async function setValue(page, key, value) {
  await page.$eval(`#setting-${key}`, (el, v) => {
    el.value = v;
    el.dispatchEvent(new Event(el.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
  }, value);
}

describe('the class link', () => {
  test('served under a sub-path with ?seed=42&pace=2000&language=de: the QR code scans as the link shown, in German throughout', async () => {
    // The build folder served whole: the site is at /site/, as a school's host may put it.
    const sub = await startServer(webBuild);
    try {
      const page = await openGame(browser, `${sub.url}site/index.html?seed=42&pace=2000&language=de`);
      const expected = `${sub.url}site/index.html?seed=42&pace=2000&problemKind=1&terms=6&language=de`;
      await openClassLink(page);
      assert.equal(await shownAddress(page), expected);
      assert.deepEqual(await scan(page, kDrawn), [expected]);

      const de = catalogue('de');
      const tr = (english) => {
        assert.ok(de.has(english), `no German for ${english}`);
        return de.get(english);
      };
      assert.deepEqual(await texts(page), {
        caption: tr('Class link'),
        intro: tr('Give the children this link, or let them scan the QR code from the board: the game opens with the same settings for each of them.'),
        copy: tr('Copy link'), number: tr('Class number: %1').replace('%1', '42'),
        large: tr('Show large'),
        qrName: tr('QR code of the class link'), partName: tr('Class link'),
      });
      // Large enough to scan from across a table in the dialog.
      const size = await page.$eval(kDrawn, (svg) => svg.getBoundingClientRect().width);
      assert.ok(size >= 250, `the QR code is ${size} pixels wide`);

      await page.click('#classLinkPart button.large');
      await page.waitForSelector('#classLinkBoard[open] svg.code[data-drawn]');
      const board = await page.evaluate(() => {
        const b = document.getElementById('classLinkBoard');
        const code = b.querySelector('svg.code').getBoundingClientRect();
        return { number: b.querySelector('.number').textContent, leave: b.querySelector('.leave').textContent,
          name: b.querySelector('svg.code').getAttribute('aria-label'),
          code: Math.min(code.width, code.height), screen: Math.min(innerWidth, innerHeight), box: b.getBoundingClientRect().toJSON() };
      });
      assert.equal(board.number, tr('Class number: %1').replace('%1', '42'));
      assert.equal(board.leave, tr('Press Escape to close.'));
      assert.equal(board.name, tr('QR code of the class link'));
      assert.deepEqual([board.box.x, board.box.y, board.box.width, board.box.height], [0, 0, 800, 600], 'the board fills the screen');
      assert.ok(board.code >= 0.7 * board.screen, `the board's code is ${board.code} of ${board.screen} pixels`);
      assert.deepEqual(await scan(page, '#classLinkBoard svg.code'), [expected]);

      await page.keyboard.press('Escape');
      await until(page, () => !document.getElementById('classLinkBoard'));
      assert.deepEqual(await page.evaluate(() => [document.activeElement.className, !!document.querySelector('dialog.settings[open]')]),
        ['large', true], 'back on Show large, the Settings dialog still open');
      await page.keyboard.press('Escape');
      await until(page, () => !document.querySelector('dialog'));
      assert.deepEqual(page.problems, []);
      await page.close();
    } finally {
      await sub.stop();
    }
  });

  test('Copy link puts the link on the clipboard; a clipboard the browser refuses is said, and the link is selected to copy by hand', async () => {
    await inContext(async (context) => {
      await context.overridePermissions(new URL(server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      let page = await openGame(context, `${server.url}?pace=1500&problemKind=1&keypad=0`);
      const expected = `${server.url}?pace=1500&problemKind=1&terms=6`;
      await openClassLink(page);
      assert.equal(await shownAddress(page), expected, 'settings that are no class\'s stay out');
      await page.click('#classLinkPart button.copy');
      await until(page, () => document.querySelector('#classLinkPart .said').textContent !== '');
      assert.equal(await page.$eval('#classLinkPart .said', (el) => el.textContent), 'The link has been copied.');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
      await page.close();

      page = await openGame(context, `${server.url}?pace=1500`, {
        init: () => { Clipboard.prototype.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError')); },
      });
      await openClassLink(page);
      await page.click('#classLinkPart button.copy');
      await until(page, () => document.querySelector('#classLinkPart .said').textContent !== '');
      assert.deepEqual(await page.evaluate(() => [document.querySelector('#classLinkPart .said').textContent, String(getSelection())]),
        ['This browser did not let the page copy the link: select it and copy it by hand.', `${server.url}?pace=1500&problemKind=1&terms=6`]);
      await page.close();
    });
  });

  test('the link follows the dialog: New number draws one from 0 to 4294967295, carried first; a typed one; Cancel keeps none', async () => {
    // The largest number the generator can give: seed's own limit.
    const page = await openGame(browser, `${server.url}?language=en`, {
      init: () => { Crypto.prototype.getRandomValues = (a) => a.fill(0xffffffff); },
    });
    await openClassLink(page);
    const plain = `${server.url}?pace=3000&problemKind=1&terms=6&language=en`;
    assert.deepEqual([await numberShown(page), await shownAddress(page)], ['This page has no class number yet.', plain]);
    await page.click('dialog.settings button.new-number');
    let expected = `${server.url}?seed=4294967295&pace=3000&problemKind=1&terms=6&language=en`;
    await until(page, (e) => document.getElementById('classLinkAddress').textContent === e, expected);
    await page.waitForSelector(kDrawn);
    assert.equal(await numberShown(page), 'Class number: 4294967295');
    assert.deepEqual(await scan(page, kDrawn), [expected]);

    // What is typed, as the dialog would keep it; while a pace is not
    // allowed the link stays the last one that was.
    await setValue(page, 'seed', '7');
    await setValue(page, 'pace', '1.5');
    await setValue(page, 'language', 'de');
    expected = `${server.url}?seed=7&pace=1500&problemKind=1&terms=6&language=de`;
    assert.deepEqual([await numberShown(page), await shownAddress(page)], ['Class number: 7', expected]);
    await setValue(page, 'pace', '11');
    assert.equal(await shownAddress(page), expected);
    await page.waitForSelector(kDrawn);
    assert.deepEqual(await scan(page, kDrawn), [expected]);

    // Cancelled: opened again, the link is the page's own again.
    await page.click('dialog.settings button.cancel');
    await until(page, () => !document.querySelector('dialog'));
    await openClassLink(page);
    assert.deepEqual([await numberShown(page), await shownAddress(page)], ['This page has no class number yet.', plain]);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('on a touch tablet the Settings link and every button of the dialog are a finger\'s size', async () => {
    const page = await openGame(browser, server.url, { viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true } });
    await openClassLink(page);
    const small = await page.evaluate(() => [document.getElementById('settingsLink'), document.getElementById('progressLink'),
      ...document.querySelectorAll('dialog.settings button')]
      .filter((el) => !el.hidden).map((el) => [el.textContent, el.getBoundingClientRect().height]).filter(([, h]) => h < 44));
    assert.deepEqual(small, []);
    await page.close();
  });

  test('one row of links under the game: Progress and Settings, no other', async () => {
    const page = await openGame(browser, `${server.url}?keepProgress=1`);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#links > a')].map((a) => a.id)),
      ['progressLink', 'settingsLink']);
    assert.equal(await page.evaluate(() => document.querySelectorAll('.page-links, #classLink').length), 0);
    await page.close();
  });

  test('its QR code is drawn offline from the kept site, and in the one-file game under its policy', async () => {
    await inContext(async (context) => {
      const page = await openGame(context, `${server.url}?seed=7`);
      await untilWorkerActive(page);
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      await openClassLink(page);
      assert.deepEqual(await scan(page, kDrawn), [`${server.url}?seed=7&pace=3000&problemKind=1&terms=6`]);
      await page.close();
    });
    const page = await openGame(browser, `${oneFileUrl}?seed=7`);
    await openClassLink(page);
    assert.deepEqual(await scan(page, kDrawn), [`${oneFileUrl}?seed=7&pace=3000&problemKind=1&terms=6`]);
    assert.deepEqual(page.problems, [], 'nothing refused by the page\'s policy');
    await page.close();
  });
});
