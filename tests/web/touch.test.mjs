// The browser version on a tablet, a Chromebook, a phone and a large screen,
// in Debian's Chromium, headless: fitted to the view, played by taps on the
// touch keypad, installed and played offline from its service worker's
// cache, and under its content security policy with no request leaving the
// game's own origin.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, oneFileUrl, openGame, startServer, tap, untilWorkerActive, webBuild } from '../../web/drive.mjs';
import { writeWorker } from '../../web/offline.mjs';
import { catalogue } from './catalogue.mjs';
import { browser, questionAsked, server, waitsWithin } from './session.mjs';

const webDir = new URL('../../web/', import.meta.url).pathname;

const until = waitsWithin(10000);
const untilBox = (page) => until(page, () => document.querySelector('dialog[open]'));
const untilQuestion = (page) => until(page, questionAsked);
const termsSum = (page) => page.evaluate(() =>
  [1, 2, 3, 4, 5, 6].reduce((t, i) => t + Number(document.getElementById('lTerm' + i).textContent.replace(/\s/g, '')), 0));
const touchScreen = (width, height) => ({ width, height, hasTouch: true, isMobile: true });
// Start Round, then the total plus off typed on the keyboard, to the verdict's box.
async function playRound(page, off = 0) {
  await page.click('#bStart');
  await untilQuestion(page);
  await page.keyboard.type(String((await termsSum(page)) + off));
  await page.keyboard.press('Enter');
  await untilBox(page);
}

