// The browser's Settings, in headless Chromium on the site served from
// 127.0.0.1: the link, the dialog and its controls, Save and Cancel, the
// settings kept on the device and used at the plain and the start address
// (offline too), the page address winning for its visit, every text in the
// page's language. Each test has a browser context of its own, so its
// storage and service worker begin empty.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openGame, startServer, untilWorkerActive, webBuild } from '../../web/drive.mjs';
import { catalogue, shippedLanguages } from './catalogue.mjs';
import { browser, countTicks, inContext, plantTickFault, questionAsked, server, untilTicks, waitsWithin } from './session.mjs';

const until = waitsWithin(20000);
const kOrder = ['pace', 'language', 'readAloud', 'listening', 'adaptivePace', 'ownPace', 'keepProgress', 'problemKind',
  'terms', 'adaptiveLevel', 'seed', 'highContrast'];
// The first problem of the set seed 42 plays, as the core's test has it.
const kSeed42First = readFileSync(new URL('../core/seed-42-set.txt', import.meta.url), 'utf8').split(' = ')[0];

const offered = (page) => page.evaluate(() => {
  const link = document.getElementById('settingsLink');
  return !link.hidden && link.hasAttribute('href') && link.getAttribute('aria-disabled') !== 'true';
});
async function openSettings(page) {
  await page.click('#settingsLink');
  await until(page, () => document.querySelector('dialog.settings[open]'));
}
// What the dialog shows: each setting's key, label, help and value, its buttons.
const dialog = (page) => page.evaluate(() => {
  const d = document.querySelector('dialog.settings[open]');
  if (!d) return null;
  return {
    caption: d.querySelector('.caption').textContent,
    rows: [...d.querySelectorAll('.setting')].map((s) => {
      const input = s.querySelector('input, select');
      return {
        key: s.dataset.key,
        label: s.querySelector('label').textContent,
        help: document.getElementById(input.getAttribute('aria-describedby')).textContent,
        value: input.type === 'checkbox' ? input.checked : input.value,
        choices: input.tagName === 'SELECT' ? [...input.options].map((o) => [o.value, o.textContent]) : null,
      };
    }),
    buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
    focus: d.contains(document.activeElement),
  };
});
const values = (page) => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('dialog.settings .setting')]
  .map((s) => { const i = s.querySelector('input, select'); return [s.dataset.key, i.type === 'checkbox' ? i.checked : i.value]; })));
const kept = (page) => page.evaluate(() => {
  const item = Object.keys(localStorage).filter((name) => name.startsWith('ossiby-settings'));
  return item.length ? [item, JSON.parse(localStorage.getItem(item[0]))] : null;
});
async function setValue(page, key, value) {
  await page.$eval(`#setting-${key}`, (el, v) => {
    if (el.type === 'checkbox') el.checked = v;
    else el.value = v;
    el.dispatchEvent(new Event(el.tagName === 'SELECT' || el.type === 'checkbox' ? 'change' : 'input', { bubbles: true }));
  }, value);
}
// Save, and the page opened again at its plain address.
async function saveAndReload(page) {
  await Promise.all([page.waitForNavigation(), page.click('dialog.settings button.save')]);
  await page.waitForSelector('html[data-ready]');
}
const firstProblem = async (page) => {
  await page.click('#bStart');
  await until(page, questionAsked);
  return page.evaluate(() => [1, 2, 3, 4, 5, 6].map((i) => document.getElementById('lTerm' + i).textContent).join(' '));
};

