// The browser version's seed, adaptive pace and progress, in headless
// Chromium on the site served from 127.0.0.1: the same set from one seed as
// the core's (tests/core/seed-42-set.txt), the records in the page's
// storage, and the progress dialog.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { openGame } from '../../web/drive.mjs';
import { browser, inContext, questionAsked, server, waitsWithin } from './session.mjs';

const kHeader = 'record,set,time,pace,term1,term2,term3,term4,term5,term6,total,answers,points,seconds,result,kind';

// One set kept, finished: 20 problems, the fourth right at the second try.
const oneSetBegan = '2025-12-16T18:00:00.000+01:00';
const oneSet = Array.from({ length: 20 }, (_, i) =>
  `problem,${oneSetBegan},${oneSetBegan},3000,5,0,4,0,10,4,23,${i === 3 ? '20 23' : '23'},20,1.5,\r\n`).join('') +
  `set,${oneSetBegan},${oneSetBegan},3000,,,,,,,,,400,,finished\r\n`;

const until = waitsWithin(20000);
const untilQuestion = (page) => until(page, questionAsked);
const untilBox = (page) => until(page, () => document.querySelector('dialog.box:not(.progress)[open]'));
const boxText = (page) => page.evaluate(() => document.querySelector('dialog.box:not(.progress)[open] p').textContent);
const terms = (page) => page.evaluate(() => [1, 2, 3, 4, 5, 6].map((i) => document.getElementById('lTerm' + i).textContent));
const sum = (ts) => ts.reduce((total, t) => total + Number(t.replace(/\s/g, '')), 0);
// A fresh storage for each page, or the records given, in the one item
// earlier builds kept them in (still read, so nothing kept before is lost).
// init's function runs in the page, so the records go in as its source text.
const storage = (csv = null) => new Function(`localStorage.clear(); const text = ${JSON.stringify(csv)};
  if (text !== null) localStorage.setItem('ossiby-progress', text);`);

// Plays n problems right at once; one line per problem as the core test writes them.
async function playRight(page, n) {
  const lines = [];
  for (let i = 0; i < n; ++i) {
    await untilQuestion(page);
    const ts = await terms(page);
    await page.keyboard.type(String(sum(ts)));
    await page.keyboard.press('Enter');
    await untilBox(page);
    lines.push(`${ts.join(' ')} = ${sum(ts)} | ${await boxText(page)}`);
    await page.keyboard.press('Enter');
    await until(page, () => !document.querySelector('dialog.box:not(.progress)[open]') || document.querySelector('dialog.box:not(.progress)[open] p').textContent.startsWith('Well done!'));
  }
  return lines;
}

// The store as the game reads it and "Download as CSV" saves it: '' when nothing is kept.
const stored = (page) => page.evaluate(() => OssibyPage.progress());
// The storage items the game keeps progress in.
const storageNames = (page) => page.evaluate(() => Object.keys(localStorage).filter((name) => name.startsWith('ossiby-progress')));
// Whether the "Progress" link can be followed.
const offered = (page) => page.evaluate(() => {
  const link = document.getElementById('progressLink');
  return !link.hidden && link.hasAttribute('href') && link.getAttribute('aria-disabled') !== 'true';
});
const problemLines = (csv) => csv.split('\r\n').filter((l) => l.startsWith('problem,')).map((l) => l.split(','));

