// The site and the one-file game carry none of the tests' entry points; the
// tests' build, beside them, carries them all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { webBuild } from '../../web/drive.mjs';

const kHooks = ['ossiby_test_plant_tick_fault', 'ossiby_test_unwound_guards', 'ossiby_test_abort'];
// The wasm's exports are renamed short in the release build: the script names them.
const exports = (site) => WebAssembly.Module.exports(new WebAssembly.Module(readFileSync(join(webBuild, site, 'ossiby.wasm'))));
const named = (file) => kHooks.filter((h) => readFileSync(join(webBuild, file), 'utf8').includes(`_${h}`));

test('the site and the one-file game export no test entry point; the tests\' build exports them all', () => {
  assert.ok(readFileSync(join(webBuild, 'site/ossiby.js'), 'utf8').includes('_ossiby_tick'), 'the script names its entry points');
  assert.deepEqual(named('site/ossiby.js'), []);
  assert.deepEqual(named('ossiby.html'), []);
  assert.deepEqual(named('test-site/ossiby.js'), kHooks);
  // The same program, with those two more.
  assert.equal(exports('test-site').length - exports('site').length, kHooks.length);
});
