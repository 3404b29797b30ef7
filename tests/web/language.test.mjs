// The site's catalogues, one file a language in lang/: a page fetches only
// the one its language needs, the service worker keeps them all for offline
// play, and a catalogue that cannot be had leaves the game playing in English.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { oneFileUrl, openGame, startServer, untilWorkerActive, webBuild } from '../../web/drive.mjs';
import { catalogue, shippedLanguages } from './catalogue.mjs';
import { browser, questionAsked, server, waitsWithin } from './session.mjs';

const until = waitsWithin(10000);
const startCaption = (page) => page.$eval('#bStart', (b) => b.textContent);
const pageLanguage = (page) => page.evaluate(() => document.documentElement.lang);

// Opens the game in where (a browser or a context), with every catalogue the
// page asks for written down in page.catalogues and its console's warnings
// in page.warnings; answer, if given, answers each such request in place of
// the server.
function openWatched(where, url, { answer, ...options } = {}) {
  const watched = {
    async newPage() {
      const page = await where.newPage();
      page.catalogues = [];
      page.warnings = [];
      page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'warning') page.warnings.push(m.text()); });
      if (answer) {
        await page.setRequestInterception(true);
        page.on('request', (r) => (/\/lang\//.test(r.url()) ? r.respond(answer) : r.continue()));
      }
      page.on('request', (r) => {
        const path = new URL(r.url()).pathname;
        if (path.includes('/lang/')) page.catalogues.push(path.slice(path.indexOf('lang/')));
      });
      return page;
    },
  };
  return openGame(watched, url, options);
}

describe('each language\'s catalogue fetched on its own', () => {
  const cases = [
    { address: '?language=de', languages: undefined, fetched: ['lang/de.mo'], language: 'de', tag: 'de' },
    { address: '?language=pt', languages: undefined, fetched: ['lang/pt_BR.mo'], language: 'pt_BR', tag: 'pt-BR' },
    { address: '', languages: ['sv-SE', 'fr-CA', 'de'], fetched: ['lang/fr.mo'], language: 'fr', tag: 'fr' },
    { address: '', languages: undefined, fetched: [], language: null, tag: 'en' },
    { address: '?language=en', languages: ['de'], fetched: [], language: null, tag: 'en' },
  ];
  for (const c of cases) {
    test(`${c.address || 'no language in the address'}${c.languages ? `, the browser's ${c.languages}` : ''}: ${c.fetched.join(', ') || 'no catalogue'}`, async () => {
      const context = await browser.createBrowserContext();
      try {
        const page = await openWatched(context, `${server.url}${c.address}`, { languages: c.languages });
        assert.deepEqual(page.catalogues, c.fetched);
        assert.equal(await startCaption(page), c.language ? catalogue(c.language).get('Start Round') : 'Start Round');
        assert.equal(await pageLanguage(page), c.tag);
        assert.deepEqual(page.warnings, []);
        assert.deepEqual(page.problems, []);
      } finally {
        await context.close();
      }
    });
  }

  test('the one-file game, which cannot fetch, has every catalogue inside', async () => {
    for (const language of ['de', 'ar']) {
      const page = await openWatched(browser, `${oneFileUrl}?language=${language}`);
      assert.deepEqual(page.catalogues, []);
      assert.equal(await startCaption(page), catalogue(language).get('Start Round'), language);
      assert.deepEqual(page.warnings, [], language);
      await page.close();
    }
  });

  test('after one visit in English, every language plays offline from the worker\'s cache', async () => {
    const own = await startServer(join(webBuild, 'site'));
    const context = await browser.createBrowserContext();
    try {
      const first = await openWatched(context, own.url);
      await untilWorkerActive(first);
      assert.deepEqual(first.catalogues, [], 'the English page fetched none');
      await first.close();
      await own.stop();
      for (const language of shippedLanguages()) {
        // The server is gone: only the worker can answer.
        const page = await openWatched(context, `${own.url}?language=${language}&pace=20`);
        assert.deepEqual(page.catalogues, [`lang/${language}.mo`], language);
        assert.equal(await startCaption(page), catalogue(language).get('Start Round'), language);
        assert.deepEqual(page.warnings, [], language);
        await page.close();
      }
    } finally {
      await context.close();
      await own.stop();
    }
  });

  const missing = [
    { what: 'not found', answer: { status: 404, contentType: 'text/plain', body: 'Not found\n' }, why: /HTTP 404/ },
    { what: 'a host\'s page in its place', answer: { status: 200, contentType: 'text/html', body: '<!DOCTYPE html><p>Welcome</p>' }, why: null },
    { what: 'cut short', answer: { status: 200, contentType: 'application/octet-stream', body: Buffer.from([0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0]) }, why: null },
  ];
  for (const m of missing) {
    test(`a catalogue ${m.what}: the game plays in English and the console says why`, async () => {
      const context = await browser.createBrowserContext();
      try {
        const page = await openWatched(context, `${server.url}?language=ar&pace=20`, { answer: m.answer });
        assert.deepEqual(page.catalogues, ['lang/ar.mo']);
        assert.equal(await startCaption(page), 'Start Round');
        assert.equal(await pageLanguage(page), 'en');
        assert.equal(await page.evaluate(() => document.documentElement.dir || 'ltr'), 'ltr', 'English runs from the left');
        assert.equal(page.warnings.length, 1, String(page.warnings));
        assert.match(page.warnings[0], /lang\/ar\.mo could not be read.*the game plays in English/);
        if (m.why) assert.match(page.warnings[0], m.why);
        await page.click('#bStart');
        await until(page, questionAsked);
        // Chromium itself reports the 404 on the console.
        assert.deepEqual(page.problems.filter((p) => !/status of 404/.test(p)), []);
      } finally {
        await context.close();
      }
    });
  }
});