// A server on 127.0.0.1 that answers a request only when released: a page
// that asks it synchronously waits, and runs nothing else, until then.
async function holdServer() {
  let arrive, respond = () => {};
  let arrival;
  const expect = () => { arrival = new Promise((resolve) => { arrive = resolve; }); };
  expect();
  const server = createServer((req, res) => {
    respond = () => { respond = () => {}; res.writeHead(204, { 'Access-Control-Allow-Origin': '*' }); res.end(); };
    arrive();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  let timer;
  const late = () => new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('no append was held: the tab never wrote its problem to the storage')), 20000);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/held`,
    // Once a page waits in the request.
    arrived: async () => {
      try { await Promise.race([arrival, late()]); } finally { clearTimeout(timer); }
      expect();
    },
    release: () => respond(),
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
// Run in a page: counts the progress store's storage writes as they begin
// and as they end, and holds the next one once window.holdNextAppend is set,
// after the store has read all it reads and before it writes, in a
// synchronous request to the hold server. pressEnter presses Enter in the
// answer box.
function holdAppends(url) {
  const write = Storage.prototype.setItem;
  window.appends = { begun: 0, done: 0 };
  Storage.prototype.setItem = function setItem(name, value) {
    if (!name.startsWith('ossiby-progress')) return write.call(this, name, value);
    ++window.appends.begun;
    if (window.holdNextAppend) {
      window.holdNextAppend = false;
      const request = new XMLHttpRequest();
      request.open('GET', url, false);
      request.send();
    }
    const written = write.call(this, name, value);
    ++window.appends.done;
    return written;
  };
  window.pressEnter = () => document.getElementById('eAns').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
}
const appends = (page) => page.evaluate(() => ({ ...window.appends }));

describe('the same sums for a class, and progress in the page', () => {
  test('?seed=42 plays the set the core plays from seed 42', async () => {
    const page = await openGame(browser, `${server.url}?seed=42&pace=20`, { init: storage() });
    await page.keyboard.press('Enter');  // "Start Round" has the focus
    const lines = await playRight(page, 20);
    const expected = readFileSync(new URL('../core/seed-42-set.txt', import.meta.url), 'utf8');
    assert.equal(lines.join('\n') + '\n', expected);
    assert.deepEqual(await storageNames(page), [], 'nothing is kept without keepProgress=1');
    assert.equal(await page.evaluate(() => document.getElementById('progressLink').hidden), true);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('?seed=42&problemKind=6 plays the set of kind 6 the core plays from seed 42, below 0 too', async () => {
    const page = await openGame(browser, `${server.url}?seed=42&problemKind=6&pace=20`, { init: storage() });
    await page.keyboard.press('Enter');
    const lines = await playRight(page, 20);
    const expected = readFileSync(new URL('../core/seed-42-kind-6-set.txt', import.meta.url), 'utf8');
    assert.equal(lines.join('\n') + '\n', expected);
    await page.close();
  });

  test('?seed=42&problemKind=7&terms=12 runs the twelve terms the core runs, one label at a time, and a wrong answer shows them all', async () => {
    // Each term as it appears: the label shown, and its text then.
    const watch = () => {
      window.revealed = [];
      window.twoAtOnce = false;
      new MutationObserver(() => {
        const shown = [1, 2, 3, 4, 5, 6].filter((i) => !document.getElementById('lTerm' + i).hidden);
        if (shown.length > 1 && !document.getElementById('lWhatDoes').hidden) window.twoAtOnce = true;
        if (shown.length !== 1 || document.getElementById('lWhatDoes').hidden) return;
        const label = document.getElementById('lTerm' + shown[0]);
        const last = window.revealed.at(-1);
        if (!last || last.label !== shown[0] || last.text !== label.textContent) window.revealed.push({ label: shown[0], text: label.textContent });
      }).observe(document.documentElement, { subtree: true, attributes: true, attributeFilter: ['hidden'], childList: true, characterData: true });
    };
    const page = await openGame(browser, `${server.url}?seed=42&problemKind=7&terms=12&pace=20`, { init: storage() });
    await page.evaluate(watch);
    await page.keyboard.press('Enter');
    const expected = readFileSync(new URL('../core/seed-42-twelve-terms.txt', import.meta.url), 'utf8').split('\n').filter(Boolean);
    const lines = [];
    for (let problem = 0; problem < expected.length; ++problem) {
      await untilQuestion(page);
      const revealed = await page.evaluate(() => window.revealed.splice(0));
      assert.deepEqual(revealed.map((r) => r.label), [1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6], `problem ${problem + 1}`);
      const ts = revealed.map((r) => r.text);
      lines.push(`${ts.join(' ')} = ${sum(ts)}`);
      if (problem === 0) {
        await page.keyboard.type(String(sum(ts) + 1));
        await page.keyboard.press('Enter');
        await untilBox(page);
        await page.keyboard.press('Enter');
        // The whole problem, two terms a label, in the order they ran.
        assert.deepEqual(await terms(page), [0, 1, 2, 3, 4, 5].map((i) => `${ts[2 * i]} ${ts[2 * i + 1]}`));
        assert.equal(await page.evaluate(() => [1, 2, 3, 4, 5, 6].every((i) => !document.getElementById('lTerm' + i).hidden)), true);
      }
      await page.keyboard.type(String(sum(ts)));
      await page.keyboard.press('Enter');
      await untilBox(page);
      await page.keyboard.press('Enter');
    }
    assert.deepEqual(lines, expected);
    assert.equal(await page.evaluate(() => window.twoAtOnce), false, 'never two terms at once while they run');
    assert.equal(await page.evaluate(() => document.getElementById('lProbsDone').textContent), String(expected.length));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('a seed that is no whole number from 0 to 4294967295 says so, naming the page address', async () => {
    const page = await openGame(browser, `${server.url}?seed=4294967296`, { waitReady: false, init: storage() });
    await untilBox(page);
    assert.match(await boxText(page), /^The seed setting \(seed in the page address\) should be a whole number from 0 to 4294967295\./);
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-ready]');
    await page.close();
  });

  test('?adaptivePace=1&keepProgress=1: the records carry each problem\'s pace, quicker after two right answers', async () => {
    const page = await openGame(browser, `${server.url}?adaptivePace=1&keepProgress=1&pace=500`, { init: storage() });
    assert.equal(await page.evaluate(() => document.getElementById('progressLink').hidden), false);
    await page.keyboard.press('Enter');
    await playRight(page, 5);
    const lines = (await stored(page)).split('\r\n');
    assert.equal(lines[0], kHeader);
    const problems = lines.slice(1).filter((l) => l.startsWith('problem,')).map((l) => l.split(','));
    assert.deepEqual(problems.map((f) => f[3]), ['500', '500', '450', '450', '405']);
    for (const f of problems) {
      assert.equal(f.length, 16);
      assert.equal(f[15], '1', 'kind 1 unless another is chosen');
      assert.match(f[2], /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$/);
      assert.equal(Number(f[10]), f.slice(4, 10).reduce((t, x) => t + Number(x), 0));
      assert.equal(f[11], f[10], 'one answer, the right one');
    }
    await page.close();
  });

  test('after a set the progress dialog shows the chart, a real table and the trend; download, forget, close', async () => {
    const page = await openGame(browser, `${server.url}?keepProgress=1&pace=20`, { init: storage() });
    assert.equal(await offered(page), true, 'the view is offered while no round runs');
    await page.keyboard.press('Enter');
    await untilQuestion(page);
    assert.equal(await offered(page), false, 'and not while one runs');
    await page.evaluate(() => document.getElementById('progressLink').click());
    assert.equal(await page.evaluate(() => document.querySelector('dialog.progress')), null);
    await playRight(page, 20);
    await page.keyboard.press('Enter');  // the end-of-set box
    await until(page, () => document.querySelector('dialog.progress[open]'));
    assert.equal(await offered(page), true, 'offered again once the set is over');
    const seen = await page.evaluate(() => {
      const d = document.querySelector('dialog.progress');
      return {
        caption: d.querySelector('.caption').textContent,
        circles: d.querySelectorAll('.chart svg circle').length,
        chartLabel: d.querySelector('.chart').getAttribute('aria-label'),
        trend: d.querySelector('.trend').textContent,
        headings: [...d.querySelectorAll('th')].map((th) => th.textContent),
        rows: [...d.querySelectorAll('tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
        focus: document.activeElement.textContent,
        percent: document.getElementById('lPerSoFar').textContent,
        points: document.getElementById('lPtsSoFar').textContent,
      };
    });
    assert.equal(seen.caption, 'Progress');
    assert.equal(seen.circles, 1);
    assert.equal(seen.trend, `The last set: ${seen.percent} %.`);
    assert.equal(seen.chartLabel, seen.trend);
    assert.deepEqual(seen.headings, ['Date', 'Pace (ms)', 'Points', 'Percent', 'Right at the first try', 'Median seconds', 'Kind']);
    assert.equal(seen.rows.length, 1);
    assert.deepEqual(seen.rows[0].slice(1, 5), ['20', seen.points, seen.percent, '20 / 20']);
    assert.equal(seen.focus, 'Close');

    // The download is the stored CSV itself.
    const downloaded = await page.evaluate(async () => {
      let blob = null;
      const original = URL.createObjectURL;
      URL.createObjectURL = (b) => { blob = b; return original(b); };
      document.querySelector('dialog.progress button.download').click();
      URL.createObjectURL = original;
      return blob ? await blob.text() : null;
    });
    assert.equal(downloaded, await stored(page));
    assert.equal(downloaded.split('\r\n').filter((l) => l.startsWith('problem,')).length, 20);
    assert.ok(downloaded.endsWith(',finished,\r\n'));

    // Forget asks first: Escape keeps everything, Yes removes it.
    await page.click('dialog.progress button.forget');
    await untilBox(page);
    assert.match(await boxText(page), /^This removes every set kept on this computer\./);
    assert.ok(await page.$('dialog.box:not(.progress)[open] .icon.question'), 'a question, as on the desktop');
    await page.keyboard.press('Escape');
    assert.notEqual(await stored(page), '');
    await page.click('dialog.progress button.forget');
    await untilBox(page);
    await page.evaluate(() => [...document.querySelectorAll('dialog.box:not(.progress)[open] button')].find((b) => b.textContent === 'Yes').click());
    await until(page, () => document.querySelector('dialog.progress .trend').textContent.startsWith('No set'));
    assert.equal(await stored(page), '');
    assert.deepEqual(await storageNames(page), []);
    assert.equal(await page.evaluate(() => document.querySelectorAll('dialog.progress tbody tr').length), 0);

    await page.click('dialog.progress button.close');
    await until(page, () => !document.querySelector('dialog[open]') && document.activeElement.id === 'bStart');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('the "Progress" link shows what is kept without playing', async () => {
    const csv = `${kHeader}\r\n${oneSet}not a record\r\n`;
    const page = await openGame(browser, server.url, { init: storage(csv) });
    await page.click('#progressLink');
    await until(page, () => document.querySelector('dialog.progress[open]'));
    const seen = await page.evaluate(() => ({
      rows: [...document.querySelectorAll('dialog.progress tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
      tries: [...document.querySelectorAll('dialog.progress .second-tries li')].map((li) => [li.firstChild.textContent, li.querySelector('.answer').textContent]),
      skipped: document.querySelector('dialog.progress .skipped').textContent,
    }));
    assert.deepEqual(seen.rows, [['2025-12-16 18:00', '3000', '400', '80', '19 / 20', '1.5', '1']]);
    assert.deepEqual(seen.tries, [['+ 5 + 0 + 4 + 0 + 10 + 4: 5, 5, 9, 9, 19, 23', 'first answer: 20']]);
    assert.equal(seen.skipped, 'Lines of the progress file that could not be read were left out: 1.');
    await page.keyboard.press('Escape');
    await until(page, () => !document.querySelector('dialog[open]'));
    assert.equal(await page.evaluate(() => document.getElementById('bStart').disabled), false, 'the game is idle');
    await page.close();
  });

  test('the view stands inside the screen on a desktop, a smaller one and a phone, its parts one under another, mirrored from the right', async () => {
    const csv = `${kHeader}\r\n${oneSet}`;
    const phone = { width: 390, height: 844, hasTouch: true, isMobile: true };
    for (const viewport of [{ width: 1280, height: 900 }, { width: 1024, height: 768 }, phone]) {
      for (const language of ['en', 'ar']) {
        const at = `${language} ${viewport.width}x${viewport.height}`;
        const page = await openGame(browser, server.url, { init: storage(csv), languages: [language], viewport });
        await page.click('#progressLink');
        await until(page, () => document.querySelector('dialog.progress[open]'));
        const seen = await page.evaluate(() => {
          const d = document.querySelector('dialog.progress');
          const box = (selector) => d.querySelector(selector).getBoundingClientRect().toJSON();
          return {
            screen: { width: document.documentElement.clientWidth, height: innerHeight },
            view: d.getBoundingClientRect().toJSON(), overflows: d.scrollWidth > d.clientWidth, scrolls: d.scrollHeight > d.clientHeight,
            body: box('.body'), padding: parseFloat(getComputedStyle(d.querySelector('.body')).paddingLeft),
            parts: ['.chart', '.trend', '.sets-frame', '.reviewed-set', '.second-tries', 'button.practise', '.buttons'].map(box),
          };
        });
        const { view, screen } = seen;
        assert.ok(view.left >= 0 && view.top >= 0 && view.right <= screen.width && view.bottom <= screen.height,
          `${at}: the view ${JSON.stringify(view)} within the screen`);
        assert.equal(seen.overflows, false, `${at}: nothing runs past the view's sides`);
        // A set's view fits a desktop's screen whole; only the phone scrolls it.
        if (viewport !== phone) assert.equal(seen.scrolls, false, `${at}: the view shown whole, ${JSON.stringify(view)}`);
        const [chart, , table, reviewed] = seen.parts;
        const room = seen.body.width - 2 * seen.padding;
        for (const [name, part] of [['the table', table], ['the reviewed set', reviewed]])
          assert.ok(part.width >= 0.9 * room, `${at}: ${name} ${part.width} px wide of ${room}`);
        seen.parts.reduce((above, part, i) => {
          assert.ok(part.top >= above.bottom - 0.5, `${at}: part ${i} stands under the one before it`);
          return part;
        });
        // The chart at the start of its line: the left in English, the right in Arabic.
        const start = language === 'ar' ? seen.body.right - seen.padding - chart.right : chart.left - seen.body.left - seen.padding;
        assert.ok(Math.abs(start) < 1, `${at}: the chart ${start} px from its line's start`);
        assert.deepEqual(page.problems, []);
        await page.close();
      }
    }
  });

  test('a store as large as the page can keep (2,300 sets, 4.8 million characters) is read and shown', async () => {
    // One set an hour from 2020-01-01 00:00; the newest is the 2,300th.
    const lines = [`${kHeader}\r\n`];
    for (let s = 0; s < 2300; ++s) {
      const at = new Date(Date.UTC(2020, 0, 1) + s * 3600000).toISOString().replace('Z', '+00:00');
      lines.push(`problem,${at},${at},3000,5,0,4,0,10,4,23,23,20,1.5,\r\n`.repeat(20), `set,${at},${at},3000,,,,,,,,,400,,finished\r\n`);
    }
    const page = await openGame(browser, server.url, { init: storage(lines.join('')) });
    await page.click('#progressLink');
    await until(page, () => document.querySelector('dialog.progress[open]') || !document.getElementById('stopped').hidden);
    assert.equal(await page.evaluate(() => document.getElementById('stopped').hidden), true, 'the game stopped');
    const rows = await page.evaluate(() => [...document.querySelectorAll('dialog.progress tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.equal(rows.length, 10);
    assert.deepEqual(rows[0], ['2020-04-05 19:00', '3000', '400', '80', '20 / 20', '1.5', '1']);
    await page.close();
  });

  test('the review names the slip, and "Practise these again" plays its problems in a round kept as practice', async () => {
    const set = '2025-12-16T18:00:00.000+01:00';
    // Problems 3 and 11 needed a second try: the + 4 left out, then -3 added instead of taken away.
    const line = (i) => i === 3 ? `5,0,4,0,10,4,23,19 23` : i === 11 ? `6,-3,2,5,1,1,12,18 12` : `5,0,4,0,10,4,23,23`;
    const csv = `${kHeader}\r\n` +
      Array.from({ length: 20 }, (_, i) => `problem,${set},${set},3000,${line(i)},20,1.5,,2\r\n`).join('') +
      `set,${set},${set},3000,,,,,,,,,400,,finished,\r\n`;
    const page = await openGame(browser, `${server.url}?keepProgress=1&pace=20`, { init: storage(csv) });
    await page.click('#progressLink');
    await until(page, () => document.querySelector('dialog.progress[open]'));
    const review = await page.evaluate(() => [...document.querySelectorAll('dialog.progress .second-tries li')]
      .map((li) => [li.firstChild.textContent, li.querySelector('.answer').textContent]));
    assert.deepEqual(review, [
      ['+ 5 + 0 + 4 + 0 + 10 + 4: 5, 5, 9, 9, 19, 23', 'first answer: 19, the + 4 left out'],
      ['+ 6 -3 + 2 + 5 + 1 + 1: 6, 3, 5, 10, 11, 12', 'first answer: 18, -3 added instead of taken away'],
    ]);
    await page.click('dialog.progress button.practise');
    await until(page, () => !document.querySelector('dialog.progress'));
    const asked = [];
    for (let i = 0; i < 2; ++i) {
      await untilQuestion(page);
      asked.push((await terms(page)).join(' '));
      assert.equal(await page.evaluate(() => document.getElementById('bStart').disabled), true);
      await page.keyboard.type(String(sum(await terms(page))));
      await page.keyboard.press('Enter');
      await untilBox(page);
      await page.keyboard.press('Enter');
    }
    assert.deepEqual([...asked].sort(), ['+ 5 + 0 + 4 + 0 + 10 + 4', '+ 6 -3 + 2 + 5 + 1 + 1']);
    await until(page, () => document.querySelector('dialog.box:not(.progress)[open] p')?.textContent.startsWith('Well done! You have practised'));
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelector('dialog.progress[open]'));
    assert.equal(await page.$('dialog.progress button.practise'), null, 'both right at the first try: nothing to practise');
    const kept = await stored(page);
    assert.deepEqual(problemLines(kept).slice(20).map((l) => l.slice(4, 10).join(',')).sort(), ['5,0,4,0,10,4', '6,-3,2,5,1,1']);
    assert.deepEqual(problemLines(kept).slice(20).map((l) => l[15]), ['2', '2'], 'each kept with its kind');
    assert.ok(kept.endsWith(',practised,\r\n'), kept.slice(-60));
    await page.click('dialog.progress button.close');
    await until(page, () => !document.querySelector('dialog[open]') && document.activeElement.id === 'bStart');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('two problems missed at first, then the page closed: the next page reviews that set, its slips named, and practises it', async () => {
    await inContext(async (context) => {
      const url = `${server.url}?seed=42&keepProgress=1&pace=20`;
      const page = await openGame(context, url);
      await page.keyboard.press('Enter');
      const missed = [];
      for (let i = 0; i < 2; ++i) {
        await untilQuestion(page);
        const ts = await terms(page);
        missed.push(ts);
        for (const answer of [sum(ts) + 10, sum(ts)]) {
          await page.keyboard.type(String(answer));
          await page.keyboard.press('Enter');
          await untilBox(page);
          await page.keyboard.press('Enter');
          if (answer !== sum(ts)) await untilQuestion(page);
        }
      }
      await page.close();  // in the middle of the set's third problem

      const again = await openGame(context, url);
      const kept = await stored(again);
      assert.ok(kept.endsWith(',left,\r\n'), kept.slice(-60));
      const began = problemLines(kept)[0][1];  // "2026-12-18T09:15:00.000+01:00"
      await again.click('#progressLink');
      await until(again, () => document.querySelector('dialog.progress[open]'));
      const seen = await again.evaluate(() => ({
        reviewed: document.querySelector('dialog.progress .reviewed-set')?.textContent,
        tries: [...document.querySelectorAll('dialog.progress .second-tries li')]
          .map((li) => [li.firstChild.textContent, li.querySelector('.answer').textContent]),
      }));
      assert.equal(seen.reviewed, `The set of ${began.slice(0, 10)} ${began.slice(11, 16)}, left after 2 problems.`);
      const running = (ts) => ts.map((_, i) => sum(ts.slice(0, i + 1))).join(', ');
      assert.deepEqual(seen.tries, missed.map((ts) => [`${ts.join(' ')}: ${running(ts)}`, `first answer: ${sum(ts) + 10}, ten too many`]));

      await again.click('dialog.progress button.practise');
      await until(again, () => !document.querySelector('dialog.progress'));
      const asked = [];
      for (let i = 0; i < 2; ++i) {
        await untilQuestion(again);
        const ts = await terms(again);
        asked.push(ts.join(' '));
        await again.keyboard.type(String(sum(ts)));
        await again.keyboard.press('Enter');
        await untilBox(again);
        await again.keyboard.press('Enter');
      }
      assert.deepEqual(asked.sort(), missed.map((ts) => ts.join(' ')).sort());
      await until(again, () => document.querySelector('dialog.box:not(.progress)[open] p')?.textContent.startsWith('Well done! You have practised'));
      await again.keyboard.press('Enter');
      await until(again, () => document.querySelector('dialog.progress[open]'));
      assert.match(await again.evaluate(() => document.querySelector('dialog.progress .reviewed-set').textContent),
        /^The practice round of \d{4}-\d\d-\d\d \d\d:\d\d, finished\.$/);
      await again.click('dialog.progress button.close');
      await until(again, () => !document.querySelector('dialog[open]') && document.activeElement.id === 'bStart');
      assert.deepEqual(page.problems, []);
      assert.deepEqual(again.problems, []);
    });
  });

  test('the box after a set that moves the level is a box like every other, its text what a screen reader is given', async () => {
    const page = await openGame(browser, `${server.url}?problemKind=2&adaptiveLevel=1&pace=20`, { init: storage() });
    await page.keyboard.press('Enter');
    await playRight(page, 20);
    assert.match(await boxText(page), /^Well done! You've completed a set\./);
    await page.keyboard.press('Enter');
    await until(page, () => document.querySelector('dialog.box:not(.progress)[open] p')?.textContent.startsWith('Numbers'));
    const seen = await page.evaluate(() => {
      const d = document.querySelector('dialog.box:not(.progress)[open]');
      return {
        description: document.getElementById(d.getAttribute('aria-describedby')).textContent,
        modal: d.matches(':modal'),
        focusInside: d.contains(document.activeElement),
      };
    });
    assert.deepEqual(seen, { description: 'Numbers 1 to 9, added and taken away', modal: true, focusInside: true });
    await page.keyboard.press('Enter');
    await until(page, () => !document.querySelector('dialog[open]') && document.activeElement.id === 'bStart');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('two tabs whose appends overlap keep every problem of both, and the download holds them all', async () => {
    const context = await browser.createBrowserContext();
    const hold = await holdServer();
    try {
      const tabs = [];
      for (let i = 0; i < 2; ++i) {
        const tab = await openGame(context, `${server.url}?keepProgress=1&pace=20`);
        // The page's own policy lets it reach its own site alone: the hold
        // server is another.
        await tab.setBypassCSP(true);
        await tab.reload();
        await tab.waitForSelector('html[data-ready]');
        await tab.evaluate(holdAppends, hold.url);
        await tab.keyboard.press('Enter');
        tabs.push(tab);
      }
      for (let round = 0; round < 3; ++round) {
        for (const tab of tabs) {
          await untilQuestion(tab);
          await tab.keyboard.type(String(sum(await terms(tab))));
        }
        // One tab's append is held inside its storage write, after all it
        // read first, while the other tab's append begins and ends; each tab
        // is held in turn.
        const [held, other] = round % 2 ? [tabs[1], tabs[0]] : tabs;
        const before = await Promise.all(tabs.map(appends));
        await held.evaluate(() => { window.holdNextAppend = true; setTimeout(pressEnter); });
        await hold.arrived();
        await other.evaluate(() => setTimeout(pressEnter));
        const otherBefore = before[tabs.indexOf(other)];
        await other.waitForFunction((n) => window.appends.done === window.appends.begun && window.appends.done > n,
          { timeout: 20000, polling: 20 }, otherBefore.done);
        hold.release();
        for (const tab of tabs) {
          await untilBox(tab);
          await tab.keyboard.press('Enter');
        }
        // Each tab wrote its problem once, the held one last, and no write was left unfinished.
        const after = await Promise.all(tabs.map(appends));
        assert.deepEqual(after.map((a, i) => a.done - before[i].done), [1, 1]);
        assert.deepEqual(after.map((a) => a.begun - a.done), [0, 0]);
      }
      for (const tab of tabs) {
        const csv = await stored(tab);
        const lines = csv.split('\r\n');
        assert.equal(lines[0], kHeader);
        assert.equal(lines.filter((l) => l === kHeader).length, 1);
        const problems = problemLines(csv);
        assert.equal(problems.length, 6, csv);
        assert.equal(new Set(problems.map((f) => f[1])).size, 2, 'two sets, one a tab');
        assert.deepEqual(tab.problems, []);
      }
    } finally {
      hold.release();
      await context.close();
      await hold.stop();
    }
  });

  test('a page the browser kept when the player left comes back and keeps its next problems in a set of their own', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await openGame(context, `${server.url}?keepProgress=1&pace=20`, {
        init: () => window.addEventListener('pageshow', (e) => { if (e.persisted) window.restored = true; }),
      });
      await page.keyboard.press('Enter');
      await playRight(page, 2);
      await page.goto(`${server.url}?pace=1000`);  // another page of the site
      await page.waitForSelector('html[data-ready]');
      await page.goBack();
      assert.equal(await page.evaluate(() => window.restored), true, 'restored from the back/forward cache');
      await playRight(page, 2);
      const csv = await stored(page);
      const problems = problemLines(csv);
      assert.equal(problems.length, 4);
      assert.ok(problems.every((f) => f[1] !== ''), csv);
      const [first, second] = [problems[0][1], problems[2][1]];
      assert.equal(problems[1][1], first);
      assert.equal(problems[3][1], second);
      assert.notEqual(second, first);
      assert.equal(second, problems[2][2], 'the set begins when its first problem was asked');
      assert.ok(csv.includes(`\r\nset,${first},`) && csv.split('\r\n').find((l) => l.startsWith(`set,${first},`)).endsWith(',left,'));
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test('storage the page may not read says so in place of the table, and a removal that fails says so', async () => {
    const set = '2025-12-16T18:00:00.000+01:00';
    const csv = `${kHeader}\r\nset,${set},${set},3000,,,,,,,,,400,,finished\r\n`;
    const page = await openGame(browser, server.url, { init: storage(csv) });
    await page.evaluate(() => {
      const read = Storage.prototype.getItem;
      Storage.prototype.getItem = function getItem(key) {
        if (window.unreadable) throw new DOMException('denied', 'SecurityError');
        return read.call(this, key);
      };
      Storage.prototype.removeItem = () => { throw new DOMException('denied', 'SecurityError'); };
      window.unreadable = true;
    });
    await page.click('#progressLink');
    await until(page, () => document.querySelector('dialog.progress[open]'));
    const noRows = () => page.evaluate(() => document.querySelector('dialog.progress p.none').textContent);
    assert.equal(await noRows(), "The progress kept cannot be shown: this browser's storage for this site cannot be read.");

    await page.evaluate(() => { window.unreadable = false; });
    await page.click('dialog.progress button.forget');
    await untilBox(page);
    await page.evaluate(() => [...document.querySelectorAll('dialog.box:not(.progress)[open] button')].find((b) => b.textContent === 'Yes').click());
    await until(page, () => document.querySelector('dialog.box:not(.progress)[open] p')?.textContent.startsWith('The progress could not'));
    assert.equal(await boxText(page),
      "The progress could not be forgotten: this browser's storage for this site could not be removed. It is kept as it was.");
    await page.keyboard.press('Enter');
    // The view, still open, shows what is still kept.
    await until(page, () => !document.querySelector('dialog.box:not(.progress)[open]') && document.querySelector('dialog.progress tbody tr'));
    assert.equal(await stored(page), csv);
    await page.click('dialog.progress button.close');
    await until(page, () => !document.querySelector('dialog[open]'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('from the right, the day and first tries, a chain, a term and a first answer below 0 read as alone', async () => {
    // The characters of each element from left to right, as the browser
    // draws them: each at its own box, line by line from the top; the marks
    // that draw nothing left out.
    // ownText: only the element's first text node, not its children's.
    const drawnOrder = (page, selector, ownText = false) => page.$$eval(selector, (elements, own) => elements.map((el) => {
      const placed = [];
      const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
      for (let node = own ? el.firstChild : walker.nextNode(); node; node = own ? null : walker.nextNode()) {
        for (let i = 0; i < node.data.length; ++i) {
          if (/[\u200e\u200f\u2066-\u2069]/.test(node.data[i])) continue;
          const range = document.createRange();
          range.setStart(node, i);
          range.setEnd(node, i + 1);
          const box = range.getClientRects()[0];
          if (box) placed.push({ box, c: node.data[i] });
        }
      }
      // A line holds each box that begins above the bottom of those before
      // it (an Arabic letter's box stands higher than a digit's).
      placed.sort((a, b) => a.box.top - b.box.top);
      const lines = [];
      for (const p of placed) {
        const line = lines[lines.length - 1];
        if (!line || p.box.top >= line.bottom - 2) lines.push({ bottom: p.box.bottom, on: [p] });
        else { line.bottom = Math.max(line.bottom, p.box.bottom); line.on.push(p); }
      }
      return lines.map((l) => l.on.sort((a, b) => a.box.left - b.box.left).map((p) => p.c).join('')).join('');
    }), ownText);
    // + 5 -2 + 4 + 0 + 10 -8 makes 9: once "the + 4 left out", once below 0.
    const set = '2025-12-16T18:00:00.000+01:00';
    const answers = (i) => (i === 3 ? '5 9' : i === 7 ? '-13 9' : '9');
    const csv = `${kHeader}\r\n` +
      Array.from({ length: 20 }, (_, i) => `problem,${set},${set},3000,5,-2,4,0,10,-8,9,${answers(i)},20,1.5,,2\r\n`).join('') +
      `set,${set},${set},3000,,,,,,,,,400,,finished,\r\n`;
    for (const language of ['ar', 'he']) {
      const page = await openGame(browser, server.url, { init: storage(csv), languages: [language], viewport: { width: 1280, height: 900 } });
      await page.click('#progressLink');
      await until(page, () => document.querySelector('dialog.progress[open]'));
      assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
      const cells = await drawnOrder(page, 'dialog.progress tbody td');
      assert.deepEqual([cells[0], cells[4]], ['2025-12-16 18:00', '18 / 20'], language);
      const chains = await drawnOrder(page, 'dialog.progress .second-tries li', true);
      assert.deepEqual(chains, Array(2).fill('+ 5 -2 + 4 + 0 + 10 -8: 5, 3, 7, 7, 17, 9'), language);
      const [left, below] = await drawnOrder(page, 'dialog.progress .second-tries .answer');
      for (const [line, reads] of [[left, '+ 4'], [below, '-13']])
        assert.ok(line.includes(reads), `${language}: "${reads}" in ${line}`);
      await page.close();
    }
  });
});
