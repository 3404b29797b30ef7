// The browser version's figures, in headless Chromium on the site served from
// 127.0.0.1: the reveal at pace 1000 beside a plain setTimeout chain in the
// same page, on the desktop-sized page and on the fitted page of a touch
// tablet, Enter and the keypad's tap to verdict, the download's size and the
// first paint of "Start Round", from the network and from the service
// worker's cache offline on a slowed CPU. Prints ROW lines for bench/run's
// table, the rest to stderr.
import { gzipSync } from 'node:zlib';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openGame, startServer, tap, untilWorkerActive, webBuild } from '../web/drive.mjs';

const platform = 'Chromium headless';
const row = (figure, measured, goal, met) => console.log(['ROW', figure, platform, measured, goal, met ? 'met' : 'MISSED'].join('\t'));
const reference = (figure, measured) => console.log(['ROW', figure, platform, measured, '-', 'reference'].join('\t'));
const ms = (v) => `${v.toFixed(2)} ms`;
const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  const n = s.length;
  return n === 0 ? NaN : n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};
const worst = (v) => Math.max(...v.map(Math.abs));
const sumOfTerms = (page) => page.evaluate(() =>
  [1, 2, 3, 4, 5, 6].reduce((t, i) => t + Number(document.getElementById('lTerm' + i).textContent.replace(/\s/g, '')), 0));
const untilQuestion = (page) => page.waitForFunction(() => document.activeElement.id === 'eAns', { polling: 'mutation', timeout: 20000 });
const untilBox = (page) => page.waitForSelector('dialog[open]', { timeout: 5000 });

// Each visible change of the reveal lands in one task, whose mutations the
// observer sees together; "What does...." appearing is the arming of tOneTerm.
function watchReveal(pace) {
  const changes = [];
  let start = null, k = 0;
  const ids = ['lWhatDoes', 'lEqual', 'lTerm1', 'lTerm2', 'lTerm3', 'lTerm4', 'lTerm5', 'lTerm6'];
  new MutationObserver((records) => {
    const now = performance.now();
    if (records.some((r) => r.target.id === 'lWhatDoes' && !r.target.hidden)) {
      start = now;
      k = 0;
    } else if (start !== null && records.some((r) => ids.includes(r.target.id))) {
      ++k;
      // Where the time went: the term timer's tick came late into the game,
      // the game's work in the tick, and of that the focus moving.
      const due = start + k * pace;
      changes.push({ k, error: now - due, late: tickAt - due, work: now - tickAt, focus: focusMs });
      if (k === 6) start = null;
    }
  }).observe(document.getElementById('game'), { attributes: true, attributeFilter: ['hidden'], subtree: true });
  let tickAt = 0, focusMs = 0;
  const tick = Module._ossiby_tick;
  Module._ossiby_tick = (t) => {
    if (t === 0) { tickAt = performance.now(); focusMs = 0; }
    return tick(t);
  };
  const focus = HTMLElement.prototype.focus;
  HTMLElement.prototype.focus = function (...args) {
    const from = performance.now();
    focus.apply(this, args);
    focusMs += performance.now() - from;
  };
  // The plain chain: each call asks for one more period from its own call.
  const chain = [];
  const chainStart = performance.now();
  const next = () => setTimeout(() => {
    chain.push(performance.now() - (chainStart + (chain.length + 1) * 1000));
    if (chain.length < 30) next();
  }, 1000);
  next();
  window.benchReveal = { changes, chain };
}

const kTablet = { width: 1024, height: 768, hasTouch: true, isMobile: true };

