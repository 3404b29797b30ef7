// The functions a box can wait in are named by hand in web/asyncify-only.txt;
// a name there that no longer names a function leaves the function it meant
// uninstrumented, and its box breaks in the browser alone. Each name is held
// here to the functions the site's game and the tests' build are compiled
// from (before the link inlines any), read from their objects by emscripten's
// own nm (emnm). The tests' build, besides, runs Asyncify's assertions: a
// function left off the list stops the game there as soon as a box waits
// beneath it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { webBuild } from '../../web/drive.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const listed = readFileSync(join(here, '..', '..', 'web', 'asyncify-only.txt'), 'utf8')
  .split('\n').map((l) => l.trim()).filter((l) => l !== '');
// Names the link itself writes (emscripten's table calls, Binaryen's merged
// functions): in no object.
const written = (pattern) => pattern.startsWith('dynCall_') || pattern.startsWith('byn$');
// Asyncify's patterns: * stands for any run of characters, the rest is itself.
const matcher = (pattern) =>
  new RegExp(`^${pattern.split('*').map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.*')}$`);

function compiledFunctions() {
  // The site's objects, and the tests' build's, whose hooks wait in boxes too.
  const objects = ['ossiby_web.dir', 'ossiby_web_test.dir'].map((d) => join(webBuild, 'CMakeFiles', d));
  const files = [...objects.flatMap((dir) => readdirSync(dir).filter((f) => f.endsWith('.o')).map((f) => join(dir, f))),
    join(webBuild, 'libossiby_core.a')];
  const out = execFileSync('emnm', ['--demangle', '--defined-only', ...files],
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  // "address type name": the functions (code, weak or not).
  return out.split('\n').map((l) => /^\S*\s+[TtWw]\s+(.*)$/.exec(l)?.[1]).filter(Boolean);
}

test('every name on the Asyncify list names a function the game is compiled from', () => {
  const functions = compiledFunctions();
  assert.ok(functions.some((f) => f.startsWith('ossiby::TGame::')), 'the objects were read');
  const named = listed.filter((p) => !written(p));
  assert.ok(named.length > 0, 'the list was read');
  const unmatched = named.filter((p) => !functions.some((f) => matcher(p).test(f)));
  assert.deepEqual(unmatched, [], 'each name left without its function leaves that function\'s box to break');
});
