// The site's service worker: every file of the site is kept in a cache named
// by the build's content hash, and asked for there first, so the game opens
// and plays with no network. A new build's worker fills its own cache, waits
// until no page of the game is open (never in the middle of a set), then
// takes over and deletes the older builds' caches. Each copy of the site on
// a host (a school's /ossiby/ and /ossiby-test/, say) has caches of its own,
// named by its folder, and deletes none of another copy's.
'use strict';
const kScope = self.registration.scope;  // the site's folder, where this file is
// A path never holds a blank, so no other copy's names begin with this one's prefix.
const kPrefix = `ossiby ${new URL(kScope).pathname} `;
const kCache = kPrefix + '@HASH@';
const kFiles = @FILES@;
const kBuild = /^[0-9a-f]{16}$/;

// An older build of this copy: one named by this copy's folder, or one of the
// builds that named their cache by the build alone that holds this copy's page.
async function olderBuild(key) {
  if (key === kCache) return false;
  if (key.startsWith(kPrefix)) return kBuild.test(key.slice(kPrefix.length));
  if (!key.startsWith('ossiby-') || !kBuild.test(key.slice('ossiby-'.length))) return false;
  return (await (await caches.open(key)).match(kScope)) !== undefined;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(keys.map(async (key) => {
    if (await olderBuild(key)) await caches.delete(key);
  }))));
});

// The site's own files from the cache; the address's settings (?pace=...)
// do not make another page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
