// Every dialog of the page as a keyboard or switch user meets it, in
// headless Chromium on the site served from 127.0.0.1: the boxes (How To Play,
// a verdict, Quit's, Forget's question), the Progress view, Settings and the
// class link shown large. Tab and Shift+Tab go round the dialog's own
// controls however often they are pressed, never out to the page behind it
// or to the browser; it has a name; Escape closes it, and the focus is back
// where it was.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame } from '../../web/drive.mjs';
import { browser, questionAsked, server, waitsWithin } from './session.mjs';

const until = waitsWithin(10000);
// The dialog on top: its name as a screen reader gets it, and its controls.
const shownDialog = (page) => page.evaluate(() => {
  const d = [...document.querySelectorAll('dialog[open]')].pop();
  if (!d) return null;
  const by = d.getAttribute('aria-labelledby');
  return {
    id: d.id, name: by ? document.getElementById(by)?.textContent : d.getAttribute('aria-label'),
    controls: d.querySelectorAll('button, input, select').length,
  };
});

// Where the focus is: inside the dialog on top, and which control.
const focusSeen = (page) => page.evaluate(() => {
  const d = [...document.querySelectorAll('dialog[open]')].pop();
  const f = document.activeElement;
  return { inside: !!d && d.contains(f), control: f && f !== d ? f.id || f.className || f.textContent : null };
});

// Tab, then Shift+Tab, twice round the dialog and once more: the focus
// stays inside after every press, and reaches each of its controls.
async function tabRound(page, what) {
  const { controls } = await shownDialog(page);
  for (const shift of [false, true]) {
    const reached = new Set();
    if (shift) await page.keyboard.down('Shift');
    for (let i = 0; i < 2 * controls + 3; ++i) {
      await page.keyboard.press('Tab');
      const seen = await focusSeen(page);
      assert.ok(seen.inside, `${what}: ${shift ? 'Shift+' : ''}Tab ${i + 1} took the focus out of the dialog`);
      if (seen.control !== null) reached.add(seen.control);
    }
    if (shift) await page.keyboard.up('Shift');
    assert.equal(reached.size, controls, `${what}: ${shift ? 'Shift+' : ''}Tab reached ${[...reached]}`);
  }
}

const focusedId = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.className);
async function escapeCloses(page) {
  const before = await page.evaluate(() => document.querySelectorAll('dialog[open]').length);
  await page.keyboard.press('Escape');
  await until(page, (n) => document.querySelectorAll('dialog[open]').length < n, before);
  return focusedId(page);
}

// Opens the dialog from the control named, with the keyboard as a player would.
async function openFrom(page, selector) {
  await page.focus(selector);
  await page.keyboard.press('Enter');
  await until(page, () => document.querySelector('dialog[open]'));
}

describe('every dialog of the page keeps the keyboard inside it', () => {
  test('the boxes: How To Play page by page, Quit\'s, a verdict', async () => {
    const page = await openGame(browser, `${server.url}?pace=100`);

    // Each page of How To Play in its turn; Escape moves to the next.
    await openFrom(page, '#bHow');
    assert.equal((await shownDialog(page)).name, 'Ossiby');
    for (let n = 1; await page.evaluate(() => !!document.querySelector('dialog[open]')); ++n) {
      await tabRound(page, `How To Play, page ${n}`);
      const text = await page.$eval('dialog[open] p', (p) => p.textContent);
      await page.keyboard.press('Escape');
      await until(page, (t) => document.querySelector('dialog[open] p')?.textContent !== t, text);
    }
    assert.equal(await focusedId(page), 'bHow');

    // Yes and No; Escape's is No.
    await openFrom(page, '#bQuit');
    await tabRound(page, 'Quit');
    assert.equal(await escapeCloses(page), 'bQuit');
    assert.equal(await page.evaluate(() => document.getElementById('game').hidden), false, 'Escape answered No');

    // A verdict beside the window: once closed, the focus goes where the game puts it.
    await page.focus('#bStart');
    await page.keyboard.press('Enter');
    await until(page, questionAsked);
    await page.keyboard.type('99999');
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelector('dialog[open]'));
    await tabRound(page, 'the verdict');
    assert.equal(await escapeCloses(page), 'eAns');
    await page.close();
  });

  test('the Progress view and its question, Settings and the class link shown large over it', async () => {
    const page = await openGame(browser, `${server.url}?keepProgress=1`);

    await openFrom(page, '#progressLink');
    assert.deepEqual(await shownDialog(page), { id: 'progress', name: 'Progress', controls: 3 });
    await tabRound(page, 'Progress');
    // Its question over it, with the question's icon: No has the focus, and is Escape's.
    await page.focus('#progress button.forget');
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelectorAll('dialog[open]').length === 2);
    assert.deepEqual(await page.evaluate(() => [document.querySelector('dialog.box:not(#progress) .icon').className,
      document.activeElement.textContent]), ['icon question', 'No']);
    await tabRound(page, 'Forget all progress');
    assert.equal(await escapeCloses(page), 'close', 'back in the Progress view, which is still open');
    assert.equal(await escapeCloses(page), 'progressLink');

    await openFrom(page, '#settingsLink');
    assert.equal((await shownDialog(page)).name, 'Ossiby Settings');
    await tabRound(page, 'Settings');

    // Over Settings, the board has nothing to press: the focus stays on it.
    await page.focus('#classLinkPart button.large');
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelector('#classLinkBoard[open]'));
    assert.deepEqual(await shownDialog(page), { id: 'classLinkBoard', name: 'Class link', controls: 0 });
    await tabRound(page, 'the class link shown large');
    assert.equal(await escapeCloses(page), 'large');
    assert.equal((await shownDialog(page)).id, 'settings', 'Settings is still open under it');

    assert.equal(await escapeCloses(page), 'settingsLink');
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
