// Keeps the least page's files and answers from them first, as the game's worker does.
'use strict';
const kCache = 'least-1';
const kFiles = ['./', 'index.html', 'least.css', 'least.js'];
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});
self.addEventListener('fetch', (event) => {
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
