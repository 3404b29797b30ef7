// The web window's side of the game in a real browser: Debian's Chromium,
// headless, on the site served from 127.0.0.1 and on the one-file game from
// file://. The rules themselves are the core's and tested there; these play
// through what the page does with them: elements, focus, keys, boxes, timers.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { oneFileUrl, openGame, startServer, webBuild } from '../../web/drive.mjs';
import { catalogue, shippedLanguages } from './catalogue.mjs';
import { browser, countTicks, plantTickFault, questionAsked, server, untilTicks, waitsWithin } from './session.mjs';

const kFormCaption = 'Arithmetic Game Nubra, version 26 Jul 09';
const kQuit = 'This is for closing the application, not just ending a round. Do you want the application to close?';
const kSetComplete = "Well done! You've completed a set. Write down your score and start again!";
const kNoBrowserVoice = 'The terms cannot be read aloud: this browser has no voice to read them with. The game will play in silence';
const kNoBrowserVoiceToListen = 'The terms cannot be heard without being seen: this browser has no voice to say them with. ' +
  'The game will show each term instead';
const paceText = (abovezero) =>
  `The pace setting (pace in the page address) should be a whole number${abovezero ? ' above 0' : ''}. It will set how long ` +
  'the terms of the problem are displayed. Make it 1000 for a speed of 1 second per term';


// What the player sees, read off the page in one go.
function look(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const shown = (id) => !$(id).hidden;
    const rect = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left + scrollX, top: r.top + scrollY, width: r.width, height: r.height };
    };
    const focused = document.activeElement;
    return {
      title: document.title,
      area: rect($('game')),
      view: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      terms: [1, 2, 3, 4, 5, 6].map((i) => ({ text: $('lTerm' + i).textContent, shown: shown('lTerm' + i) })),
      whatDoes: shown('lWhatDoes'),
      equal: shown('lEqual'),
      answer: shown('eAns'),
      startEnabled: !$('bStart').disabled,
      focus: focused.closest('dialog') ? 'box:' + focused.textContent : focused.id || focused.tagName,
      scores: shown('pScores'),
      points: $('lPtsSoFar').textContent,
      done: $('lProbsDone').textContent,
      percent: $('lPerSoFar').textContent,
      previous: $('lPts4Prev').textContent,
      previousCaption: $('lCaPts4Prev').textContent,
      closed: shown('closed') && !shown('game'),
      boxes: [...document.querySelectorAll('dialog[open]')].map((d) => ({
        caption: d.querySelector('.caption').textContent,
        text: d.querySelector('p').textContent,
        icon: d.querySelector('.icon')?.classList[1] ?? null,
        buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
        ...rect(d),
      })),
    };
  });
}

const until = waitsWithin(10000);
const untilBox = (page) => until(page, () => document.querySelector('dialog[open]'));
const untilNoBox = (page) => until(page, () => !document.querySelector('dialog[open]'));
const untilQuestion = (page) => until(page, questionAsked);
const sum = (terms) => terms.reduce((total, t) => total + Number(t.text.replace(/\s/g, '')), 0);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function press(page, id, key = 'Enter') {
  await page.focus('#' + id);
  await page.keyboard.press(key);
}
async function answer(page, n, key = 'Enter') {
  await page.keyboard.type(String(n));
  await page.keyboard.press(key);
  await untilBox(page);
}
// A box the game puts beside its window lies there beside the fitted game
// area, its offset scaled with the area (at its own size 473 pixels wide),
// moved back only as far as it takes to keep it inside the view.
function assertBeside(box, seen, dx, dy) {
  const { area, view } = seen;
  const scale = area.width / 473;
  const left = Math.max(0, Math.min(area.left + dx * scale, view.width - box.width));
  const top = Math.max(0, Math.min(area.top + dy * scale, view.height - box.height));
  assert.ok(Math.abs(box.left - left) <= 1, `box at ${box.left}, not ${left}: ${dx} x ${scale} right of ${area.left}`);
  assert.ok(Math.abs(box.top - top) <= 1, `box at ${box.top}, not ${top}: ${dy} x ${scale} below ${area.top}`);
}
// A box with no coordinate of its own lies in the middle of the view.
function assertCentred(box, seen) {
  assert.ok(Math.abs(box.left - (seen.view.width - box.width) / 2) <= 1, `box at ${box.left} is not centred across`);
  assert.ok(Math.abs(box.top - (seen.view.height - box.height) / 2) <= 1, `box at ${box.top} is not centred down`);
}