async function reveal(browser, url, { viewport, where = '' } = {}) {
  const pace = 1000;
  const page = await openGame(browser, `${url}?pace=${pace}`, { viewport });
  await page.evaluate(watchReveal, pace);
  await page.click('#bStart');
  for (let p = 0; p < 5; ++p) {
    await untilQuestion(page);
    await page.keyboard.type(String(await sumOfTerms(page)));
    await page.keyboard.press('Enter');
    await untilBox(page);
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction(() => window.benchReveal.chain.length >= 30, { timeout: 20000 });
  const { changes, chain } = await page.evaluate(() => window.benchReveal);
  await page.close();
  const errors = changes.slice(0, 30).map((c) => c.error);
  console.error('bench/web.mjs: reveal errors (ms):', errors.map((e) => e.toFixed(1)).join(' '));
  console.error('bench/web.mjs: setTimeout chain errors (ms):', chain.map((e) => e.toFixed(1)).join(' '));
  const asked = changes.filter((c) => c.k === 6);
  const questions = asked.map((c) => c.error);
  const part = (name) => median(asked.map((c) => c[name]));
  console.error(`bench/web.mjs: the question's change, median of ${asked.length}: tick late ${part('late').toFixed(2)} ms, ` +
    `the game's work ${part('work').toFixed(2)} ms, of which the focus ${part('focus').toFixed(2)} ms; ` +
    `a term's change: work ${median(changes.filter((c) => c.k < 6).map((c) => c.work)).toFixed(2)} ms`);
  row(`7 browser reveal${where}, pace ${pace}: worst error of ${errors.length} changes`, ms(worst(errors)), '<= 5 ms', errors.length === 30 && worst(errors) <= 5);
  row(`7 browser reveal${where}, pace ${pace}: median error`, ms(median(errors)), '<= 2 ms', median(errors) <= 2);
  if (where) return;
  row(`7 browser reveal, pace ${pace}: last change of each problem (the question), worst of ${questions.length}`, ms(worst(questions)), 'within 2 ms', worst(questions) <= 2);
  reference(`7 a plain setTimeout(1000) chain in the same page: worst error of ${chain.length} ticks`, ms(worst(chain)));
  reference('7 a plain setTimeout(1000) chain: the 30th tick against its schedule', ms(chain[chain.length - 1]));
}

// From the answer's event (Enter's key in the box, or the finger lifting
// from the keypad's Enter) to the first frame after the verdict box opened.
function watchVerdict(by) {
  window.benchLatency = [];
  let pressed = null;
  const [type, answers] = by === 'tap'
    ? ['pointerup', (e) => e.target.dataset?.key === 'enter']
    : ['keydown', (e) => e.key === 'Enter' && e.target.id === 'eAns'];
  document.addEventListener(type, (e) => { if (answers(e)) pressed = e.timeStamp; }, true);
  new MutationObserver((records) => {
    if (pressed === null || !records.some((r) => [...r.addedNodes].some((n) => n.localName === 'dialog'))) return;
    const from = pressed;
    pressed = null;
    requestAnimationFrame(() => window.benchLatency.push(performance.now() - from));
  }).observe(document.body, { childList: true });
}

// From Enter's key event to the first frame after the verdict box opened.
async function answerLatency(browser, url) {
  const page = await openGame(browser, `${url}?pace=20`);
  await page.evaluate(watchVerdict, 'key');
  await page.click('#bStart');
  for (let p = 0; p < 19; ++p) {
    await untilQuestion(page);
    await page.keyboard.type(String(await sumOfTerms(page)));
    await page.keyboard.press('Enter');
    await untilBox(page);
    await page.waitForFunction((n) => window.benchLatency.length > n, {}, p);
    await page.keyboard.press('Enter');
  }
  const latency = await page.evaluate(() => window.benchLatency);
  await page.close();
  row(`7 browser answer: Enter to verdict box's first frame, median of ${latency.length}`, ms(median(latency)), '<= 16 ms', median(latency) <= 16);
  reference('7 browser answer: Enter to verdict box\'s first frame, worst', ms(worst(latency)));
}

// The same from the keypad's Enter, tapped on the fitted tablet page.
async function tapLatency(browser, url) {
  const page = await openGame(browser, `${url}?pace=20`, { viewport: kTablet });
  await page.evaluate(watchVerdict, 'tap');
  await tap(page, '#bStart');
  for (let p = 0; p < 19; ++p) {
    await untilQuestion(page);
    for (const d of String(await sumOfTerms(page))) await tap(page, `#keypad [data-key="${d === '-' ? 'minus' : d}"]`);
    await tap(page, '#keypad [data-key="enter"]');
    await untilBox(page);
    await page.waitForFunction((n) => window.benchLatency.length > n, {}, p);
    await tap(page, 'dialog[open] button');
  }
  const latency = await page.evaluate(() => window.benchLatency);
  await page.close();
  const least = await leastTapLatency(browser, leastUrl);
  row(`7 browser tablet (1024 x 768, touch): the keypad's Enter tapped to verdict box's first frame, median of ${latency.length}`,
    `${ms(median(latency))} (the least page ${(median(latency) / median(least)).toFixed(2)} times)`, '<= 16 ms', median(latency) <= 16);
  reference('7 browser tablet: tap to verdict box\'s first frame, worst', ms(worst(latency)));
  reference(`7 the least page on the same tablet (bench/least/tap.html: one key whose lifted finger opens a dialog): tap to the dialog's first frame, median of ${least.length}`,
    ms(median(least)));
}

// The same measure on the least page that does the same: a key that opens a
// dialog as the finger lifts, and nothing else.
async function leastTapLatency(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(kTablet);
  await page.goto(new URL('tap.html', url).href);
  await page.evaluate(watchVerdict, 'tap');
  for (let p = 0; p < 19; ++p) {
    await tap(page, '[data-key="enter"]');
    await page.waitForFunction((n) => window.benchLatency.length > n, {}, p);
    await tap(page, 'dialog[open] button');
    await page.waitForFunction(() => !document.querySelector('dialog'));
  }
  const latency = await page.evaluate(() => window.benchLatency);
  await page.close();
  return latency;
}

// From navigation to the first frame that shows "Start Round" (acts: the
// first frame at which a press on it acts, once the page has marked itself
// ready); prepare, if given, readies each new page before it goes to the
// address.
async function paintTimes(browser, url, prepare, acts = false) {
  const times = [];
  for (let i = 0; i < 10; ++i) {
    const page = await browser.newPage();
    if (prepare) await prepare(page);
    await page.evaluateOnNewDocument((acts) => {
      const there = () => (acts ? document.documentElement.dataset.ready : document.getElementById('bStart'));
      new MutationObserver((records, observer) => {
        if (!there()) return;
        observer.disconnect();
        requestAnimationFrame(() => { window.benchPaint = performance.now(); });
      }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    }, acts);
    await page.goto(url);
    await page.waitForFunction(() => window.benchPaint !== undefined, { timeout: 10000 });
    times.push(await page.evaluate(() => window.benchPaint));
    await page.close();
  }
  return times;
}

async function firstPaint(browser, url) {
  const times = await paintTimes(browser, url);
  reference(`7 browser start-up: navigation to the first frame with "Start Round", median of ${times.length}`, ms(median(times)));
}

// A site opened again with the network gone, once its worker has kept its
// files and a first visit has started the game (visited, run in the page,
// says when): its own server stopped, the page offline, every file from the
// worker's cache, the CPU as it is and slowed four times.
async function offlineTimes(browser, site, { visited = () => true, acts = false, prepare = async () => {} } = {}) {
  const context = await browser.createBrowserContext();
  const own = await startServer(site);
  try {
    const first = await context.newPage();
    await first.goto(own.url);
    await untilWorkerActive(first);
    await first.waitForFunction(visited, { timeout: 20000 });
    await first.close();
    await own.stop();
    const offline = (rate) => async (page) => {
      await prepare(page);
      await page.setOfflineMode(true);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    };
    // Alternating, so that a change in the machine's load falls on both alike.
    const unslowed = [], slowed = [];
    for (let i = 0; i < 2; ++i) {
      unslowed.push(...await paintTimes(context, own.url, offline(1), acts));
      slowed.push(...await paintTimes(context, own.url, offline(4), acts));
    }
    return { unslowed, slowed };
  } finally {
    await own.stop();
    await context.close();
  }
}

// The same, to the first frame at which a press on "Start Round" acts: the
// page with the kept start screen, the page without it, and the least page,
// in one run.
async function offlineActs(browser) {
  const site = join(webBuild, 'site');
  const visited = () => document.documentElement.dataset.ready;
  const withPicture = await offlineTimes(browser, site, { visited, acts: true });
  const noPicture = await offlineTimes(browser, site, { visited, acts: true, prepare: (page) => page.evaluateOnNewDocument(() => {
    const get = Storage.prototype.getItem;
    Storage.prototype.getItem = function (key) { return key === 'ossiby-start' ? null : get.call(this, key); };
  }) });
  const least = await offlineTimes(browser, leastSite, { acts: true });
  const times = (v) => `${ms(median(v.unslowed))} / ${ms(median(v.slowed))}`;
  const ratio = (v) => (median(v.slowed) / median(least.slowed));
  reference('7 browser offline start, the first frame at which a press on "Start Round" acts, CPU as it is / slowed 4x: with the kept start screen', `${times(withPicture)} (${ratio(withPicture).toFixed(2)} times the least page slowed)`);
  reference('7 browser offline start, press acts: without the kept start screen', `${times(noPicture)} (${ratio(noPicture).toFixed(2)} times)`);
  reference('7 browser offline start, press acts: the least page', times(least));
}

async function offlinePaint(browser) {
  const game = await offlineTimes(browser, join(webBuild, 'site'), { visited: () => document.documentElement.dataset.ready });
  const least = await offlineTimes(browser, leastSite);
  reference(`7 browser offline start-up, the worker's cache, CPU as it is: median of ${game.unslowed.length}`, ms(median(game.unslowed)));
  const times = game.slowed;
  row(`7 browser offline start-up, the worker's cache, CPU slowed 4x: first frame with "Start Round", median of ${times.length}`,
    `${ms(median(times))} (the least page ${(median(times) / median(least.slowed)).toFixed(2)} times)`, '<= 500 ms', median(times) <= 500);
  reference('7 browser offline start-up, CPU slowed 4x: worst', ms(worst(times)));
  reference(`7 the least page offline (bench/least: a "Start Round" button, its worker's cache), CPU as it is / slowed 4x: medians of ${least.slowed.length}`,
    `${ms(median(least.unslowed))} / ${ms(median(least.slowed))}`);
}

function downloadSize() {
  const site = join(webBuild, 'site');
  const gz = (f) => gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
  const js = gz('ossiby.js'), wasm = gz('ossiby.wasm');
  reference('7 browser download: ossiby.js + ossiby.wasm, gzip -9', `${((js + wasm) / 1024).toFixed(1)} KB (${(js / 1024).toFixed(1)} + ${(wasm / 1024).toFixed(1)})`);
  const files = readdirSync(site);
  const all = files.reduce((total, f) => total + gz(f), 0);
  reference(`7 browser download: the whole site (${files.length} files: page, scripts, wasm, style, manifest, icons, worker), gzip -9`, `${(all / 1024).toFixed(1)} KB`);
}

const leastSite = join(dirname(fileURLToPath(import.meta.url)), 'least');
const browser = await launchBrowser();
const server = await startServer();
const leastServer = await startServer(leastSite);
const leastUrl = leastServer.url;
try {
  console.error(`bench/web.mjs: ${(await browser.version())}, site at ${server.url}`);
  // node bench/web.mjs offline tap ... runs those groups alone; no names, all of them.
  const groups = {
    download: () => downloadSize(),
    reveal: async () => {
      await reveal(browser, server.url);
      await reveal(browser, server.url, { viewport: kTablet, where: ' on the fitted tablet page (1024 x 768, touch)' });
    },
    answer: () => answerLatency(browser, server.url),
    tap: () => tapLatency(browser, server.url),
    start: () => firstPaint(browser, server.url),
    offline: () => offlinePaint(browser),
    acts: () => offlineActs(browser),
  };
  const wanted = process.argv.slice(2);
  for (const name of wanted) if (!(name in groups)) throw new Error(`bench/web.mjs: no group ${name} (${Object.keys(groups).join(', ')})`);
  for (const [name, run] of Object.entries(groups)) if (wanted.length === 0 || wanted.includes(name)) await run();
} finally {
  await browser.close();
  await server.stop();
  await leastServer.stop();
}