describe('the browser\'s Settings', () => {
  test('the dialog: each setting in order with its label and help, the defaults, Escape and Cancel keep nothing', () => inContext(async (context) => {
    const page = await openGame(context, server.url);
    assert.equal(await offered(page), true);
    await openSettings(page);
    const seen = await dialog(page);
    assert.equal(seen.caption, 'Ossiby Settings');
    assert.deepEqual(seen.rows.map((r) => r.key), kOrder);
    assert.deepEqual(seen.rows.map((r) => r.label), ['Seconds each number stays on screen', 'Language', 'Read the numbers aloud',
      'Listen to the numbers (nothing shown)', 'Pace follows the child', 'Next number when I am ready',
      'Keep a record of progress on this computer', 'Kind of problems', 'Numbers in each problem', 'Problems grow with the child',
      'Class number (the same sums for everyone with it)', 'High contrast']);
    for (const r of seen.rows) assert.match(r.help, /^[A-Z].+\.$/, `${r.key}'s help`);
    assert.deepEqual(seen.rows.map((r) => r.value), ['3.0', '', false, false, false, false, false, '1', '6', false, '', false]);
    const languages = seen.rows[1].choices;
    assert.deepEqual(languages[0], ['', "The computer's language"]);
    // The page's languages, each by its own name.
    const named = new Map(languages.slice(1));
    assert.deepEqual([...named.keys()].sort(), ['en', ...shippedLanguages()].sort());
    for (const [tag, name] of [['en', 'English'], ['de', 'Deutsch'], ['es', 'Español'], ['fr', 'Français']]) assert.equal(named.get(tag), name);
    // The kinds of problems from the first, each by its own description.
    const kinds = seen.rows[kOrder.indexOf('problemKind')].choices;
    assert.deepEqual(kinds.slice(0, 3), [['1', 'Small sums, as the game began'], ['2', 'Numbers 1 to 9, added'],
      ['3', 'Numbers 1 to 9, added and taken away']]);
    assert.deepEqual(kinds.map(([value]) => value), kinds.map((_, i) => String(i + 1)));
    assert.equal(new Set(kinds.map(([, name]) => name)).size, kinds.length);
    // The numbers in each problem, 2 to 12, each by its number.
    assert.deepEqual(seen.rows[kOrder.indexOf('terms')].choices, Array.from({ length: 11 }, (_, i) => [String(i + 2), String(i + 2)]));
    assert.deepEqual(seen.buttons, ['New number', 'Copy link', 'Show large', 'Save', 'Cancel']);
    assert.equal(seen.focus, true);

    // Every control's accessible name is its label.
    for (const r of seen.rows) {
      const node = await page.accessibility.snapshot({ root: await page.$(`#setting-${r.key}`), interestingOnly: false });
      assert.equal(node.name, r.label);
    }

    // Tab and Shift+Tab stay inside.
    for (let i = 0; i < seen.rows.length + 4; ++i) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => !!document.activeElement.closest('dialog.settings')), true, `after ${i + 1} Tabs`);
    }
    await page.focus('#setting-pace');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.className), 'cancel');

    await setValue(page, 'keepProgress', true);
    await page.keyboard.press('Escape');
    assert.equal(await dialog(page), null);
    await openSettings(page);
    assert.equal((await values(page)).keepProgress, false, 'Escape changed nothing');
    await setValue(page, 'seed', '42');
    await page.click('dialog.settings button.cancel');
    assert.equal(await dialog(page), null);
    assert.equal(await kept(page), null);
    assert.equal(page.url(), server.url, 'the page was not opened again');
    assert.deepEqual(page.problems, []);
  }));

  test('Save keeps the choices for this site and the game plays with them, at the plain and the start address', () => inContext(async (context) => {
    const page = await openGame(context, server.url);
    await openSettings(page);
    await page.click('dialog.settings button.new-number');
    const drawn = (await values(page)).seed;
    assert.match(drawn, /^\d+$/);
    assert.ok(Number(drawn) <= 4294967295);
    await setValue(page, 'pace', '0.5');
    await setValue(page, 'keepProgress', true);
    await setValue(page, 'language', 'fr');
    await setValue(page, 'seed', '42');
    await saveAndReload(page);
    const [names, settings] = await kept(page);
    assert.deepEqual(names, ['ossiby-settings /'], 'named by the site\'s folder');
    assert.deepEqual(settings, { pace: '500', readAloud: '0', listening: '0', adaptivePace: '0', ownPace: '0', keepProgress: '1', problemKind: '1', terms: '6', adaptiveLevel: '0', seed: '42', highContrast: '0', language: 'fr' });
    assert.equal(new URL(page.url()).search, '');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.equal(await page.evaluate(() => document.getElementById('progressLink').hidden), false, 'progress is kept');
    assert.equal(await firstProblem(page), kSeed42First, 'the class number\'s sums');

    // The installed app opens at the manifest's start address.
    const start = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return new URL((await (await fetch(link.href)).json()).start_url, link.href).href;
    });
    const app = await openGame(context, start);
    await openSettings(app);
    assert.deepEqual(await values(app), { pace: '0.5', language: 'fr', readAloud: false, listening: false, adaptivePace: false, ownPace: false, keepProgress: true, problemKind: '1', terms: '6', adaptiveLevel: false, seed: '42', highContrast: false });
    // An address with only what is no setting (the page's fit) plays with them too.
    const unfitted = await openGame(context, `${server.url}?fit=0`);
    assert.equal(await firstProblem(unfitted), kSeed42First);
    assert.deepEqual([...page.problems, ...app.problems, ...unfitted.problems], []);
  }));

  test('offline, the kept settings are played from the service worker', () => inContext(async (context) => {
    const page = await openGame(context, server.url);
    await untilWorkerActive(page);
    await openSettings(page);
    await setValue(page, 'seed', '42');
    await saveAndReload(page);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await firstProblem(page), kSeed42First);
    assert.deepEqual(page.problems, []);
  }));

  test('the address wins for its visit; "Keep these on this device" keeps its values, hand-written ones as they are', () => inContext(async (context) => {
    const plain = await openGame(context, server.url);
    await openSettings(plain);
    await setValue(plain, 'seed', '42');
    await setValue(plain, 'adaptivePace', true);
    await saveAndReload(plain);

    const played = await openGame(context, `${server.url}?seed=7&pace=20`);
    assert.notEqual(await firstProblem(played), kSeed42First, 'not the kept class number\'s sums');
    await played.close();

    const page = await openGame(context, `${server.url}?seed=7&pace=20&problemKind=9`);
    await openSettings(page);
    const seen = await dialog(page);
    assert.deepEqual(await values(page), { pace: '0.02', language: '', readAloud: false, listening: false, adaptivePace: false, ownPace: false, keepProgress: false, problemKind: '9', terms: '6', adaptiveLevel: false, seed: '7', highContrast: false },
      'the address\'s values alone, as they are');
    assert.equal(seen.buttons.at(-2), 'Keep these on this device');
    assert.equal((await kept(page))[1].seed, '42', 'the kept ones are left as they are');
    await saveAndReload(page);
    assert.equal(new URL(page.url()).search, '');
    assert.deepEqual((await kept(page))[1], { pace: '20', readAloud: '0', listening: '0', adaptivePace: '0', ownPace: '0', keepProgress: '0', problemKind: '9', terms: '6', adaptiveLevel: '0', seed: '7', highContrast: '0' });
    await openSettings(page);
    assert.equal((await dialog(page)).buttons.at(-2), 'Save');
    assert.equal((await values(page)).seed, '7');
    assert.deepEqual([...plain.problems, ...page.problems], []);
  }));

  test('a part at the dialog\'s end sees the settings as they would be kept, after each change', () => inContext(async (context) => {
    const page = await openGame(context, `${server.url}?seed=7`);
    await page.evaluate(() => OssibySettings.part((d) => {
      const p = document.createElement('p');
      p.id = 'part';
      const show = () => { p.textContent = JSON.stringify(d.values()); };
      show();
      d.changed(show);
      return p;
    }));
    await openSettings(page);
    const part = () => page.evaluate(() => {
      const p = document.getElementById('part');
      return { text: p.textContent, last: !p.parentElement.nextElementSibling && p.closest('.body').lastElementChild === p.parentElement };
    });
    assert.deepEqual(await part(), { text: JSON.stringify({ pace: '3000', readAloud: '0', listening: '0', adaptivePace: '0', ownPace: '0', keepProgress: '0', problemKind: '1', terms: '6', adaptiveLevel: '0', seed: '7', highContrast: '0' }), last: true });
    await setValue(page, 'seed', '');
    await setValue(page, 'pace', '2');
    assert.equal(JSON.parse((await part()).text).pace, '2000');
    assert.equal(JSON.parse((await part()).text).seed, undefined, 'no class number');
    await setValue(page, 'pace', '11');
    assert.equal((await part()).text, 'null', 'while a value is not allowed');
  }));

  test('a typed number becomes an allowed one once changed, as a spin box makes it, and before Save', () => inContext(async (context) => {
    const page = await openGame(context, server.url);
    await openSettings(page);
    const cases = [['pace', '20', '10.0'], ['pace', '0.04', '0.3'], ['pace', '1.26', '1.3'], ['pace', '', '3.0'],
      ['seed', '-5', '0'], ['seed', '99999999999', '4294967295'], ['seed', '12.6', '13'], ['seed', '', '']];
    for (const [key, typed, shown] of cases) {
      await setValue(page, key, typed);
      await page.$eval(`#setting-${key}`, (el) => el.dispatchEvent(new Event('change', { bubbles: true })));
      assert.equal((await values(page))[key], shown, `${key} typed as "${typed}"`);
    }
    await setValue(page, 'pace', '0.1');  // typed, not yet left
    await setValue(page, 'seed', '5e20');
    await saveAndReload(page);
    assert.deepEqual((await kept(page))[1], { pace: '300', readAloud: '0', listening: '0', adaptivePace: '0', ownPace: '0', keepProgress: '0', problemKind: '1', terms: '6', adaptiveLevel: '0', seed: '4294967295', highContrast: '0' });
  }));

  // The tests' build of the site, where a fault can be planted.
  let faulty;
  before(async () => { faulty = await startServer(join(webBuild, 'test-site')); });
  after(async () => { await faulty?.stop(); });

  test('a tick that throws while the dialog is open shows its error once the dialog has closed', () => inContext(async (context) => {
    const page = await openGame(context, faulty.url);
    await openSettings(page);
    await countTicks(page);
    await plantTickFault(page, 1, 'The point tick failed');
    await untilTicks(page, 1, 2);  // the failing tick and the next, with the dialog open
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('dialog[open]')].map((d) => d.id)), ['settings']);
    await page.keyboard.press('Escape');
    await until(page, () => document.querySelector('dialog[open] p')?.textContent === 'The point tick failed.');
    await page.keyboard.press('Enter');
    await until(page, () => !document.querySelector('dialog[open]'));
    await openSettings(page);  // the game still answers
    assert.deepEqual(page.problems, []);
  }));

  test('storage that will not take the settings: a box says so and the dialog stays', () => inContext(async (context) => {
    const page = await openGame(context, server.url);
    await page.evaluate(() => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; });
    await openSettings(page);
    await page.click('dialog.settings button.save');
    await until(page, () => document.querySelector('dialog.box:not(.settings)[open]'));
    assert.equal(await page.evaluate(() => document.querySelector('dialog.box:not(.settings)[open] p').textContent),
      "The settings could not be kept in this browser's storage for this site.");
    await page.keyboard.press('Enter');
    await until(page, () => !document.querySelector('dialog.box:not(.settings)[open]'));
    assert.equal((await dialog(page)).focus, true);
    assert.equal(page.url(), server.url);
  }));

  test('the link only while no round runs', () => inContext(async (context) => {
    const page = await openGame(context, `${server.url}?pace=20`);
    await page.click('#bStart');
    await until(page, questionAsked);
    assert.equal(await offered(page), false);
    await page.evaluate(() => document.getElementById('settingsLink').click());
    assert.equal(await dialog(page), null);
    // Twenty right answers make the set; the box that ends it, then no round runs.
    for (let i = 0; i < 20; ++i) {
      await until(page, questionAsked);
      const terms = await page.evaluate(() => [1, 2, 3, 4, 5, 6].map((n) => Number(document.getElementById('lTerm' + n).textContent.replace(/\s/g, ''))));
      await page.keyboard.type(String(terms.reduce((a, b) => a + b, 0)));
      await page.keyboard.press('Enter');
      await until(page, () => document.querySelector('dialog.box[open]'));
      if (i < 19) assert.equal(await offered(page), false, `after answer ${i + 1}`);
      await page.keyboard.press('Enter');
    }
    await until(page, () => document.querySelector('dialog.box[open]'));  // the end of the set
    await page.keyboard.press('Enter');
    await until(page, () => !document.querySelector('dialog[open]'));
    assert.equal(await offered(page), true);
    await openSettings(page);
  }));

  test('every text of the link and the dialog in the page\'s language (German)', () => inContext(async (context) => {
    const texts = async (languages) => {
      const page = await openGame(context, server.url, { languages });
      const link = await page.$eval('#settingsLink', (a) => a.textContent);
      await openSettings(page);
      const seen = await dialog(page);
      await page.close();
      return [link, seen.caption, ...seen.buttons, ...seen.rows.flatMap((r) => [r.label, r.help]),
        seen.rows[1].choices[0][1], ...seen.rows[kOrder.indexOf('problemKind')].choices.map((c) => c[1])];
    };
    const english = await texts(['en']);
    const german = await texts(['de']);
    const de = catalogue('de');
    english.forEach((text, i) => assert.equal(german[i], de.get(text), `"${text}" in German`));
  }));
});