describe('the site from 127.0.0.1', () => {
  test('every control stands where the design table puts it, in its font, stacking and Tab place', async () => {
    const page = await openGame(browser, server.url);
    const misplaced = await page.evaluate(() => {
      const designs = OssibyPage.design();
      const wrong = [];
      const px = (n) => `${n}px`;
      const form = designs.find((d) => d.kind === 'form');
      const area = document.getElementById('game');
      if (area.offsetWidth !== form.width || area.offsetHeight !== form.height) wrong.push(`game area ${area.offsetWidth} x ${area.offsetHeight}`);
      for (const d of designs) {
        if (d.kind === 'form') continue;
        const el = document.getElementById(d.name);
        const style = getComputedStyle(el);
        const parent = d.parent === form.control ? area : document.getElementById(designs[d.parent].name);
        // Its place as built: the memo fills the game area from start-up on.
        const seen = [el.parentElement === parent, el.style.left, el.style.top, d.autoSize || el.style.width, d.autoSize || el.style.height,
          style.fontSize, style.fontWeight, style.fontFamily.split(',')[0].replace(/"/g, '')];
        const meant = [true, px(d.left), px(d.top), d.autoSize || px(d.width), d.autoSize || px(d.height),
          px(d.font.pixelSize), d.font.bold ? '700' : '400', d.font.family];
        if (JSON.stringify(seen) !== JSON.stringify(meant)) wrong.push(`${d.name}: ${JSON.stringify(seen)} for ${JSON.stringify(meant)}`);
        if (d.kind === 'label' && style.textAlign !== d.align) wrong.push(`${d.name} aligned ${style.textAlign}`);
      }
      // Siblings stacked in the design's order; the controls Tab reaches in the page's order.
      const ranked = designs.filter((d) => d.kind !== 'form').sort((a, b) => a.stack - b.stack);
      const z = ranked.map((d) => Number(getComputedStyle(document.getElementById(d.name)).zIndex));
      if (z.some((v, i) => i > 0 && v <= z[i - 1])) wrong.push(`stacking ${z}`);
      const tabbed = designs.filter((d) => d.tab >= 0 && d.kind !== 'panel').sort((a, b) => a.tab - b.tab).map((d) => d.name);
      const inPage = [...area.querySelectorAll('button, input, textarea')].map((el) => el.id);
      if (JSON.stringify(inPage) !== JSON.stringify(tabbed)) wrong.push(`Tab order ${inPage} for ${tabbed}`);
      return { wrong, controls: designs.length };
    });
    assert.deepEqual(misplaced, { wrong: [], controls: 26 });
    await page.close();
  });

  test('the hidden answer box is laid out once the first frame is drawn, on a phone from the start, never seen nor focused', async () => {
    // How the box stands as the game marks itself ready, before any frame.
    const atReady = () => new MutationObserver((records, observer) => {
      if (!document.documentElement.dataset.ready) return;
      observer.disconnect();
      window.answerAtReady = getComputedStyle(document.getElementById('eAns')).display;
    }).observe(document, { attributes: true, attributeFilter: ['data-ready'], subtree: true });
    const state = (page) => page.evaluate(() => {
      const box = document.getElementById('eAns');
      box.focus();
      const style = getComputedStyle(box);
      return { atReady: window.answerAtReady, hidden: box.hidden, laidOut: box.offsetWidth > 0, visibility: style.visibility, focused: document.activeElement === box };
    });
    const desktop = await openGame(browser, server.url, { init: atReady });
    await until(desktop, () => document.documentElement.classList.contains('drawn'));
    assert.deepEqual(await state(desktop), { atReady: 'none', hidden: true, laidOut: true, visibility: 'hidden', focused: false });
    await desktop.close();
    const phone = await openGame(browser, server.url, { init: atReady, viewport: { width: 390, height: 844, hasTouch: true, isMobile: true } });
    assert.ok(await phone.evaluate(() => document.documentElement.classList.contains('phone')), 'laid out for a phone');
    assert.deepEqual(await state(phone), { atReady: 'block', hidden: true, laidOut: true, visibility: 'hidden', focused: false });
    await phone.close();
  });

  test('a problem answered wrong, then right, with the focus rule after Start Round and after each verdict', async () => {
    const page = await openGame(browser, `${server.url}?pace=300`);
    let seen = await look(page);
    assert.equal(seen.title, kFormCaption);
    assert.equal(seen.focus, 'bStart');
    assert.deepEqual([seen.points, seen.percent, seen.done, seen.previous], ['0', '- - -', '0', '- -']);

    await page.keyboard.press('Enter');  // on the focused "Start Round"
    await until(page, () => document.getElementById('bStart').disabled);
    seen = await look(page);
    assert.equal(seen.focus, 'game', 'disabling "Start Round" leaves the focus on the game area, not on "How To Play"');
    assert.ok(seen.whatDoes);
    assert.equal(seen.terms.filter((t) => t.shown).length, 1, 'one term at a time');

    await untilQuestion(page);
    seen = await look(page);
    assert.ok(seen.equal && seen.terms.every((t) => !t.shown));
    const total = sum(seen.terms);

    await answer(page, total + 1);
    seen = await look(page);
    assert.deepEqual(seen.boxes.map((b) => [b.caption, b.text, b.icon, b.buttons]), [['Ossiby', '    Wrong', null, ['OK']]]);
    assertBeside(seen.boxes[0], seen, 155, 60);
    assert.equal(seen.focus, 'box:OK');
    assert.deepEqual([seen.done, seen.points, seen.previous, seen.percent, seen.previousCaption], ['0', '0', '0', '- - -', 'Pts For Previous']);

    await page.keyboard.press('Enter');
    await until(page, () => document.activeElement.id === 'eAns' && !document.getElementById('lTerm6').hidden);
    seen = await look(page);
    assert.ok(seen.terms.every((t) => t.shown), 'after a wrong answer the terms are shown again');

    await answer(page, total);
    seen = await look(page);
    assert.equal(seen.boxes[0].text, 'Right ! ', 'no praise for a second attempt');
    assert.equal(seen.previousCaption, 'Pts For That');
    await page.keyboard.press('Escape');  // OK is the escape button too
    await until(page, () => document.getElementById('eAns').hidden && !document.getElementById('lWhatDoes').hidden);
    seen = await look(page);
    assert.equal(seen.focus, 'game', 'the next round hides the answer box and leaves the focus on the game area');
    assert.equal(seen.done, '1');
    assert.ok(Number(seen.previous) <= 12 && Number(seen.points) === Number(seen.previous));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('the points keep falling while a verdict is open', async () => {
    const page = await openGame(browser, `${server.url}?pace=50`);
    await press(page, 'bStart');
    await untilQuestion(page);
    const total = sum((await look(page)).terms);
    await answer(page, total + 1);  // a second try starts from 12
    await countTicks(page);
    await untilTicks(page, 1, 2);  // two point ticks while the box is open
    assert.equal((await look(page)).boxes.length, 1);
    await page.keyboard.press('Enter');
    await untilQuestion(page);
    await answer(page, total);
    const seen = await look(page);
    assert.match(seen.boxes[0].text, /^Right ! $/);
    assert.ok(Number(seen.previous) <= 10, `${seen.previous} points: the offer stood still while the verdict was open`);
    await page.close();
  });

  test('a set ends after twenty right answers; its statistics stay until the next Start Round', async () => {
    const page = await openGame(browser, `${server.url}?pace=20`);
    await press(page, 'bStart');
    for (let n = 1; n <= 20; ++n) {
      await untilQuestion(page);
      await answer(page, sum((await look(page)).terms));
      assert.match((await look(page)).boxes[0].text, /^Right ! (Congratulations!|Good|Well done)?$/);
      await page.keyboard.press('Enter');
      if (n < 20) await until(page, (k) => document.getElementById('lProbsDone').textContent === String(k) && !document.querySelector('dialog[open]'), n);
    }
    await until(page, () => document.querySelector('dialog[open] p')?.textContent.startsWith('Well done!'));
    let seen = await look(page);
    assert.equal(seen.boxes[0].text, kSetComplete);
    assertBeside(seen.boxes[0], seen, 20, 30);
    assert.ok(!seen.equal && !seen.answer);
    await page.keyboard.press('Enter');
    await until(page, () => document.activeElement.id === 'bStart');
    seen = await look(page);
    assert.ok(seen.startEnabled);
    assert.equal(seen.done, '20');
    assert.equal(seen.percent, String(Math.trunc((4 * Number(seen.points)) / 20)));
    await page.keyboard.press('Enter');
    await until(page, () => document.getElementById('lPerSoFar').textContent === '- - -');
    seen = await look(page);
    assert.deepEqual([seen.points, seen.done, seen.previous], ['0', '0', '- -']);
    await page.close();
  });

  test('How To Play shows four centred pages one after another while the round goes on', async () => {
    const page = await openGame(browser, `${server.url}?pace=100`);
    await press(page, 'bStart');
    await press(page, 'bHow', 'Space');
    await untilBox(page);
    // The reveal reaches the question behind the first page.
    await until(page, () => !document.getElementById('lEqual').hidden);
    const pages = [];
    for (const key of ['Enter', 'Escape', 'Space', 'Enter']) {
      const seen = await look(page);
      assert.equal(seen.boxes.length, 1);
      const [box] = seen.boxes;
      assert.deepEqual([box.caption, box.icon, box.buttons], ['Ossiby', null, ['OK']]);
      assertCentred(box, seen);
      pages.push(box.text);
      const before = box.text;
      await page.keyboard.press(key);
      await until(page, (t) => document.querySelector('dialog[open] p')?.textContent !== t, before);
    }
    await untilNoBox(page);
    assert.match(pages[0], /^When you click on 'Start Round'/);
    assert.match(pages[1], /^Eventually you will see 'Equals\?'/);
    assert.match(pages[2], /^Score: 25 points per problem/);
    const lines = pages[3].split('\n');
    assert.deepEqual(lines.slice(1), ['For email address, visit:', 'https://vantrel.example.org/']);
    assert.ok(lines[0].length > 0);
    assert.equal((await look(page)).focus, 'eAns', 'the focus the question gave the answer box stays there');
    await page.close();
  });

  test('About covers the game area, Okay lies above it, and the buttons beneath it still work from the keyboard', async () => {
    const page = await openGame(browser, server.url);
    await press(page, 'bAbout');
    await until(page, () => !document.getElementById('meAbout').hidden);
    const cover = await page.evaluate(() => {
      const area = document.getElementById('game').getBoundingClientRect();
      const memo = document.getElementById('meAbout').getBoundingClientRect();
      const top = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.id;
      };
      return {
        fills: ['left', 'top', 'width', 'height'].every((k) => Math.abs(memo[k] - area[k]) < 0.5),
        onStart: top('bStart'), onOkay: top('buAboutQuit'),
        text: document.getElementById('meAbout').value,
        scores: !document.getElementById('pScores').hidden,
      };
    });
    assert.deepEqual(cover, {
      fills: true, onStart: 'meAbout', onOkay: 'buAboutQuit', scores: false,
      text: "Ossiby's Arithmetic Game.\n\nWritten by Tam Orrel for Vantrel Software.\n\nContact: https://vantrel.example.org/",
    });
    const order = [];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press('Tab');
      order.push((await look(page)).focus);
    }
    assert.deepEqual(order, ['bQuit', 'meAbout', 'buAboutQuit']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal((await look(page)).focus, 'bQuit');
    await page.keyboard.press('Space');  // "Quit" beneath the text
    await untilBox(page);
    assert.equal((await look(page)).boxes[0].text, kQuit);
    await page.keyboard.press('Escape');
    await untilNoBox(page);
    await press(page, 'buAboutQuit');
    await until(page, () => document.getElementById('meAbout').hidden);
    const seen = await look(page);
    assert.ok(seen.scores);
    assert.equal(seen.focus, 'game', 'hiding the focused "Okay" leaves the focus on the game area');
    await page.close();
  });

  test('Quit: No and Escape leave the game as it was, Yes stops it and the page says so', async () => {
    const page = await openGame(browser, server.url);
    for (const close of ['No', 'Escape', 'Yes']) {
      await press(page, 'bQuit');
      await untilBox(page);
      const seen = await look(page);
      const [box] = seen.boxes;
      assert.deepEqual([box.caption, box.text, box.icon, box.buttons], ['Information', kQuit, 'information', ['Yes', 'No']]);
      assert.equal(seen.focus, 'box:Yes', 'Yes is the default button');
      assertCentred(box, seen);
      if (close === 'Escape') await page.keyboard.press('Escape');
      else await page.evaluate((name) => [...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent === name).click(), close);
      await untilNoBox(page);
      if (close !== 'Yes') {
        await until(page, () => document.activeElement.id === 'bQuit');
        assert.ok(!(await look(page)).closed);
      }
    }
    await until(page, () => !document.getElementById('closed').hidden);
    const text = await page.$eval('#closed', (p) => p.textContent);
    assert.match(text, /closed/);
    assert.match(text, /[Rr]eload/);
    assert.ok((await look(page)).closed);
    await page.close();
  });

  test('Enter on a focused Quit answers Yes', async () => {
    const page = await openGame(browser, server.url);
    await press(page, 'bQuit');
    await untilBox(page);
    await page.keyboard.press('Enter');
    await until(page, () => !document.getElementById('closed').hidden);
    await page.close();
  });

  test('a refused pace shows its message naming the page address, and the game plays on at 3000', async () => {
    for (const [pace, message] of [['0', paceText(true)], ['-5', paceText(true)], ['abc', paceText(false)], ['', paceText(false)]]) {
      const page = await openGame(browser, `${server.url}?pace=${encodeURIComponent(pace)}`, { waitReady: false });
      await untilBox(page);
      const seen = await look(page);
      assert.deepEqual(seen.boxes.map((b) => [b.caption, b.text, b.icon, b.buttons]), [['ossiby', message, null, ['OK']]], `pace "${pace}"`);
      assertCentred(seen.boxes[0], seen);
      await page.keyboard.press('Enter');
      await page.waitForSelector('html[data-ready]');
      const after = await look(page);
      assert.equal(after.focus, 'bStart');
      assert.equal(after.title, kFormCaption, 'start-up went on');
      await page.close();
    }
  });

  test('a screen reader hears each term and the question through the live region', async () => {
    const page = await openGame(browser, `${server.url}?pace=800`);
    const cdp = await page.createCDPSession();
    await cdp.send('Accessibility.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#announce' });
    const { node } = await cdp.send('DOM.describeNode', { nodeId });
    // The live region's own text as the accessibility tree holds it.
    const heard = async () => {
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      const region = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
      assert.ok(region.properties.some((p) => p.name === 'live' && p.value.value === 'polite'));
      const texts = [];
      const walk = (n) => {
        if (n.role?.value === 'StaticText') texts.push(n.name.value);
        for (const id of n.childIds || []) if (byId.has(id)) walk(byId.get(id));
      };
      walk(region);
      return texts.join(' ');
    };
    const hears = async (text) => {
      const deadline = Date.now() + 3000;
      let last;
      while (Date.now() < deadline) {
        if ((last = await heard()) === text) return;
        await sleep(20);
      }
      assert.equal(last, text);
    };
    await press(page, 'bStart');
    for (let i = 1; i <= 6; ++i) {
      await until(page, (k) => !document.getElementById('lTerm' + k).hidden, i);
      const term = await page.$eval('#lTerm' + i, (l) => l.textContent.trim());
      await hears(term);
    }
    await untilQuestion(page);
    await hears('...equal?');
    await page.close();
  });
});

describe('a fault in the game', () => {
  // The tests' build of the site: the site's game with the two entry points
  // that plant a fault in a tick and abort the WebAssembly.
  let faulty;
  before(async () => { faulty = await startServer(join(webBuild, 'test-site')); });
  after(async () => { await faulty?.stop(); });
  test('a tick that throws while a verdict is open shows its error once the verdict has closed; the game goes on', async () => {
    const page = await openGame(browser, `${faulty.url}?pace=50`);
    await press(page, 'bStart');
    await untilQuestion(page);
    const total = sum((await look(page)).terms);
    await answer(page, total + 1);
    await countTicks(page);
    await plantTickFault(page, 1, 'The point tick failed');
    await untilTicks(page, 1, 2);  // the failing tick and the next, with the verdict open
    let seen = await look(page);
    assert.deepEqual(seen.boxes.map((b) => b.text), ['    Wrong'], 'the error box waits until the verdict has closed');
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelector('dialog[open] p')?.textContent === 'The point tick failed.');
    seen = await look(page);
    assert.deepEqual(seen.boxes.map((b) => [b.caption, b.text, b.icon, b.buttons]),
      [['Ossiby', 'The point tick failed.', 'error', ['OK']]]);
    assert.equal(seen.focus, 'box:OK');
    assertCentred(seen.boxes[0], seen);
    await page.keyboard.press('Enter');
    await until(page, () => document.activeElement.id === 'eAns' && !document.querySelector('dialog[open]'));
    await answer(page, total);
    assert.match((await look(page)).boxes[0].text, /^Right ! $/);
    await page.keyboard.press('Enter');
    await until(page, () => document.getElementById('lProbsDone').textContent === '1');
    await untilQuestion(page);  // the next problem ran to its question
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('a tick that throws while the progress view is open shows its error once the view has closed; the game goes on', async () => {
    const page = await openGame(browser, `${faulty.url}?keepProgress=1&pace=50`);
    await page.click('#progressLink');
    await until(page, () => document.querySelector('dialog.progress[open]'));
    await countTicks(page);
    await plantTickFault(page, 1, 'The point tick failed');
    await untilTicks(page, 1, 2);  // the failing tick and the next, with the view open
    assert.deepEqual((await look(page)).boxes.map((b) => b.caption), ['Progress'], 'the error box waits until the view has closed');
    await page.keyboard.press('Escape');
    await until(page, () => document.querySelector('dialog[open] p')?.textContent === 'The point tick failed.');
    assert.deepEqual((await look(page)).boxes.map((b) => [b.text, b.icon]), [['The point tick failed.', 'error']]);
    await page.keyboard.press('Enter');
    await untilNoBox(page);
    await press(page, 'bStart');  // the game still answers
    await untilQuestion(page);
    await answer(page, sum((await look(page)).terms));
    assert.match((await look(page)).boxes[0].text, /^Right ! /);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('a term tick that throws shows its error box while the reveal goes on behind it', async () => {
    const page = await openGame(browser, `${faulty.url}?pace=100`);
    await plantTickFault(page, 0, 'The term tick failed');
    await press(page, 'bStart');
    await untilBox(page);
    const [box] = (await look(page)).boxes;
    assert.deepEqual([box.caption, box.text, box.icon], ['Ossiby', 'The term tick failed.', 'error']);
    await until(page, () => !document.getElementById('lEqual').hidden);  // behind the open box
    await page.keyboard.press('Enter');
    await untilQuestion(page);
    await answer(page, sum((await look(page)).terms));
    assert.match((await look(page)).boxes[0].text, /^Right ! /);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('an error leaves each frame between its throw and its box through that frame\'s destructors', async () => {
    const page = await openGame(browser, `${faulty.url}?pace=100`);
    const unwound = () => page.evaluate(() => Module._ossiby_test_unwound_guards());
    assert.equal(await unwound(), 0);
    await plantTickFault(page, 0, 'The term tick failed');
    await press(page, 'bStart');
    await untilBox(page);
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), ['The term tick failed.']);
    assert.equal(await unwound(), 1, 'the scope guard the fault was thrown in ran its destructor');
    await page.keyboard.press('Enter');
    await untilQuestion(page);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  // A function on the stack while a box waits, left off asyncify-only.txt,
  // stops this build at once (Asyncify's assertions), or, where it is the
  // window's own box operation (Confirm left off), the next box never opens:
  // each of the game's ways to a box, walked once here, in the two tests below. The first walks
  // the start's box, a catalogue fetched at start, Quit's No, the voice
  // failing, How To Play and both verdicts; the second the end of a set and
  // what follows it: the set's box and the level's, the Progress view at the
  // set's end and from its link, its "Forget all progress" question and the
  // box when forgetting fails, "Practise these again" and the practice
  // round's box, the boxes when progress cannot be kept (at a problem, at a
  // set's end), and the Settings dialog with its box when the settings
  // cannot be kept and the class link shown large over it. The error box
  // waits from a tick in the tests above. The adaptive pace opens no box.
  test('under Asyncify\'s assertions every way to a box waits and goes on: the start\'s, its catalogue\'s, Quit\'s, the voice\'s, How To Play\'s, each verdict\'s', async () => {
    const stopped = (page) => page.$eval('#stopped', (p) => !p.hidden);
    // The start's box over a page whose catalogue is fetched as it starts.
    const first = await openGame(browser, `${faulty.url}?pace=abc&language=de`, { waitReady: false });
    await untilBox(first);
    await first.keyboard.press('Enter');
    await first.waitForSelector('html[data-ready]');
    assert.equal(await first.$eval('#bStart', (b) => b.textContent), catalogue('de').get('Start Round'));
    await press(first, 'bQuit');
    await untilBox(first);
    await first.evaluate(() => document.querySelectorAll('dialog[open] button')[1].click());  // No
    await until(first, () => document.activeElement.id === 'bQuit' && !document.querySelector('dialog[open]'));
    assert.equal(await stopped(first), false);
    assert.deepEqual(first.problems, []);
    await first.close();

    const page = await openGame(browser, `${faulty.url}?pace=50&readAloud=1&testVoice=fails`, { init: recordSpeech });
    await press(page, 'bStart');
    await untilBox(page);  // the voice failed
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), [kNoBrowserVoice]);
    await page.keyboard.press('Enter');
    await untilNoBox(page);
    await press(page, 'bHow', 'Space');
    for (let p = 0; p < 4; ++p) {
      await untilBox(page);
      const text = await page.$eval('dialog[open] p', (t) => t.textContent);
      await page.keyboard.press('Enter');
      await until(page, (t) => document.querySelector('dialog[open] p')?.textContent !== t, text);
    }
    await untilQuestion(page);
    const total = sum((await look(page)).terms);
    await answer(page, total + 1);
    await page.keyboard.press('Enter');
    await untilNoBox(page);
    await answer(page, total);
    assert.match((await look(page)).boxes[0].text, /^Right ! /);
    await page.keyboard.press('Enter');
    await until(page, () => document.getElementById('lProbsDone').textContent === '1');
    await untilQuestion(page);
    assert.equal(await stopped(page), false);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  // The walk's storage: empty at first; it refuses a write that
  // window.refuse(name, value) holds, and every removal while
  // window.refuseRemoval is set, as a full or a locked storage would.
  const refusingStorage = () => {
    localStorage.clear();
    const write = Storage.prototype.setItem, remove = Storage.prototype.removeItem;
    Storage.prototype.setItem = function setItem(name, value) {
      if (window.refuse?.(name, value)) throw new DOMException('full', 'QuotaExceededError');
      return write.call(this, name, value);
    };
    Storage.prototype.removeItem = function removeItem(name) {
      if (window.refuseRemoval) throw new DOMException('denied', 'SecurityError');
      return remove.call(this, name);
    };
  };
  const kBox = 'dialog.box:not(.progress):not(.settings)[open]';
  const stoppedNow = () => !document.getElementById('stopped').hidden;
  // Until the selector's element is there, or the game has stopped: a stop
  // fails the walk at that step, with what the page reported.
  async function walkTo(page, selector, what) {
    await until(page, (s) => document.querySelector(s) || !document.getElementById('stopped').hidden, selector);
    if (await page.evaluate(stoppedNow)) assert.fail(`the game stopped at ${what}: ${page.problems.join(' | ')}`);
  }
  // The next box, its text beginning so, answered with the button named, or
  // with Enter (its default button); once the game has gone on from it (the
  // wait goes on in a microtask, before a timer's task).
  async function closeBox(page, begins, button = null) {
    await walkTo(page, kBox, `the box "${begins}"`);
    const [text, id] = await page.$eval(kBox, (d) => [d.querySelector('p').textContent, d.getAttribute('aria-describedby')]);
    assert.ok(text.startsWith(begins), `the box "${text}" where "${begins}" was to come`);
    if (button) await page.$$eval(`${kBox} button`, (bs, name) => bs.find((b) => b.textContent === name).click(), button);
    else await page.keyboard.press('Enter');
    await until(page, (i) => !document.querySelector(`dialog[open][aria-describedby="${i}"]`), id);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
    if (await page.evaluate(stoppedNow)) assert.fail(`the game stopped at the box "${begins}": ${page.problems.join(' | ')}`);
  }
  // The question asked now, answered with its total (plus one for a wrong answer).
  async function answerNow(page, wrong = false) {
    await walkTo(page, '#eAns:not([hidden])', 'the question');
    await page.keyboard.type(String(sum((await look(page)).terms) + (wrong ? 1 : 0)));
    await page.keyboard.press('Enter');
  }
  const click = (page, selector) => page.$eval(selector, (el) => el.click());

  test('under Asyncify\'s assertions every way to a box after a set and in the views waits and goes on: the set\'s box, the level\'s, the Progress view\'s question and failure, the practice round\'s, progress and settings that cannot be kept, the class link shown large', async () => {
    const page = await openGame(browser, `${faulty.url}?keepProgress=1&adaptiveLevel=1&problemKind=3&pace=20`,
      { init: refusingStorage });
    await press(page, 'bStart');
    // One wrong first answer leaves a problem to practise; 19 right at the first try move the level up.
    await answerNow(page, true);
    await closeBox(page, '    Wrong');
    for (let i = 0; i < 20; ++i) {
      await answerNow(page);
      await closeBox(page, 'Right ! ');
    }
    await closeBox(page, kSetComplete);
    await closeBox(page, 'Next set: bigger numbers.');
    await walkTo(page, 'dialog.progress[open]', 'the Progress view after the set');
    await click(page, 'dialog.progress button.forget');
    await closeBox(page, 'This removes every set kept');  // No, its default
    await page.evaluate(() => { window.refuseRemoval = true; });
    await click(page, 'dialog.progress button.forget');
    await closeBox(page, 'This removes every set kept', 'Yes');
    await closeBox(page, 'The progress could not be forgotten');
    // The practice round's end cannot be kept.
    await page.evaluate(() => { window.refuseRemoval = false; window.refuse = (name, value) => value.startsWith('set,'); });
    await click(page, 'dialog.progress button.practise');
    await answerNow(page);
    await closeBox(page, 'Right ! ');
    await closeBox(page, 'The progress cannot be kept');
    await closeBox(page, 'Well done! You have practised');
    await walkTo(page, 'dialog.progress[open]', 'the Progress view after the practice round');
    await click(page, 'dialog.progress button.close');
    await untilNoBox(page);

    // The view from its link, and its question.
    await click(page, '#progressLink');
    await walkTo(page, 'dialog.progress[open]', 'the Progress view from its link');
    await click(page, 'dialog.progress button.forget');
    await closeBox(page, 'This removes every set kept');
    await page.keyboard.press('Escape');
    await untilNoBox(page);

    // Settings that cannot be kept; the class link shown large over the dialog.
    await page.evaluate(() => { window.refuse = (name) => name.startsWith('ossiby-settings'); });
    await click(page, '#settingsLink');
    await walkTo(page, 'dialog.settings[open]', 'the Settings dialog');
    await click(page, 'dialog.settings button.save');
    await closeBox(page, 'The settings could not be kept');
    await click(page, 'dialog.settings button.large');
    await walkTo(page, 'dialog.board[open]', 'the class link shown large');
    await page.keyboard.press('Escape');
    await until(page, () => !document.querySelector('dialog.board[open]'));
    await click(page, 'dialog.settings button.cancel');
    await untilNoBox(page);
    await press(page, 'bStart');  // the game still answers
    await answerNow(page);
    await closeBox(page, 'Right ! ');
    assert.equal(await page.evaluate(stoppedNow), false);
    assert.deepEqual(page.problems, []);
    await page.close();

    // Progress that cannot be kept from the first problem on: said before its verdict.
    const refused = await openGame(browser, `${faulty.url}?keepProgress=1&pace=20`, { init: refusingStorage });
    await refused.evaluate(() => { window.refuse = (name) => name.startsWith('ossiby-progress'); });
    await press(refused, 'bStart');
    await answerNow(refused);
    await closeBox(refused, 'The progress cannot be kept');
    await closeBox(refused, 'Right ! ');
    await answerNow(refused);
    await closeBox(refused, 'Right ! ');
    assert.equal(await refused.evaluate(stoppedNow), false);
    assert.deepEqual(refused.problems, []);
    await refused.close();
  });

  test('an abort replaces the game with a message in the page\'s language, and nothing runs after it', async () => {
    for (const language of ['en', 'de']) {
      const tr = language === 'en' ? english : catalogue(language);
      const page = await openGame(browser, `${faulty.url}?pace=50&language=${language}`);
      await press(page, 'bStart');
      await countTicks(page);
      await untilTicks(page, 0, 1);
      // From a timer of its own, as a fault in a tick would come.
      await page.evaluate(() => setTimeout(() => Module._ossiby_test_abort()));
      await until(page, () => !document.getElementById('stopped').hidden);
      const text = await page.$eval('#stopped', (p) => p.textContent);
      assert.equal(text, tr.get('The game has stopped because of a fault. Reload the page to start a new game.'));
      const seen = await look(page);
      assert.ok(!(await page.$eval('#game', (g) => !g.hidden)), 'the game is gone');
      assert.deepEqual(seen.boxes, []);
      const ticks = await page.evaluate(() => window.ticks[0] + window.ticks[1]);
      // Every timer still armed falls due within a second of the last tick
      // (a term every 50 ms, a point every second): once that time has
      // passed, and the timers ready by then have run, any tick would have come.
      await page.waitForFunction(() => performance.now() >= window.lastTick + 1000, { timeout: 10000, polling: 'raf' });
      await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
      assert.equal(await page.evaluate(() => window.ticks[0] + window.ticks[1]), ticks);
      await page.close();
    }
  });
});

test('the one-file game plays from file:// with no server; the keypad\'s Enter answers', async () => {
  const page = await openGame(browser, `${oneFileUrl}?pace=100`);
  assert.equal((await look(page)).focus, 'bStart');
  await page.keyboard.press('Enter');
  await untilQuestion(page);
  await answer(page, sum((await look(page)).terms), 'NumpadEnter');
  assert.match((await look(page)).boxes[0].text, /^Right ! /);
  await page.keyboard.press('Enter');
  await until(page, () => document.getElementById('lProbsDone').textContent === '1' && !document.getElementById('lWhatDoes').hidden);
  assert.deepEqual(page.problems, []);
  await page.close();
});

const english = { get: (text) => text };
// The page shows a box button without its key mark: "&Oui" reads "Oui".
const unmarked = (caption) => caption.replace(/&(.)/g, '$1');

// The controls whose design text the catalogues translate in every language.
const kButtons = { bStart: 'Start Round', bHow: 'How To Play', bAbout: 'About', bQuit: 'Quit' };
const buttonTexts = (page) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).textContent), Object.keys(kButtons));

describe('the game in the language the page address asks for', () => {
  for (const language of shippedLanguages()) {
    test(language, async () => {
      const tr = catalogue(language);
      const expected = Object.values(kButtons).map((text) => tr.get(text));
      assert.ok(expected.every((text, i) => text && text !== Object.values(kButtons)[i]), 'the catalogue translates the buttons');
      const page = await openGame(browser, `${server.url}?pace=100&language=${language}`);
      assert.deepEqual(await buttonTexts(page), expected);
      const design = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        welcome: document.getElementById('lWelcome').textContent,
        answerName: document.getElementById('eAns').getAttribute('aria-label'),
        scoresName: document.getElementById('pScores').getAttribute('aria-label'),
        about: document.getElementById('meAbout').value,
      }));
      assert.deepEqual(design, {
        lang: language.replace('_', '-'),
        welcome: tr.get("Welcome to Vantrel Software's 'Ossiby' Game"),
        answerName: tr.get('Answer'),
        scoresName: tr.get('Scores'),
        about: tr.get("Ossiby's Arithmetic Game.\n\nWritten by Tam Orrel for Vantrel Software.\n\nContact: https://vantrel.example.org/"),
      });
      assert.equal((await look(page)).title, tr.get(kFormCaption));

      await press(page, 'bStart');
      await untilQuestion(page);
      await answer(page, sum((await look(page)).terms) + 1);
      let [box] = (await look(page)).boxes;
      assert.deepEqual([box.text, box.buttons], [tr.get('    Wrong'), [unmarked(tr.get('OK'))]]);
      assert.notEqual(box.text, '    Wrong');
      await page.keyboard.press('Enter');
      await untilNoBox(page);

      await press(page, 'bQuit');
      await untilBox(page);
      [box] = (await look(page)).boxes;
      assert.deepEqual([box.caption, box.text, box.buttons],
        [tr.get('Information'), tr.get(kQuit), [unmarked(tr.get('&Yes')), unmarked(tr.get('&No'))]]);
      await page.keyboard.press('Enter');
      await until(page, () => !document.getElementById('closed').hidden);
      assert.equal(await page.$eval('#closed', (p) => p.textContent), tr.get('The game has closed. Reload the page to start it again.'));
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

// Every control's box within its parent, read off the page: the game area's
// for its own controls, the score panel's for its labels.
// The hidden ones are shown for the moment it takes to measure them.
const places = (page) => page.evaluate(() => {
  const seen = {};
  const designs = OssibyPage.design().filter((d) => d.kind !== 'form');
  const hidden = designs.map((d) => document.getElementById(d.name)).filter((el) => el.hidden);
  for (const el of hidden) el.hidden = false;
  for (const d of designs) {
    const el = document.getElementById(d.name);
    const r = el.getBoundingClientRect(), p = el.parentElement.getBoundingClientRect();
    seen[d.name] = { left: r.left - p.left, top: r.top - p.top, width: r.width, height: r.height, across: p.width,
      autoSize: d.autoSize, dir: getComputedStyle(el).direction, align: getComputedStyle(el).textAlign };
  }
  for (const el of hidden) el.hidden = true;
  return { controls: seen, dir: document.documentElement.dir };
});

describe('right to left: the page mirrored in Arabic and Hebrew', () => {
  for (const language of ['ar', 'he']) {
    test(`${language}: every control at the mirror of its English place, the numbers left to right`, async () => {
      const english = await openGame(browser, `${server.url}?language=en`);
      const en = await places(english);
      await english.close();
      const page = await openGame(browser, `${server.url}?language=${language}`);
      const mirrored = await places(page);
      assert.equal(en.dir, '');
      assert.equal(mirrored.dir, 'rtl');
      const wrong = [];
      const numbers = ['eAns', 'lTerm1', 'lTerm2', 'lTerm3', 'lTerm4', 'lTerm5', 'lTerm6', 'lPtsSoFar', 'lProbsDone', 'lPerSoFar', 'lPts4Prev'];
      const turned = { left: 'right', right: 'left', center: 'center' };
      for (const [name, e] of Object.entries(en.controls)) {
        if (name === 'meAbout') continue;  // it fills the game area
        const m = mirrored.controls[name];
        const near = (a, b) => Math.abs(a - b) <= 0.5;
        // Sized to its own text, a label's right edge stands where the English text begins.
        const placed = e.autoSize ? near(m.left + m.width, e.across - e.left)
          : near(m.left, e.across - e.left - e.width) && near(m.width, e.width) && near(m.height, e.height);
        if (!placed || !near(m.top, e.top)) wrong.push(`${name} at ${JSON.stringify(m)} for English ${JSON.stringify(e)}`);
        if (m.dir !== (numbers.includes(name) ? 'ltr' : 'rtl')) wrong.push(`${name} runs ${m.dir}`);
        if (name.startsWith('l') && m.align !== turned[e.align]) wrong.push(`${name} aligned ${m.align} for English ${e.align}`);
      }
      assert.deepEqual(wrong, []);
      assert.equal(mirrored.controls.meAbout.align, 'right');
      await page.close();
    });

    test(`${language}: the first term at the right, the Tab order from the right, the verdict on the mirrored side`, async () => {
      const page = await openGame(browser, `${server.url}?pace=100&language=${language}`);
      await until(page, () => document.activeElement.id === 'bStart');
      const lefts = [];
      for (const id of ['bStart', 'bHow', 'bAbout', 'bQuit']) {
        lefts.push(await page.evaluate(() => [document.activeElement.id, document.activeElement.getBoundingClientRect().left]));
        await page.keyboard.press('Tab');
      }
      assert.deepEqual(lefts.map(([id]) => id), ['bStart', 'bHow', 'bAbout', 'bQuit']);
      assert.ok(lefts.every(([, x], i) => i === 0 || x < lefts[i - 1][1]), `buttons at ${lefts.map(([, x]) => x)}`);

      await press(page, 'bStart');
      await untilQuestion(page);
      const seen = await look(page);
      await answer(page, sum(seen.terms) + 1);
      const [box] = (await look(page)).boxes;
      const { area, view } = seen;
      const scale = area.width / 473;
      const right = Math.max(box.width, Math.min(area.left + (473 - 155) * scale, view.width));
      assert.ok(Math.abs(box.left + box.width - right) <= 1, `box's right edge at ${box.left + box.width}, not ${right}`);
      assert.ok(Math.abs(box.top - (area.top + 60 * scale)) <= 1, `box at ${box.top}`);
      await page.keyboard.press('Enter');
      await untilNoBox(page);
      // Wrong: every term is shown again, the first at the right.
      const shown = await page.evaluate(() => [1, 2, 3, 4, 5, 6].map((i) => {
        const el = document.getElementById('lTerm' + i);
        return { left: el.getBoundingClientRect().left, text: el.textContent, shown: !el.hidden };
      }));
      assert.ok(shown.every((t) => t.shown), JSON.stringify(shown));
      assert.ok(shown.every((t, i) => i === 0 || t.left < shown[i - 1].left), `terms at ${shown.map((t) => t.left)}`);
      assert.ok(shown.every((t) => /^[-+]? ?\d+$/.test(t.text)), JSON.stringify(shown));
      await page.close();
    });
  }
});

describe('choosing the language: the page address, then the browser\'s languages, else English', () => {
  const cases = [
    ['the first browser language the game has', '', ['sv-SE', 'fr-CA', 'de'], 'fr'],
    ['the address before the browser, English too', '?language=en', ['de-DE'], 'en'],
    ['an address language the game lacks leaves it to the browser', '?language=sv', ['es-MX'], 'es'],
    ['English when the game has none of them', '?language=sv', ['ko-KR', 'zh-TW'], 'en'],
    ['Portuguese is Brazil\'s, in the address', '?language=pt', ['de-DE'], 'pt_BR'],
    ['a browser\'s Polish', '', ['pl-PL', 'de'], 'pl'],
    ['Chinese is the simplified script\'s, in the address', '?language=zh', ['de-DE'], 'zh_CN'],
    ['a browser\'s Simplified Chinese after its Traditional', '', ['zh-TW', 'zh-Hans-CN'], 'zh_CN'],
  ];
  for (const [rule, query, languages, chosen] of cases) {
    test(rule, async () => {
      const page = await openGame(browser, server.url + query, { languages });
      const tr = chosen === 'en' ? english : catalogue(chosen);
      // The page names its language as BCP 47 does: pt-BR for the catalogue pt_BR.
      assert.equal(await page.evaluate(() => document.documentElement.lang), chosen.replace('_', '-'));
      assert.deepEqual(await buttonTexts(page), Object.values(kButtons).map((text) => tr.get(text)));
      await page.close();
    });
  }
});

// Stands in for the page's speech synthesis before the game loads: each
// speak() and cancel() in order, with what the player saw at that moment.
// The voice starts each utterance it is given; with testVoice=mute in the
// address (which the game ignores) it never starts one, as a browser with no
// voice installed, and with testVoice=fails each one ends in an error.
// window.endSpeech(i) ends the i-th utterance given (the last one by default),
// as a voice that has said it to its end.
function recordSpeech() {
  const kind = new URLSearchParams(location.search).get('testVoice');
  const calls = [];
  const utterances = [];
  window.endSpeech = (i = utterances.length - 1) => utterances[i].onend?.({});
  const shownTerm = () => {
    for (let i = 1; i <= 6; ++i) {
      const l = document.getElementById('lTerm' + i);
      if (l && !l.hidden) return l.textContent.trim();
    }
    return null;
  };
  const equal = () => !!document.getElementById('lEqual') && !document.getElementById('lEqual').hidden;
  const synthesis = {
    speak: (u) => {
      utterances.push(u);
      calls.push({ call: 'speak', text: u.text, lang: u.lang, rate: u.rate, term: shownTerm(), equal: equal() });
      if (kind === 'mute') return;
      setTimeout(() => (kind === 'fails' ? u.onerror?.({ error: 'synthesis-failed' }) : u.onstart?.({})), 0);
    },
    cancel: () => calls.push({ call: 'cancel' }),
    pause() {}, resume() {}, getVoices: () => [], speaking: false, pending: false, paused: false,
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synthesis, configurable: true });
  window.speechCalls = calls;
}
const speechCalls = (page) => page.evaluate(() => window.speechCalls);
// The speak() calls, after checking that each came straight after a cancel().
function spoken(calls) {
  calls.forEach((c, i) => assert.equal(c.call, i % 2 ? 'speak' : 'cancel', `call ${i} of ${calls.map((k) => k.call)}`));
  return calls.filter((c) => c.call === 'speak');
}

// The numbers a term is said with, as the English game says them.
const kNumberWords = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
  'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const termWords = (n, tr = english) =>
  tr.get(n < 0 ? 'minus %s' : 'plus %s').replace('%s', tr.get(kNumberWords[Math.abs(n)]));
const termValue = (text) => Number(text.replace(/\s/g, ''));

// Plays a round to the question, answers it wrong, and returns the page's six
// terms with the speech calls made up to the verdict's box.
async function roundAnsweredWrong(page) {
  await press(page, 'bStart');
  await untilQuestion(page);
  const { terms } = await look(page);
  await answer(page, sum(terms) + 1);
  return { terms: terms.map((t) => t.text.trim()), calls: await speechCalls(page) };
}

describe('read aloud through the browser\'s speech synthesis', () => {
  test('?readAloud=1 says each term as it appears, then "equal?" and the verdict, each cutting off the one before', async () => {
    const page = await openGame(browser, `${server.url}?readAloud=1&pace=300`, { init: recordSpeech });
    const { terms, calls } = await roundAnsweredWrong(page);
    const said = spoken(calls);
    assert.deepEqual(said.map((s) => s.text),
      [...terms.map((t) => termWords(termValue(t))), 'equal?', 'Wrong']);
    assert.equal(said[2].text, 'plus four', 'the third term is always 4');
    said.slice(0, 6).forEach((s, i) => assert.equal(s.term, terms[i], `term ${i + 1} said while it was shown`));
    assert.ok(said[6].equal && said[6].term === null, '"equal?" said with the question');
    assert.ok(said.every((s) => s.lang === 'en' && s.rate === 1.5), 'faster at a pace of 1000 or less');
    // Told the first term before the voice was heard saying it, and nothing after.
    assert.equal(await page.$eval('#announce', (e) => e.textContent), terms[0], 'a screen reader is not told the terms twice');

    await page.keyboard.press('Enter');
    await until(page, () => document.activeElement.id === 'eAns' && !document.querySelector('dialog[open]'));
    await answer(page, sum(terms.map((text) => ({ text }))));
    assert.equal(spoken(await speechCalls(page)).at(-1).text, 'Right!', 'no praise for a second attempt');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  // The voice is told the language as a browser names it: pt-BR for the catalogue pt_BR.
  for (const [language, tag] of [['de', 'de'], ['pt_BR', 'pt-BR'], ['pl', 'pl']]) {
    test(`in the game's language (${tag}), at the voice's own rate at a slower pace`, async () => {
      const tr = catalogue(language);
      const page = await openGame(browser, `${server.url}?language=${language}&readAloud=1&pace=1100`, { init: recordSpeech });
      const { terms, calls } = await roundAnsweredWrong(page);
      const said = spoken(calls);
      const expected = [...terms.map((t) => termWords(termValue(t), tr)), tr.get('equal?'), tr.get('Wrong')];
      assert.notDeepEqual(expected, [...terms.map((t) => termWords(termValue(t))), 'equal?', 'Wrong'], 'the language\'s words');
      assert.deepEqual(said.map((s) => s.text), expected);
      assert.ok(said.every((s) => s.lang === tag && s.rate === 1), JSON.stringify(said.map((s) => s.lang)));
      await page.close();
    });
  }

  test('silent unless readAloud is 1; a value that is neither 0 nor 1 says so, naming the page address', async () => {
    const message = 'The read-aloud setting (readAloud in the page address) should be 0 or 1. Make it 1 to hear each ' +
      'term read aloud as it appears, or 0 to play in silence';
    for (const [query, box] of [['', null], ['&readAloud=0', null], ['&readAloud=yes', message], ['&readAloud=', message]]) {
      const page = await openGame(browser, `${server.url}?pace=20${query}`, { init: recordSpeech, waitReady: false });
      if (box) {
        await untilBox(page);
        assert.deepEqual((await look(page)).boxes.map((b) => [b.caption, b.text]), [['ossiby', box]], query);
        await page.keyboard.press('Enter');
      }
      await page.waitForSelector('html[data-ready]');
      assert.deepEqual((await roundAnsweredWrong(page)).calls, [], query);
      await page.close();
    }
  });

  // The live region's text each time it changes, from the start of the page.
  const recordLiveRegion = () => {
    window.liveRegion = [];
    const region = document.getElementById('announce');
    new MutationObserver(() => window.liveRegion.push(region.textContent))
      .observe(region, { subtree: true, childList: true, characterData: true });
  };
  const roundHeard = (terms) => [...terms, '...equal?'];

  test('a browser without speech synthesis says so in one box, and the screen reader hears the round', async () => {
    const page = await openGame(browser, `${server.url}?readAloud=1&pace=100`, {
      init: () => { delete window.speechSynthesis; delete window.SpeechSynthesisUtterance; }, waitReady: false,
    });
    await untilBox(page);
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), [kNoBrowserVoice]);
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-ready]');
    await page.evaluate(recordLiveRegion);
    const { terms } = await roundAnsweredWrong(page);
    assert.equal((await look(page)).boxes[0].text, '    Wrong');
    assert.deepEqual(await page.evaluate(() => window.liveRegion), roundHeard(terms));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('speech synthesis with no voice that ever starts leaves the terms to the screen reader', async () => {
    const page = await openGame(browser, `${server.url}?readAloud=1&pace=100&testVoice=mute`, { init: recordSpeech });
    await page.evaluate(recordLiveRegion);
    const { terms, calls } = await roundAnsweredWrong(page);
    assert.equal(spoken(calls).length, 8, 'the words are still handed over');
    assert.deepEqual(await page.evaluate(() => window.liveRegion), roundHeard(terms));
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), ['    Wrong'], 'no box: nothing has failed');
    await page.close();
  });

  // Two frames: far longer than a pace of 1 ms, far shorter than the voice's limit of 3 s.
  const twoFrames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  // What the fake voice was given changes nothing on the page: polled each frame.
  const untilSpoken = (page, n) => page.waitForFunction(
    (k) => window.speechCalls.filter((c) => c.call === 'speak').length >= k, { timeout: 10000, polling: 'raf' }, n);
  const termsOnPage = (page) => page.evaluate(() => [1, 2, 3, 4, 5, 6].map((i) => document.getElementById('lTerm' + i).textContent.trim()));

  test('?listening=1 shows no term and tells none, says each, and each next term waits for the voice\'s end', async () => {
    const page = await openGame(browser, `${server.url}?listening=1&pace=1`, { init: recordSpeech });
    await page.evaluate(recordLiveRegion);
    const speaks = async () => spoken(await speechCalls(page)).length;
    await press(page, 'bStart');
    await untilSpoken(page, 1);
    await twoFrames(page);
    assert.equal(await speaks(), 1, 'the first term waits for the voice, its pace long past');
    for (let k = 1; k <= 6; ++k) {
      await page.evaluate(() => window.endSpeech());
      await untilSpoken(page, k + 1);
      if (k === 2) {
        await page.evaluate(() => window.endSpeech(0));  // the first term's end, once more: not this term's
        await twoFrames(page);
        assert.equal(await speaks(), 3);
      }
    }
    await untilQuestion(page);
    const terms = await termsOnPage(page);
    const said = spoken(await speechCalls(page));
    assert.deepEqual(said.map((s) => s.text), [...terms.map((t) => termWords(termValue(t))), 'equal?']);
    assert.ok(said.every((s) => s.term === null), 'no term on screen as it was said');
    assert.ok(said[6].equal, 'the question shown as it is said');
    const told = await page.evaluate(() => window.liveRegion);
    assert.ok(told.every((t) => !terms.some((term) => t.includes(term))), JSON.stringify(told));
    await page.close();
  });

  test('?listening=1 in a browser without speech synthesis says why in one box and shows the terms', async () => {
    const page = await openGame(browser, `${server.url}?listening=1&pace=100`, {
      init: () => { delete window.speechSynthesis; delete window.SpeechSynthesisUtterance; }, waitReady: false,
    });
    await untilBox(page);
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), [kNoBrowserVoiceToListen]);
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-ready]');
    await press(page, 'bStart');
    const seen = await page.evaluate(() => new Promise((resolve) => {
      const shown = new Set();
      const tick = () => {
        for (let i = 1; i <= 6; ++i) if (!document.getElementById('lTerm' + i).hidden) shown.add(i);
        if (!document.getElementById('eAns').hidden) resolve([...shown]);
        else requestAnimationFrame(tick);
      };
      tick();
    }));
    assert.deepEqual(seen, [1, 2, 3, 4, 5, 6]);
    await page.close();
  });

  test('?ownPace=1 keeps each term until Space or Enter on the game, or a click on the term', async () => {
    const page = await openGame(browser, `${server.url}?ownPace=1&pace=1`);
    await press(page, 'bStart');
    const asks = [
      () => page.keyboard.press('Space'), () => page.keyboard.press('Enter'), () => page.click('#lTerm3'),
      () => page.keyboard.press('Space'), () => page.click('#lTerm5'), () => page.keyboard.press('Enter'),
    ];
    for (let k = 1; k <= 6; ++k) {
      await until(page, (n) => !document.getElementById('lTerm' + n).hidden, k);
      await twoFrames(page);
      const seen = await look(page);
      assert.deepEqual(seen.terms.map((t, i) => (t.shown ? i + 1 : 0)).filter(Boolean), [k], 'the pace long past');
      assert.ok(!seen.answer);
      await asks[k - 1]();
    }
    await untilQuestion(page);
    assert.ok((await look(page)).terms.every((t) => !t.shown));
    await page.close();
  });

  test('a voice that fails says so in one box, says nothing more, and the screen reader hears the rest', async () => {
    const page = await openGame(browser, `${server.url}?readAloud=1&pace=300&testVoice=fails`, { init: recordSpeech });
    await page.evaluate(recordLiveRegion);
    await press(page, 'bStart');
    await untilBox(page);
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), [kNoBrowserVoice]);
    await page.keyboard.press('Enter');
    await untilQuestion(page);
    const { terms } = await look(page);
    await answer(page, sum(terms) + 1);
    assert.deepEqual((await look(page)).boxes.map((b) => b.text), ['    Wrong']);
    assert.deepEqual(spoken(await speechCalls(page)).map((s) => s.text), [termWords(termValue(terms[0].text.trim()))]);
    assert.deepEqual(await page.evaluate(() => window.liveRegion), roundHeard(terms.map((t) => t.text.trim())));
    await page.close();
  });

  test('Quit cuts off what the voice was still to say', async () => {
    const page = await openGame(browser, `${server.url}?readAloud=1&pace=5000`, { init: recordSpeech });
    await press(page, 'bStart');
    await press(page, 'bQuit');
    await untilBox(page);
    const before = (await speechCalls(page)).length;
    await page.keyboard.press('Enter');
    await until(page, () => !document.getElementById('closed').hidden);
    const after = (await speechCalls(page)).slice(before);
    assert.deepEqual(after.map((c) => c.call), ['cancel']);
    await page.close();
  });
});
