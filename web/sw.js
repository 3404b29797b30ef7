// The site's service worker: every file of the site is kept in a cache named
// by the build's content hash, and asked for there first, so the game opens
// and plays with no network. A new build's worker fills its own cache, waits
// until no page of the game is open (never in the middle of a set), then
// takes over and deletes the older builds' caches.
'use strict';
const kCache = 'ossiby-@HASH@';
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((key) => key.startsWith('ossiby-') && key !== kCache).map((key) => caches.delete(key)))));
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
