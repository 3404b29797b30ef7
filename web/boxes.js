// The modal boxes the core waits on, and its waits on the views under the
// game (progress, settings): the timers go on ticking meanwhile, and the
// focus goes back where it was once a box has closed.
var OssibyBoxes = (function () {
  'use strict';

  // Its icon and the answer it resolves to are numbered as glue.cpp numbers them.
  const kBoxIcon = OssibyConstants.boxIcon, kAnswer = OssibyConstants.boxAnswer;
  let boxWords = null;  // { ok, yes, no }: the box buttons' captions
  function words(ok, yes, no) {
    boxWords = { ok, yes, no };
  }
  let boxCount = 0;
  let boxOpen = false;
  let viewOpen = false;  // the progress view, which the core waits on as on a box
  // Either wait: the core asks it as boxIsOpen, and an error box then waits its turn.
  const coreWaits = () => boxOpen || viewOpen;
  let returnFocus = null;  // where the focus goes once the open box closes

  // A control the game focuses behind an open box gets the focus once the
  // box has closed; false where no box is open.
  function focusLater(el) {
    if (!boxOpen) return false;
    returnFocus = el;
    return true;
  }
  // The control the focus was to go back to is hidden or disabled: it goes
  // back to the game area.
  function focusGone(el) {
    if (returnFocus && (returnFocus === el || el.contains(returnFocus))) returnFocus = OssibyControls.area();
  }

  function box(icon, captionText, text, yesNo, x, y, defaultAnswer) {
    return new Promise((resolve) => {
      const area = OssibyControls.area();
      const id = 'box' + ++boxCount;
      const dlg = document.createElement('dialog');
      dlg.className = 'box';
      dlg.setAttribute('aria-labelledby', id + '-caption');
      dlg.setAttribute('aria-describedby', id + '-text');
      const bar = document.createElement('div');
      bar.className = 'caption';
      bar.id = id + '-caption';
      bar.textContent = captionText;
      const body = document.createElement('div');
      body.className = 'body';
      if (icon !== kBoxIcon.none) {
        const sign = document.createElement('span');
        sign.className = 'icon ' + ['', 'information', 'error', 'question'][icon];
        sign.setAttribute('aria-hidden', 'true');
        sign.textContent = ['', 'i', '\u00d7', '?'][icon];
        body.appendChild(sign);
      }
      const message = document.createElement('p');
      message.id = id + '-text';
      message.textContent = text.replace(/\r\n?/g, '\n');
      body.appendChild(message);
      const row = document.createElement('div');
      row.className = 'buttons';
      const answers = yesNo ? [[boxWords.yes, kAnswer.yes], [boxWords.no, kAnswer.no]] : [[boxWords.ok, kAnswer.ok]];
      const escape = yesNo ? kAnswer.no : kAnswer.ok;
      const buttons = answers.map(([name, value]) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = name;
        b.addEventListener('click', () => finish(value));
        row.appendChild(b);
        return b;
      });
      dlg.append(bar, body, row);

      const focused = document.activeElement;
      returnFocus = focused && area.contains(focused) ? focused : area;
      boxOpen = true;
      let done = false;
      function finish(value) {
        if (done) return;
        done = true;
        dlg.close();
        dlg.remove();
        boxOpen = false;
        // Back where the focus was, or on the game area if the game has hidden
        // or disabled that control since.
        const back = returnFocus;
        returnFocus = null;
        const usable = back.offsetParent !== null && !back.disabled;
        (usable ? back : area).focus({ preventScroll: true });
        resolve(value);
      }
      // Escape answers with the escape button.
      dlg.addEventListener('cancel', (e) => { e.preventDefault(); finish(escape); });

      document.body.appendChild(dlg);
      dlg.showModal();
      OssibyFit.placeBox(dlg, x, y);  // outer corner at x, y beside the game area
      // The default button: OK, else Yes, unless the question asks otherwise.
      (defaultAnswer === kAnswer.no ? buttons[1] : buttons[0]).focus();
    });
  }

  // A view under the game the core waits on as on a box, open or closed.
  function setViewOpen(open) { viewOpen = open; }
  // Another view the core waits on as on the progress view (the settings, settings.js).
  function waitOnView(shown) {
    viewOpen = true;
    return shown.finally(() => { viewOpen = false; });
  }
  // The game has stopped and its dialogs are gone.
  function dropped() { boxOpen = viewOpen = false; }

  return { words, box, coreWaits, focusLater, focusGone, setViewOpen, waitOnView, dropped };
})();
