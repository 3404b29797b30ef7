// The least pages bench/web.mjs holds the game's page against: the page
// itself, kept by its service worker, shows a "Start Round" button; tap.html
// adds a key whose lifted finger opens a dialog.
'use strict';
if (navigator.serviceWorker && document.body.dataset.page !== 'tap') navigator.serviceWorker.register('least-sw.js');
const game = document.getElementById('game');
const start = document.createElement('button');
start.id = 'bStart';
start.textContent = 'Start Round';
game.appendChild(start);
start.addEventListener('click', () => { start.disabled = true; });
start.focus();
// A press acts from here on.
document.documentElement.dataset.ready = 'true';
if (document.body.dataset.page === 'tap') {
  const key = document.createElement('button');
  key.className = 'enter';
  key.dataset.key = 'enter';
  key.textContent = 'Enter';
  key.addEventListener('pointerup', () => {
    const dlg = document.createElement('dialog');
    const ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.addEventListener('click', () => dlg.remove());
    dlg.append('Right ! ', ok);
    document.body.appendChild(dlg);
    dlg.showModal();
  });
  document.body.appendChild(key);
}
