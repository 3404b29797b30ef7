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
import { siteFiles } from '../web/offline.mjs';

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
      changes.push({ k, error: now - due, late: tickAt - due, work: now - tickAt, focus: focusMs, ...focusParts });
      if (k === 6) start = null;
    }
  }).observe(document.getElementById('game'), { attributes: true, attributeFilter: ['hidden'], subtree: true });
  let tickAt = 0, focusMs = 0, focusParts = {};
  // The entry point's first call puts the WebAssembly's own function in its
  // place: kept behind the wrapper.
  let tick = Module._ossiby_tick;
  const watched = (t) => {
    if (t === 0) { tickAt = performance.now(); focusMs = 0; focusParts = { style: 0, layout: 0, own: 0 }; }
    return tick(t);
  };
  Object.defineProperty(Module, '_ossiby_tick', { get: () => watched, set: (f) => { tick = f; } });
  // Moving the focus, in three parts: the style the tick's changes left to
  // work out, the layout, both asked for first (focus() would do them
  // anyway), and what is left, the browser's own focusing of the control.
  const focus = HTMLElement.prototype.focus;
  HTMLElement.prototype.focus = function (...args) {
    const from = performance.now();
    getComputedStyle(this).visibility;
    const styled = performance.now();
    void this.offsetTop;
    const laidOut = performance.now();
    focus.apply(this, args);
    const to = performance.now();
    focusMs += to - from;
    focusParts.style += styled - from;
    focusParts.layout += laidOut - styled;
    focusParts.own += to - laidOut;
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
  // What bounds the question: the answer box it shows takes the focus in
  // the same tick, and focusing it makes the browser work out the page's
  // style then, not as the frame is drawn.
  const part = (name) => median(asked.map((c) => c[name]));
  const bounds = `medians: the tick ${ms(part('late'))} late, the game's work in it ${ms(part('work'))}, of which moving the focus ` +
    `${ms(part('focus'))} (its style ${ms(part('style'))}, layout ${ms(part('layout'))}, the browser's focusing of the box ` +
    `${ms(part('own'))}); a term's change ${ms(median(changes.filter((c) => c.k < 6).map((c) => c.work)))} of work`;
  row(`7 browser reveal${where}, pace ${pace}: worst error of ${errors.length} changes`, ms(worst(errors)), '<= 5 ms', errors.length === 30 && worst(errors) <= 5);
  row(`7 browser reveal${where}, pace ${pace}: median error`, ms(median(errors)), '<= 2 ms', median(errors) <= 2);
  if (where) return;
  row(`7 browser reveal, pace ${pace}: last change of each problem (the question), worst of ${questions.length}`, `${ms(worst(questions))} (${bounds})`, 'within 2 ms', worst(questions) <= 2);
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

// From navigation to the first frame that shows "Start Round" (drawn), and
// to the first frame at which a press on it acts, once the page has marked
// itself ready (acts); prepare, if given, readies each new page before it
// goes to the address.
async function paintTimes(browser, url, prepare) {
  const times = { drawn: [], acts: [] };
  for (let i = 0; i < 10; ++i) {
    const page = await browser.newPage();
    if (prepare) await prepare(page);
    await page.evaluateOnNewDocument(() => {
      const at = {};
      window.benchPaint = at;
      const frame = (name) => requestAnimationFrame(() => { at[name] = performance.now(); });
      let drawn = false;
      // Where the game's start goes: its WebAssembly ready, as the runtime
      // hands over to the page (the page's own hook, called through this).
      const module = {};
      let ready = null;
      Object.defineProperty(module, 'onRuntimeInitialized', {
        get: () => ready && (() => { at.runtime = performance.now(); ready(); }),
        set: (f) => { ready = f; },
      });
      window.Module = module;
      new MutationObserver((records, observer) => {
        if (!drawn && document.getElementById('bStart')) {
          drawn = true;
          frame('drawn');
        }
        if (document.documentElement.dataset.ready) {
          observer.disconnect();
          frame('acts');
        }
      }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.benchPaint.acts !== undefined && window.benchPaint.drawn !== undefined, { timeout: 10000 });
    const at = await page.evaluate(() => {
      const arrived = (file) => performance.getEntriesByType('resource').find((r) => r.name.endsWith(file))?.responseEnd;
      return { ...window.benchPaint, script: arrived('/ossiby.js'), wasm: arrived('/ossiby.wasm') };
    });
    times.drawn.push(at.drawn);
    times.acts.push(at.acts);
    for (const part of ['script', 'wasm', 'runtime']) if (at[part] !== undefined) (times[part] ||= []).push(at[part]);
    await page.close();
  }
  return times;
}

async function firstPaint(browser, url) {
  const times = (await paintTimes(browser, url)).drawn;
  reference(`7 browser start-up: navigation to the first frame with "Start Round", median of ${times.length}`, ms(median(times)));
}

// A site opened again with the network gone, once its worker has kept its
// files and a first visit has started the game (visited, run in the page,
// says when): its own server stopped, the page offline, every file from the
// worker's cache, the CPU as it is and slowed four times, alternating, so
// that a change in the machine's load falls on both alike.
async function offlineTimes(browser, site, visited = () => true) {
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
      await page.setOfflineMode(true);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    };
    const unslowed = { drawn: [], acts: [] }, slowed = { drawn: [], acts: [] };
    const add = (into, from) => { for (const [k, v] of Object.entries(from)) (into[k] ||= []).push(...v); };
    for (let i = 0; i < 2; ++i) {
      add(unslowed, await paintTimes(context, own.url, offline(1)));
      add(slowed, await paintTimes(context, own.url, offline(4)));
    }
    return { unslowed, slowed };
  } finally {
    await own.stop();
    await context.close();
  }
}

// Offline, the game's page beside the least page, both in this run: the
// first frame at which a press on "Start Round" acts, and the first frame
// that shows it.
async function offlinePaint(browser) {
  const game = await offlineTimes(browser, join(webBuild, 'site'), () => document.documentElement.dataset.ready);
  const least = await offlineTimes(browser, leastSite);
  const slowedActs = median(game.slowed.acts), leastActs = median(least.slowed.acts);
  // Kept as a reference: most of the least page's start is the browser's
  // own (navigation, the worker, the script contexts), which the game's
  // start pays as well.
  reference(`7 browser offline start, the worker's cache, CPU slowed 4x: the first frame at which a press on "Start Round" acts, median of ${game.slowed.acts.length}, against the least page in the same run`,
    `${ms(slowedActs)} (${(slowedActs / leastActs).toFixed(2)} times the least page's ${ms(leastActs)})`);
  // The game's own part of it: from its script's arrival to that frame, in
  // two: the script's run with the WebAssembly read back and instantiated,
  // then the core's start with the window's build. The first alone has
  // taken more than the goal leaves (README, Benchmarks).
  const slowed = game.slowed;
  const own = median(slowed.acts.map((acts, i) => acts - slowed.script[i]));
  const toReady = median(slowed.runtime.map((ready, i) => ready - slowed.script[i]));
  const toActs = median(slowed.acts.map((acts, i) => acts - slowed.runtime[i]));
  row(`7 browser offline start, CPU slowed 4x: the game's own work, from its script's arrival to the first frame at which a press on "Start Round" acts, median of ${slowed.acts.length}, against the least page's whole start in the same run; ` +
    'of it, to the WebAssembly ready, then to that frame',
    `${ms(own)} (${(own / leastActs).toFixed(2)} times the least page's ${ms(leastActs)}); ${ms(toReady)}, then ${ms(toActs)}`, '<= 0.6 times', own / leastActs <= 0.6);
  const both = (v, what) => `${ms(median(v.unslowed[what]))} / ${ms(median(v.slowed[what]))}`;
  reference('7 browser offline start, press acts, CPU as it is / slowed 4x: the game; the least page (bench/least: a "Start Round" button, its worker\'s cache)',
    `${both(game, 'acts')}; ${both(least, 'acts')}`);
  const at = (part) => ms(median(game.slowed[part]));
  reference('7 browser offline start, CPU slowed 4x, where the game\'s start goes (medians from navigation): its script arrived; its wasm arrived; the WebAssembly ready; the game built and ready for a press',
    `${at('script')}; ${at('wasm')}; ${at('runtime')}; ${at('acts')}`);
  const times = game.slowed.drawn;
  row(`7 browser offline start-up, CPU slowed 4x: first frame with "Start Round", median of ${times.length}`,
    `${ms(median(times))} (the least page ${(median(times) / median(least.slowed.drawn)).toFixed(2)} times)`, '<= 500 ms', median(times) <= 500);
  reference('7 browser offline start, "Start Round" drawn, CPU as it is / slowed 4x: the game; the least page', `${both(game, 'drawn')}; ${both(least, 'drawn')}`);
}

// The sections of a WebAssembly module by their id (10 the code, 11 the data).
function wasmSections(bytes) {
  const sections = {};
  const leb = (at) => {
    let value = 0, shift = 0, b;
    do { b = bytes[at++]; value += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
    return [value, at];
  };
  for (let at = 8; at < bytes.length;) {
    const id = bytes[at];
    const [size, from] = leb(at + 1);
    sections[id] = bytes.subarray(from, from + size);
    at = from + size;
  }
  return sections;
}

function downloadSize() {
  const site = join(webBuild, 'site');
  const gzBytes = (b) => gzipSync(b, { level: 9 }).length;
  const gz = (f) => gzBytes(readFileSync(join(site, f)));
  const js = gz('ossiby.js'), wasm = gz('ossiby.wasm');
  const kb = (js + wasm) / 1024;
  const k = (n) => (n / 1024).toFixed(1);
  // What weighs, each part gzipped alone: the wasm's code and its data. The
  // catalogues are not in it: a page fetches its own language's alone
  // (lang/<language>.mo), none in English.
  const sections = wasmSections(readFileSync(join(site, 'ossiby.wasm')));
  const catalogues = readdirSync(join(site, 'lang')).filter((f) => f.endsWith('.mo'))
    .map((f) => ({ language: f.replace(/\.mo$/, ''), size: gz(`lang/${f}`) }))
    .sort((a, b) => b.size - a.size);
  const heaviest = catalogues[0];
  row('7 browser download: ossiby.js + ossiby.wasm, gzip -9',
    `${kb.toFixed(1)} KB (${k(js)} + ${k(wasm)}; of the wasm, its code ${k(gzBytes(sections[10]))}, its data ` +
    `${k(gzBytes(sections[11]))}; a language's catalogue comes on top, at most ${k(heaviest.size)} (${heaviest.language}))`, '<= 80 KB', kb <= 80);
  const files = siteFiles(site);
  const all = files.reduce((total, f) => total + gz(f), 0);
  reference(`7 browser download: the whole site (${files.length} files: page, scripts, wasm, ${catalogues.length} catalogues, style, manifest, icons, worker), gzip -9`, `${(all / 1024).toFixed(1)} KB`);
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
  };
  const wanted = process.argv.slice(2);
  for (const name of wanted) if (!(name in groups)) throw new Error(`bench/web.mjs: no group ${name} (${Object.keys(groups).join(', ')})`);
  for (const [name, run] of Object.entries(groups)) if (wanted.length === 0 || wanted.includes(name)) await run();
} finally {
  await browser.close();
  await server.stop();
  await leastServer.stop();
}
