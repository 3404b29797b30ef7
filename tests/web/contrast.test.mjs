// High contrast in the page, measured from the computed styles in headless
// Chromium: the contrast ratio of every visible text against what is behind
// it (its own background or the nearest ancestor's, each laid over the one
// beneath), and of the focus indicator, in the page's own colours and in high
// contrast chosen three ways (the highContrast setting, the system's
// prefers-contrast: more and its forced-colors: active, emulated); and the
// keypad's keys outlined. A disabled control is left aside.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame } from '../../web/drive.mjs';
import { inContext, questionAsked, server, waitsWithin } from './session.mjs';

const until = waitsWithin(20000);

// Run in the page: each text shown, with its ratio; the focused element's
// outline, with its ratio against what is behind it.
function measure() {
  const rgba = (text) => {
    const n = text.match(/[\d.]+/g)?.map(Number) ?? [0, 0, 0, 0];
    return { r: n[0], g: n[1], b: n[2], a: n.length > 3 ? n[3] : 1 };
  };
  const over = (top, under) => ({
    r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a),
    b: top.b * top.a + under.b * (1 - top.a), a: 1,
  });
  const channel = (v) => { const c = v / 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
  const luminance = (c) => 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  const ratio = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  // What is drawn behind el: the backgrounds from the page's canvas up to it.
  const behind = (el) => {
    const chain = [];
    for (let e = el; e; e = e.parentElement) chain.unshift(e);
    let colour = { r: 255, g: 255, b: 255, a: 1 };
    for (const e of chain) colour = over(rgba(getComputedStyle(e).backgroundColor), colour);
    return colour;
  };
  const shown = (el) => {
    const r = el.getBoundingClientRect();
    return r.width > 1 && r.height > 1 && el.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
  };
  const disabled = (el) => el.matches(':disabled') || el.closest('[aria-disabled="true"]') || (el.matches('a') && !el.hasAttribute('href'));
  const texts = [];
  for (const el of document.querySelectorAll('body *')) {
    const own = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    const field = el.matches('input:not([type=checkbox]), select, textarea') && el.value.trim();
    if (!(own || field) || !shown(el) || disabled(el)) continue;
    const style = getComputedStyle(el);
    const back = behind(el);
    const fore = over(rgba(el instanceof SVGElement ? style.fill : style.color), back);
    texts.push({ what: `${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''} "${(el.value || el.textContent).trim().slice(0, 30)}"`,
      ratio: ratio(fore, back) });
  }
  const f = document.activeElement;
  let focus = null;
  if (f && f !== document.body) {
    const style = getComputedStyle(f);
    focus = { what: f.id || f.tagName, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
      ratio: ratio(over(rgba(style.outlineColor), behind(f.parentElement)), behind(f.parentElement)) };
  }
  return { contrast: document.documentElement.classList.contains('contrast'), texts, focus };
}

// The page in each way, each at its own address or with the system's
// choice emulated before the game loads.
const kWays = [
  { name: 'its own colours', query: '', least: 4.5, high: false },
  { name: 'the highContrast setting', query: '?highContrast=1', least: 7, high: true },
  { name: 'prefers-contrast: more', query: '', features: [{ name: 'prefers-contrast', value: 'more' }], least: 7, high: true },
  { name: 'forced-colors: active', query: '', features: [{ name: 'forced-colors', value: 'active' }], least: 7, high: true },
];

async function open(context, way, query, viewport) {
  const page = await openGame(context, server.url + (query ?? way.query), { waitReady: false, viewport });
  if (way.features) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setEmulatedMedia', { features: way.features });
  }
  await page.waitForSelector('html[data-ready]');
  return page;
}

function assertTexts(seen, least, where) {
  assert.ok(seen.texts.length > 0, `${where}: no text measured`);
  const worst = seen.texts.reduce((a, b) => (b.ratio < a.ratio ? b : a));
  console.log(`${where}: ${seen.texts.length} texts, the least ${worst.ratio.toFixed(2)}:1 (${worst.what})`);
  for (const t of seen.texts) assert.ok(t.ratio >= least, `${where}: ${t.what} at ${t.ratio.toFixed(2)}:1`);
}

describe('contrast in the page', () => {
  for (const way of kWays) {
    test(`every text and the focus, in ${way.name}`, () => inContext(async (context) => {
      const page = await open(context, way, way.query ? `${way.query}&pace=100000` : '?pace=100000');
      assert.equal((await page.evaluate(measure)).contrast, way.high);
      // Tab to the first button: the focus as the keyboard shows it.
      await page.keyboard.press('Tab');
      let seen = await page.evaluate(measure);
      assertTexts(seen, way.least, `${way.name}, idle`);
      assert.ok(seen.focus, 'nothing has the focus');
      console.log(`${way.name}: the focus on ${seen.focus.what}, ${seen.focus.style} ${seen.focus.width}px, ${seen.focus.ratio.toFixed(2)}:1`);
      if (way.high) {
        assert.equal(seen.focus.style, 'solid');
        assert.ok(seen.focus.width >= 2, `the focus frame ${seen.focus.width}px`);
        assert.ok(seen.focus.ratio >= 3, `the focus frame at ${seen.focus.ratio.toFixed(2)}:1`);
      }
      await page.click('#bStart');
      await until(page, () => !document.getElementById('lTerm1').hidden && document.getElementById('lTerm1').textContent.trim());
      assertTexts(await page.evaluate(measure), way.least, `${way.name}, a term`);
      await page.close();

      const quick = await open(context, way, way.query ? `${way.query}&pace=20` : '?pace=20');
      await quick.click('#bStart');
      await until(quick, questionAsked);
      await quick.keyboard.type('17');
      seen = await quick.evaluate(measure);
      assertTexts(seen, way.least, `${way.name}, the question`);
      if (way.high) assert.ok(seen.focus.ratio >= 3 && seen.focus.width >= 2, 'the answer box\'s focus frame');
      await quick.keyboard.press('Enter');  // the verdict's box
      await until(quick, () => document.querySelector('dialog[open]'));
      assertTexts(await quick.evaluate(measure), way.least, `${way.name}, a box`);
    }));
  }

  test('the Settings dialog in each way', () => inContext(async (context) => {
    for (const way of kWays) {
      const page = await open(context, way);
      await page.click('#settingsLink');
      await until(page, () => document.querySelector('dialog.settings[open]'));
      assertTexts(await page.evaluate(measure), way.least, `${way.name}, Settings`);
      await page.close();
    }
  }));

  test('the keypad\'s keys outlined on a phone, in high contrast only', () => inContext(async (context) => {
    const phone = { width: 390, height: 844, hasTouch: true, isMobile: true };
    for (const way of [kWays[0], kWays[1]]) {
      const page = await open(context, way, `${way.query ? way.query + '&' : '?'}pace=20`, phone);
      await page.tap('#bStart');
      await until(page, questionAsked);
      const keys = await page.$$eval('.keypad .key', (all) => all.map((k) => {
        const s = getComputedStyle(k);
        return { style: s.borderTopStyle, width: parseFloat(s.borderTopWidth), colour: s.borderTopColor, back: s.backgroundColor };
      }));
      assert.ok(keys.length >= 13, `${keys.length} keys`);
      for (const k of keys) {
        if (way.high) assert.deepEqual([k.style, k.width, k.colour, k.back], ['solid', 2, 'rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
        else assert.deepEqual([k.style, k.width, k.colour], ['solid', 1, 'rgb(128, 128, 128)']);
      }
      assertTexts(await page.evaluate(measure), way.least, `${way.name}, the phone's keypad`);
      await page.close();
    }
  }));
});
