// The page's one way to show a dialog: modal, named for a screen reader, Tab
// and Shift+Tab going round its own controls, Escape as its cancel, and the
// focus back where it was once it has closed, or where the dialog says when
// that control is gone, hidden or disabled meanwhile. Every dialog of the
// page opens through it (boxes.js, progress.js, settings.js, classlink.js),
// and builds its elements with make().
var OssibyDialog = (function () {
  'use strict';

  // An element with its class and text, either left out when not given.
  function make(tag, className, text) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // The controls Tab stops at in dlg, in order.
  function stops(dlg) {
    return [...dlg.querySelectorAll('button, input, select, textarea, a[href], [tabindex]')]
      .filter((el) => !el.disabled && el.tabIndex >= 0 && el.getClientRects().length > 0);
  }
  const usable = (el) => el && el.isConnected && !el.disabled && el.getClientRects().length > 0;

  // Shows dlg, which carries its name (aria-labelledby or aria-label), as a
  // modal dialog on the page. cancel(): what Escape does (it closes nothing
  // by itself). back: where the focus goes once it closes, what had the
  // focus as it opened unless given; fallback: where it goes instead when
  // that cannot take it. Returns the open dialog: close() closes and removes
  // it and gives the focus back; back(el) changes where it goes.
  function open(dlg, options) {
    const cancel = options.cancel, fallback = options.fallback || null;
    let returnTo = 'back' in options ? options.back : document.activeElement;
    dlg.addEventListener('cancel', (e) => {
      e.preventDefault();
      cancel();
    });
    dlg.addEventListener('keydown', (e) => {
      if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
      const list = stops(dlg);
      const at = list.indexOf(document.activeElement);
      // Past the last control to the first, before the first to the last;
      // from the dialog itself, or with nothing to stop at, it stays inside.
      const edge = e.shiftKey ? at <= 0 : at === -1 || at === list.length - 1;
      if (!edge) return;
      e.preventDefault();
      if (list.length) list[e.shiftKey ? list.length - 1 : 0].focus();
    });
    document.body.appendChild(dlg);
    dlg.showModal();
    let closed = false;
    return {
      back(el) { returnTo = el; },
      returnsTo: () => returnTo,
      close() {
        if (closed) return;
        closed = true;
        dlg.close();
        dlg.remove();
        const to = usable(returnTo) ? returnTo : fallback;
        if (to) to.focus({ preventScroll: true });
      },
    };
  }

  return { make, open };
})();