// Every control the player can see, as drawn: the game's buttons, answer box,
// labels with text and score panel, the keypad's keys, the links under the
// game, and an open box's buttons.
function controls(page) {
  return page.evaluate(() => {
    const seen = (el) => el.checkVisibility({ visibilityProperty: true }) && el.getBoundingClientRect().width > 0;
    const rect = (el) => {
      const r = el.getBoundingClientRect();
      return { id: el.id || el.dataset.key || el.textContent, tap: el.localName === 'button', key: !!el.dataset.key,
        left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const game = document.getElementById('game');
    const own = [...game.children].filter((el) => el.localName !== 'div' || el.classList.contains('panel') || el.textContent.trim());
    const links = [...document.querySelectorAll('#links a')];
    const keys = [...document.querySelectorAll('#keypad .key')];
    const box = [...document.querySelectorAll('dialog[open] button')];
    const root = document.documentElement;
    const pad = document.getElementById('keypad');
    return {
      controls: [...own, ...keys, ...links].filter(seen).map(rect),
      boxButtons: box.map(rect),
      boxes: [...document.querySelectorAll('dialog[open]')].map(rect),
      view: { width: root.clientWidth, height: root.clientHeight, scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight },
      game: rect(game),
      keypad: pad ? rect(pad) : null,
      keypadShown: !!pad && seen(pad),
    };
  });
}

// Nothing outside the view, nothing over another, no scrolling, the game
// filling the screen, and on a touch screen every target a finger's size.
function assertFitted(seen, touch, when) {
  const { view } = seen;
  assert.ok(view.scrollWidth <= view.width && view.scrollHeight <= view.height, `${when}: the page scrolls`);
  for (const c of [...seen.controls, ...seen.boxes]) {
    assert.ok(c.left >= -0.5 && c.top >= -0.5 && c.right <= view.width + 0.5 && c.bottom <= view.height + 0.5,
      `${when}: ${c.id} at ${c.left},${c.top}-${c.right},${c.bottom} leaves the view`);
  }
  const over = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  seen.controls.forEach((a, i) => seen.controls.slice(i + 1).forEach((b) => assert.ok(!over(a, b), `${when}: ${a.id} and ${b.id} overlap`)));
  const parts = [seen.game, ...(seen.keypad ? [seen.keypad] : [])];
  const width = Math.max(...parts.map((p) => p.right)) - Math.min(...parts.map((p) => p.left));
  const height = Math.max(...parts.map((p) => p.bottom)) - Math.min(...parts.map((p) => p.top));
  assert.ok(Math.max(width / view.width, height / view.height) >= 0.9, `${when}: the game fills only ${width} x ${height}`);
  if (!touch) return;
  for (const c of [...seen.controls, ...seen.boxButtons].filter((c) => c.tap)) {
    const least = c.key ? 48 : 44;
    assert.ok(c.width >= least - 0.01 && c.height >= least - 0.01, `${when}: ${c.id} is ${c.width} x ${c.height}`);
  }
}

describe('fitted to every screen', () => {
  const screens = [[320, 568], [390, 844], [844, 390], [768, 1024], [1024, 768], [1366, 768], [1920, 1080]];
  for (const [width, height] of screens) {
    for (const touch of [false, true]) {
      test(`${width} x ${height}${touch ? ', touch' : ''}`, async () => {
        const viewport = touch ? touchScreen(width, height) : { width, height };
        const page = await openGame(browser, `${server.url}?pace=20`, { viewport });
        let seen = await controls(page);
        assertFitted(seen, touch, 'idle');
        assert.equal(seen.keypad !== null, touch, 'the keypad comes with a touch screen');
        assert.ok(!seen.keypadShown, 'and shows only with the answer box');
        await page.click('#bStart');
        await untilQuestion(page);
        seen = await controls(page);
        assertFitted(seen, touch, 'asked');
        assert.equal(seen.keypadShown, touch);
        await page.keyboard.type(String((await termsSum(page)) + 1));
        await page.keyboard.press('Enter');
        await untilBox(page);
        assertFitted(await controls(page), touch, 'verdict');
        // "Okay" lies over the About text by design: measured on its own.
        await page.keyboard.press('Enter');
        await page.click('#bAbout');
        await until(page, () => !document.getElementById('buAboutQuit').hidden);
        const okay = await page.$eval('#buAboutQuit', (b) => b.getBoundingClientRect().toJSON());
        assert.ok(okay.left >= 0 && okay.top >= 0 && okay.right <= width && okay.bottom <= height, 'Okay inside the view');
        if (touch) assert.ok(okay.width >= 44 && okay.height >= 44, `Okay is ${okay.width} x ${okay.height}`);
        assert.deepEqual(page.problems, []);
        await page.close();
      });
    }
  }

  test('the fitted game is zoomed as one piece, its text laid out at the larger size', async () => {
    const page = await openGame(browser, server.url, { viewport: { width: 1920, height: 1080 } });
    const drawn = await page.evaluate(() => {
      const game = document.getElementById('game');
      return { zoom: Number(game.style.zoom), width: game.getBoundingClientRect().width, transform: getComputedStyle(game).transform,
        startWidth: document.getElementById('bStart').getBoundingClientRect().width };
    });
    assert.ok(drawn.zoom > 3, `zoom ${drawn.zoom}`);
    assert.ok(Math.abs(drawn.width - 473 * drawn.zoom) < 1 && Math.abs(drawn.startWidth - 100 * drawn.zoom) < 1);
    assert.equal(drawn.transform, 'none', 'no transform: no scaled bitmap');
    await page.close();
  });

  test('it fits again when the window changes size or the device turns', async () => {
    const page = await openGame(browser, server.url, { viewport: touchScreen(1024, 768) });
    const game = () => page.$eval('#game', (g) => g.getBoundingClientRect().width);
    const wide = await game();
    await page.setViewport(touchScreen(1366, 768));
    await until(page, (w) => document.getElementById('game').getBoundingClientRect().width > w + 1, wide);
    await page.setViewport(touchScreen(390, 844));
    await until(page, () => document.documentElement.classList.contains('phone'));
    assertFitted(await controls(page), true, 'turned to a phone');
    await page.close();
  });

  test('fit=0 keeps the game at its own size in the page\'s corner, with its boxes where the desktop has them', async () => {
    const page = await openGame(browser, `${server.url}?fit=0&pace=20`, { viewport: { width: 1366, height: 768 } });
    const area = await page.$eval('#game', (g) => g.getBoundingClientRect().toJSON());
    assert.deepEqual([area.left, area.top, area.width, area.height], [16, 16, 473, 306]);
    await playRound(page, 1);
    const box = await page.$eval('dialog[open]', (d) => d.getBoundingClientRect().toJSON());
    assert.deepEqual([box.left, box.top], [16 + 155, 16 + 60]);
    assert.equal(await page.$('#keypad'), null);
    await page.close();
  });
});

// While the terms run, the shown term and what else is drawn: the term's box,
// its type and whether its text fits; the largest type of any other text
// shown; the welcome line; and the game area.
function revealSeen(page) {
  return page.evaluate(() => {
    const seen = (el) => el.checkVisibility({ visibilityProperty: true }) && el.getBoundingClientRect().width > 0;
    const term = [...document.querySelectorAll('#game > [id^="lTerm"]')].find(seen);
    const box = (el) => el.getBoundingClientRect().toJSON();
    const texts = [...document.querySelectorAll('#game > *, #game .label, #links a')].filter((el) => el !== term && seen(el) && el.textContent.trim());
    return {
      term: term && { id: term.id, text: term.textContent, box: box(term), type: parseFloat(getComputedStyle(term).fontSize), fits: term.scrollWidth <= term.clientWidth },
      otherType: Math.max(...texts.map((el) => parseFloat(getComputedStyle(el).fontSize))),
      welcome: box(document.getElementById('lWelcome')),
      game: box(document.getElementById('game')),
    };
  });
}

// On a phone held upright the term runs large in the room the keypad takes
// once the question is asked; held sideways, on a tablet, and on a phone
// with no keypad it stays in the fitted window. Kind 7's terms are the
// widest ("+ 999").
describe('the phone shows the term large', () => {
  const cases = [[390, 844, 'en', 1, 1], [360, 640, 'en', 7, 1], [390, 844, 'ar', 7, 1], [844, 390, 'en', 1, 1],
    [1024, 768, 'en', 1, 1], [390, 844, 'en', 1, 0]];
  for (const [width, height, language, kind, keypad] of cases) {
    const upright = height > width && width < 768 && keypad;
    test(`${width} x ${height}, ${language}, kind ${kind}, keypad=${keypad}`, async () => {
      const page = await openGame(browser, `${server.url}?pace=800&language=${language}&problemKind=${kind}&keypad=${keypad}`,
        { viewport: touchScreen(width, height) });
      await tap(page, '#bStart');
      const shown = [];
      for (let n = 1; n <= 6; ++n) {
        await until(page, (id) => !document.getElementById(id).hidden || !document.getElementById('eAns').hidden, `lTerm${n}`);
        const seen = await revealSeen(page);
        if (!seen.term) break;  // a slow machine: the question came first
        assertFitted(await controls(page), true, `${seen.term.id} shown`);
        shown.push(seen);
      }
      assert.ok(shown.length >= 2, `terms seen: ${shown.length}`);
      await untilQuestion(page);
      const asked = await controls(page);
      const room = asked.keypad;
      for (const { term, otherType, welcome, game } of shown) {
        const { box } = term;
        if (!upright) {
          assert.ok(box.top >= game.top - 0.5 && box.bottom <= game.bottom + 0.5, `${term.id} stays in the window: ${JSON.stringify([box, game])}`);
          continue;
        }
        assert.ok(term.fits, `${term.id} "${term.text}" is cut off`);
        assert.ok(box.height >= height / 5, `${term.id} is ${box.height} of ${height}`);
        assert.ok(term.type > otherType, `${term.id}'s type ${term.type} against ${otherType}`);
        const middle = (r) => [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        const [x, y] = middle(box), [rx, ry] = middle(room);
        assert.ok(Math.abs(x - rx) <= 1 && Math.abs(y - ry) <= 1, `${term.id} centred at ${x},${y}; the keypad at ${rx},${ry}`);
        assert.ok(box.top >= room.top - 0.5 && box.bottom <= room.bottom + 0.5, `${term.id} inside the keypad's room`);
        assert.ok(welcome.top >= 8 && welcome.bottom <= height, `the welcome line at ${welcome.top}`);
      }
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

// A whole number typed on the keypad, one tap a key; the focus stays in the box.
async function tapNumber(page, n) {
  for (const ch of String(n)) {
    await tap(page, `#keypad [data-key="${ch === '-' ? 'minus' : ch}"]`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'eAns', 'a key leaves the focus in the answer box');
  }
}
const answerText = (page) => page.$eval('#eAns', (e) => e.value);
const boxText = (page) => page.$eval('dialog[open] p', (p) => p.textContent);

describe('a round played by taps alone', () => {
  for (const [width, height] of [[1024, 768], [390, 844]]) {
    test(`on ${width} x ${height}`, async () => {
      const page = await openGame(browser, `${server.url}?pace=50`, { viewport: touchScreen(width, height) });
      assert.equal(await page.$eval('#eAns', (e) => e.getAttribute('inputmode')), 'none', 'no system keyboard over the question');
      await tap(page, '#bStart');
      await untilQuestion(page);
      const total = await termsSum(page);

      // Delete, minus and the five-character limit, then a wrong answer.
      await tapNumber(page, '-12345');
      assert.equal(await answerText(page), '-1234', 'a full box takes no more, as from the keyboard');
      await tap(page, '#keypad [data-key="delete"]');
      await tap(page, '#keypad [data-key="delete"]');
      assert.equal(await answerText(page), '-12');
      for (let i = 0; i < 4; ++i) await tap(page, '#keypad [data-key="delete"]');
      assert.equal(await answerText(page), '', 'delete on an empty box does nothing');
      await tapNumber(page, total + 1);
      await tap(page, '#keypad [data-key="enter"]');
      await untilBox(page);
      assert.equal(await boxText(page), '    Wrong');
      await tap(page, 'dialog[open] button');
      await untilQuestion(page);
      assert.ok(await page.$eval('#lTerm6', (l) => !l.hidden), 'the terms are shown again for the second try');

      // The second try: a physical key typed while the keypad shows, then the keypad's Enter.
      const digits = String(total);
      await tapNumber(page, digits.slice(0, -1));
      await page.keyboard.type(digits.slice(-1));
      assert.equal(await answerText(page), digits);
      await tap(page, '#keypad [data-key="enter"]');
      await untilBox(page);
      assert.equal(await boxText(page), 'Right ! ');
      await tap(page, 'dialog[open] button');
      await until(page, () => !document.querySelector('dialog[open]') && document.getElementById('lProbsDone').textContent === '1');
      assert.ok(!(await controls(page)).keypadShown, 'the keypad goes with the answer box');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  test('the keyboard\'s Enter still answers, and keypad=0 and keypad=1 decide over the screen', async () => {
    let page = await openGame(browser, `${server.url}?pace=20&keypad=1`, { viewport: { width: 1366, height: 768 } });
    await page.click('#bStart');
    await untilQuestion(page);
    assert.ok((await controls(page)).keypadShown, 'keypad=1 without a touch screen');
    await page.keyboard.type(String(await termsSum(page)));
    await page.keyboard.press('Enter');
    await untilBox(page);
    assert.match(await boxText(page), /^Right ! /);
    await page.close();

    page = await openGame(browser, `${server.url}?keypad=0`, { viewport: touchScreen(1024, 768) });
    assert.equal(await page.$('#keypad'), null);
    assert.equal(await page.$eval('#eAns', (e) => e.getAttribute('inputmode')), null, 'the system keyboard stays');
    await page.close();
  });

  test('the keys\' names, in the game\'s language', async () => {
    const names = async (language) => {
      const page = await openGame(browser, `${server.url}?language=${language}`, { viewport: touchScreen(1024, 768) });
      const found = await page.$$eval('#keypad .key', (keys) => keys.map((k) => k.getAttribute('aria-label') ?? k.textContent));
      await page.close();
      return found;
    };
    const keys = ['1', '2', '3', '4', '5', '6', '7', '8', '9', 'minus', '0', 'delete', 'Enter'];
    assert.deepEqual(await names('en'), keys);
    for (const language of ['de', 'fr', 'es']) {
      const tr = catalogue(language);
      const translated = keys.map((k) => (/\d/.test(k) ? k : tr.get(k)));
      assert.ok(translated.every((k) => k), `${language} translates every key`);
      assert.deepEqual(await names(language), translated);
    }
  });
});

// In Arabic and Hebrew the tablet's keypad is mirrored: it stands on the
// game's other side, and every key at the mirror of its English place in it.
describe('the keypad from the right', () => {
  for (const language of ['ar', 'he']) {
    test(language, async () => {
      const layout = async (lang) => {
        const page = await openGame(browser, `${server.url}?pace=50&keypad=1&language=${lang}`, { viewport: touchScreen(1024, 768) });
        await tap(page, '#bStart');
        await untilQuestion(page);
        const seen = await controls(page);
        await page.close();
        return seen;
      };
      const en = await layout('en'), rtl = await layout(language);
      assert.ok(en.keypad && rtl.keypad && rtl.keypadShown);
      assert.ok(en.keypad.left >= en.game.right - 1, 'in English the keypad is right of the game');
      assert.ok(rtl.keypad.right <= rtl.game.left + 1, `mirrored it is left of the game: ${JSON.stringify([rtl.keypad, rtl.game])}`);
      const keys = (seen) => Object.fromEntries(seen.controls.filter((c) => c.key).map((c) => [c.id, c]));
      const enKeys = keys(en), rtlKeys = keys(rtl);
      assert.equal(Object.keys(rtlKeys).length, 13);
      for (const [key, k] of Object.entries(enKeys)) {
        const m = rtlKeys[key];
        assert.ok(Math.abs((rtl.keypad.right - m.right) - (k.left - en.keypad.left)) <= 1 && Math.abs((m.top - rtl.keypad.top) - (k.top - en.keypad.top)) <= 1,
          `key ${key} at ${JSON.stringify(m)} for English ${JSON.stringify(k)}`);
      }
    });
  }
});

// A PNG's width and height, from its header.
const pngSize = (file) => {
  const data = readFileSync(file);
  return `${data.readUInt32BE(16)}x${data.readUInt32BE(20)}`;
};

describe('installed and offline', () => {
  test('the manifest names the game and its icons, and Chromium finds nothing that stops installing it', async () => {
    // A browser of its own: Chromium installs nothing from an incognito
    // context, and a worker in this one would serve the other tests' pages.
    const own = await launchBrowser();
    const page = await openGame(own, server.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.display, 'standalone');
    for (const key of ['name', 'short_name', 'description', 'lang', 'start_url', 'scope', 'background_color', 'theme_color']) {
      assert.ok(manifest[key], `the manifest's ${key}`);
    }
    const icons = manifest.icons.map((i) => [i.sizes, i.purpose, pngSize(join(webBuild, 'site', i.src))]);
    assert.deepEqual(icons, [['192x192', 'any', '192x192'], ['512x512', 'any', '512x512'], ['512x512', 'maskable', '512x512']]);
    await untilWorkerActive(page);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await own.close();
  });

  test('after one visit the game plays with the server gone; a new build takes over at the next start and its old cache goes', async () => {
    const site = mkdtempSync(join(tmpdir(), 'ossiby-site-'));
    const context = await browser.createBrowserContext();
    let own = null;
    try {
      cpSync(join(webBuild, 'site'), site, { recursive: true });
      own = await startServer(site);
      const port = new URL(own.url).port;
      let page = await openGame(context, `${own.url}?pace=20`);
      await untilWorkerActive(page);
      const first = await page.evaluate(() => caches.keys());
      assert.equal(first.length, 1);
      assert.match(first[0], /^ossiby \/ [0-9a-f]{16}$/, 'named by the site\'s folder and its build');

      await own.stop();
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      await playRound(page);
      assert.match(await boxText(page), /^Right ! /, 'played offline');
      assert.deepEqual(page.problems, []);
      await page.close();

      // The rebuilt site, served again at the same address.
      appendFileSync(join(site, 'style.css'), '\nhtml { --build: 2; }\n');
      writeWorker(webDir, site);
      own = await startServer(site, port);
      const build = (p) => p.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--build').trim());
      page = await openGame(context, own.url);
      assert.equal(await build(page), '', 'a page that opened before the new build came keeps the old one');
      await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting, { timeout: 10000 });
      assert.equal((await page.evaluate(() => caches.keys())).length, 2, 'the new build waits with its own cache');
      await page.close();

      page = await openGame(context, own.url);
      assert.equal(await build(page), '2', 'the next start is the new build');
      await untilWorkerActive(page);
      const caches = await page.evaluate(() => caches.keys());
      assert.equal(caches.length, 1);
      assert.notEqual(caches[0], first[0], 'the old cache is gone');
      await page.close();
    } finally {
      await context.close();
      await own?.stop();
      rmSync(site, { recursive: true, force: true });
    }
  });

  test('two copies of the site on one host keep their own progress and their own offline copy', async () => {
    const host = mkdtempSync(join(tmpdir(), 'ossiby-host-'));
    const context = await browser.createBrowserContext();
    let own = null;
    try {
      for (const folder of ['ossiby', 'ossiby-test']) cpSync(join(webBuild, 'site'), join(host, folder), { recursive: true });
      own = await startServer(host);
      const cacheNames = async (page) => (await page.evaluate(() => caches.keys())).sort();
      let page = await openGame(context, `${own.url}ossiby/?keepProgress=1&pace=20`);
      await playRound(page);
      await untilWorkerActive(page);
      const school = await cacheNames(page);
      assert.equal(school.length, 1);
      await page.close();

      page = await openGame(context, `${own.url}ossiby-test/`);
      assert.equal(await page.evaluate(() => OssibyPage.progress()), '', 'the other copy\'s records are not this one\'s');
      assert.equal(await page.$eval('#progressLink', (link) => link.hidden), true);
      await untilWorkerActive(page);
      const both = await cacheNames(page);
      assert.equal(both.length, 2, 'a cache a copy');

      // Caches of builds that named them by the build alone: one of this
      // copy's, one of a copy elsewhere on the host.
      await page.evaluate(async () => {
        await (await caches.open('ossiby-0123456789abcdef')).put(new URL('./', location.href).href, new Response('old'));
        await (await caches.open('ossiby-fedcba9876543210')).put(new URL('/elsewhere/', location.href).href, new Response('old'));
      });
      await page.close();

      // The test copy rebuilt: its new build deletes its own older caches only.
      appendFileSync(join(host, 'ossiby-test', 'style.css'), '\nhtml { --build: 2; }\n');
      writeWorker(webDir, join(host, 'ossiby-test'));
      page = await openGame(context, `${own.url}ossiby-test/`);
      await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting, { timeout: 10000 });
      await page.close();
      page = await openGame(context, `${own.url}ossiby-test/`);
      await untilWorkerActive(page);
      const after = await cacheNames(page);
      assert.equal(after.length, 3, after.join(', '));
      assert.ok(after.includes(school[0]), 'the school\'s offline copy is kept');
      assert.ok(after.includes('ossiby-fedcba9876543210'), 'and an earlier build\'s of a copy elsewhere');
      assert.ok(!both.some((name) => after.includes(name) && name !== school[0]), 'the test copy\'s older build is gone');
      await page.close();

      page = await openGame(context, `${own.url}ossiby/`);
      assert.equal((await page.evaluate(() => OssibyPage.progress())).split('\r\n').filter((l) => l.startsWith('problem,')).length, 1);
      await page.close();
    } finally {
      await context.close();
      await own?.stop();
      rmSync(host, { recursive: true, force: true });
    }
  });
});

describe('no start screen kept in storage', () => {
  // Pictures of the start screen as older builds kept them, under the name
  // and for the situation they drew them for (their build named in the
  // script that drew them, where a site still has one): one without its
  // page's state, one that would send the page away, one with foreign
  // elements.
  async function plantPictures(page) {
    return page.evaluate(async () => {
      const shell = await fetch('shell.js').then((r) => (r.ok ? r.text() : ''), () => '');
      const build = /kBuild = '(\w+)'/.exec(shell)?.[1] ?? '';
      const situation = JSON.stringify([build, location.search, [...navigator.languages], innerWidth, innerHeight,
        devicePixelRatio, matchMedia('(pointer: coarse)').matches]);
      const root = { className: '', style: '', lang: 'en' };
      const area = (...children) => ['div', [['id', 'game'], ['class', 'game']], '', null, children];
      return [
        { situation, title: 'Ossiby', area: area('Start Round'), beside: [], focus: '' },
        { situation, root, title: 'Ossiby', area: area(['meta', [['http-equiv', 'refresh'], ['content', '0;url=?sent=away']], '', null, []]), beside: [], focus: '' },
        { situation, root, title: 'Ossiby', area: area(['img', [['src', 'ossiby.svg'], ['id', 'foreign']], '', null, []]), beside: [['script', [['src', 'foreign.js']], '', null, []]], focus: '' },
      ].map((p) => JSON.stringify(p));
    });
  }

  test('a picture an older build kept neither stops the game nor sends the page away, and is forgotten', async () => {
    const context = await browser.createBrowserContext();
    try {
      const url = `${server.url}?pace=20`;
      const first = await openGame(context, url);
      assert.equal(await first.evaluate(() => localStorage.getItem('ossiby-start')), null, 'nothing kept');
      const pictures = await plantPictures(first);
      await first.close();
      for (const picture of pictures) {
        const setup = await context.newPage();
        await setup.goto(new URL('manifest.webmanifest', server.url).href);
        await setup.evaluate((p) => localStorage.setItem('ossiby-start', p), picture);
        await setup.close();
        const page = await openGame(context, url, { waitReady: false });
        await page.waitForSelector('html[data-ready]', { timeout: 10000 });
        assert.equal(await page.evaluate(() => location.search), '?pace=20', picture);
        assert.deepEqual(await page.evaluate(() => [document.querySelector('#game meta, #foreign, script[src="foreign.js"]'),
          localStorage.getItem('ossiby-start')]), [null, null], picture);
        assert.deepEqual(page.problems, []);
        await page.close();
      }
    } finally {
      await context.close();
    }
  });
});

// Every request the page makes and every policy violation it reports, while
// a round is played and a verdict opens.
async function playWatched(url) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.goto(`${url}?pace=20`);
  await page.waitForSelector('html[data-ready]');
  await playRound(page);
  const seen = {
    policy: await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content),
    manifest: await page.$eval('head', (h) => !!h.querySelector('link[rel="manifest"]')),
    violations: await page.evaluate(() => window.violations),
    kept: await page.evaluate(() => localStorage.getItem('ossiby-start') !== null),
    requests, problems, box: await boxText(page),
  };
  await page.close();
  return seen;
}

describe('a safe page', () => {
  test('the site asks only its own origin for anything, and plays under its policy', async () => {
    const seen = await playWatched(server.url);
    assert.equal(seen.kept, false, 'no start screen kept');
    const origin = new URL(server.url).origin;
    assert.deepEqual(seen.requests.filter((u) => new URL(u).origin !== origin), []);
    assert.ok(seen.requests.some((u) => u.endsWith('/ossiby.wasm')));
    assert.match(seen.policy, /default-src 'none'/);
    assert.match(seen.policy, /script-src 'self' 'wasm-unsafe-eval'/);
    assert.doesNotMatch(seen.policy, /'unsafe-inline'|'unsafe-eval'|\*/);
    assert.deepEqual([seen.violations, seen.problems], [[], []]);
    assert.match(seen.box, /^Right ! /);
  });

  test('the one-file game lets in only its own inline scripts (the game, the QR code library) and style, by hash, and has no manifest or worker', async () => {
    const seen = await playWatched(oneFileUrl);
    assert.ok(!seen.manifest);
    assert.equal(seen.kept, false, 'no start screen kept');
    assert.ok(!seen.requests.some((u) => /sw\.js|manifest/.test(u)), `${seen.requests}`);
    assert.deepEqual(seen.requests.filter((u) => !u.startsWith(oneFileUrl.split('?')[0]) && !u.startsWith('data:')), []);
    assert.match(seen.policy, /script-src 'sha256-[A-Za-z0-9+/=]+' 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval'; style-src 'sha256-[A-Za-z0-9+/=]+'/);
    assert.doesNotMatch(seen.policy, /'unsafe-inline'|'unsafe-eval'|'self'/);
    assert.deepEqual([seen.violations, seen.problems], [[], []]);
    assert.match(seen.box, /^Right ! /);
  });
});
