// The progress the player keeps (in the page's storage, store.js, as the
// CSV the core writes): the "Progress" link under the game, offered while no
// round runs, the progress view and its download.
var OssibyProgress = (function () {
  'use strict';

  let progressHeader = '';  // the records' header line, the core's
  // What is kept; null where the storage cannot be read.
  const readProgress = () => OssibyStore.read(progressHeader);
  const storedProgress = () => readProgress() || '';
  const forgetProgress = () => OssibyStore.forget();
  function keepProgress(records) {
    if (!OssibyStore.append(records)) return false;  // the core says so once
    showProgressLink();
    return true;
  }
  let link = null;  // the "Progress" link
  // The link is shown where the player keeps progress or records are kept
  // already; a set in the middle is kept as left when the page goes away.
  function progressLink(text, header, keep) {
    progressHeader = header;
    if (keep) window.addEventListener('pagehide', () => Module._ossiby_leave());
    link = document.createElement('a');
    link.id = 'progressLink';
    link.className = 'progress-link';
    link.textContent = text;
    link.hidden = true;
    link.addEventListener('click', (e) => {
      e.preventDefault();
      if (link.hasAttribute('href')) OssibyBridge.run('ossiby_progress', [], []);
    });
    OssibyControls.area().after(link);
    offerLink(link, '#progress');
    if (keep || OssibyStore.any()) showProgressLink();
  }
  function showProgressLink() { if (link) link.hidden = false; }
  // The views under the game (progress, settings) are offered as the core
  // says (while "Start Round" can be pressed, from its start on): a link
  // without its address cannot be followed.
  let progressOffered = false;
  const offeredLinks = [];  // { a: the link, href: its address }
  function offerLink(a, href) {
    offeredLinks.push({ a, href });
    offer(progressOffered);
  }
  function offer(offered) {
    progressOffered = offered;
    for (const one of offeredLinks) {
      if (offered) {
        one.a.href = one.href;
        one.a.removeAttribute('aria-disabled');
      } else {
        OssibyControls.keepFocusOff(one.a);
        one.a.removeAttribute('href');
        one.a.setAttribute('aria-disabled', 'true');
      }
    }
  }

  // The progress view: the core's chart inline, a real table, the review of
  // the problems that needed a second try. Resolves to 0 once closed, to 2
  // once "Practise these again" has closed it, or to 1 when "Forget all
  // progress" is pressed: the view stays open, and the core asks, forgets
  // and draws it again with the next call.
  let progressDialog = null;
  let progressShown = null;  // the open view (dialog.js), kept while it is drawn again in place
  let cancelled = null;      // what Escape does in the view drawn now
  function progressView(v) {
    return new Promise((resolve) => {
      const make = OssibyDialog.make;
      const opening = progressDialog === null;
      if (opening) {
        progressDialog = make('dialog', 'box progress');
        progressDialog.id = 'progress';
        progressDialog.setAttribute('aria-labelledby', 'progress-caption');
      }
      const dlg = progressDialog;
      dlg.textContent = '';
      const bar = make('div', 'caption', v.title);
      bar.id = 'progress-caption';
      const body = make('div', 'body');
      body.append(make('h2', '', v.chartHeading));
      const chart = make('div', 'chart');
      chart.innerHTML = v.chartSvg;  // the core's own drawing: numbers and its escaped description
      chart.setAttribute('role', 'img');
      chart.setAttribute('aria-label', v.chartText);
      body.append(chart, make('p', 'trend', v.chartText), make('h2', '', v.tableHeading));
      if (v.rows.length) {
        const table = make('table', 'sets');
        const head = table.createTHead().insertRow();
        for (const c of v.columns) { const th = make('th', '', c); th.scope = 'col'; head.append(th); }
        const rows = table.createTBody();
        for (const r of v.rows) { const tr = rows.insertRow(); for (const cell of r) tr.insertCell().textContent = cell; }
        body.append(table);
      } else {
        body.append(make('p', 'none', v.noRows));
      }
      body.append(make('h2', '', v.secondTryHeading));
      if (v.reviewedSet) body.append(make('p', 'reviewed-set', v.reviewedSet));
      // Each chain with its running totals, then the first answer and the slip it fits.
      if (v.review.length) {
        const list = make('ul', 'second-tries');
        // By index: Debian's emscripten (3.1.6) drops a destructured
        // for-of's names here when it optimises the script, and it no longer parses.
        for (const one of v.review) {
          const item = make('li', '', one[0]);
          item.append(make('span', 'answer', one[1]));
          list.append(item);
        }
        body.append(list);
      } else {
        body.append(make('p', 'none', v.none));
      }
      let practise = null;
      if (v.practise) {
        practise = make('button', 'practise', v.practise);
        practise.type = 'button';
        body.append(practise);
      }
      if (v.skipped) body.append(make('p', 'skipped', v.skipped));
      const row = make('div', 'buttons');
      const download = make('button', 'download', v.download);
      const forget = make('button', 'forget', v.forget);
      const close = make('button', 'close', v.close);
      for (const b of [download, forget, close]) { b.type = 'button'; row.append(b); }
      download.addEventListener('click', () => {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([storedProgress() || progressHeader + '\r\n'], { type: 'text/csv' }));
        a.download = 'progress.csv';
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 0);
      });
      let done = false;
      const answer = (value) => {
        if (done) return;
        done = true;
        OssibyBoxes.setViewOpen(false);
        cancelled = null;
        resolve(value);
      };
      forget.addEventListener('click', () => answer(1));
      const closed = (value) => {
        progressShown.close();
        progressDialog = progressShown = null;
        answer(value);
      };
      close.addEventListener('click', () => closed(0));
      if (practise) practise.addEventListener('click', () => closed(2));
      // Escape is Close while the core waits on the view drawn now.
      cancelled = () => close.click();
      dlg.append(bar, body, row);
      OssibyBoxes.setViewOpen(true);
      if (opening) progressShown = OssibyDialog.open(dlg, { cancel: () => { if (cancelled) cancelled(); } });
      close.focus();
    });
  }
  // The game has stopped and its dialogs are gone.
  function dropped() { progressDialog = progressShown = cancelled = null; }

  return {
    keepProgress, readProgress, forgetProgress, progress: storedProgress, progressLink, progressView, offerLink, offer, dropped,
  };
})();
