// The site plays offline once visited: its service worker (sw.js, written by
// the build) keeps every file of the site. The one-file game links no
// manifest and carries no worker, so it registers none.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
  // After the page has loaded, so the worker's own downloads never slow the
  // game's start.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('ossiby: no offline copy:', e));
  });
})();
