// The modal boxes the core waits on, and its waits on the views under the
// game (progress, settings): the timers go on ticking meanwhile, and the
// focus goes back where it was once a box has closed.
var OssibyBoxes = (function () {
  'use strict';

  // Its icon and the answer it resolves to are numbered as web_window.cpp numbers them (box_codes.h).
  const kBoxIcon = OssibyConstants.boxIcon, kAnswer = OssibyConstants.boxAnswer;
  // Each icon's class and the sign drawn for it.
  const kIconName = { [kBoxIcon.information]: 'information', [kBoxIcon.error]: 'error', [kBoxIcon.question]: 'question' };
  const kIconSign = { [kBoxIcon.information]: 'i', [kBoxIcon.error]: '\u00d7', [kBoxIcon.question]: '?' };
  let boxWords = null;  // { ok, yes, no }: the box buttons' captions
  function words(ok, yes, no) {
    boxWords = { ok, yes, no };
  }
  let boxCount = 0;
  let boxOpen = false;
  let viewOpen = false;  // the progress view, which the core waits on as on a box
  // Either wait: the core asks it as boxIsOpen, and an error box then waits its turn.
  const coreWaits = () => boxOpen || viewOpen;
  let openBox = null;  // the open box (dialog.js), which gives the focus back once it closes

  // A control the game focuses behind an open box gets the focus once the
  // box has closed; false where no box is open.
  function focusLater(el) {
    if (!boxOpen) return false;
    openBox.back(el);
    return true;
  }
  // The control the focus was to go back to is hidden or disabled: it goes
  // back to the game area.
  function focusGone(el) {
    const back = openBox && openBox.returnsTo();
    if (back && (back === el || el.contains(back))) openBox.back(OssibyControls.area());
  }

  const make = OssibyDialog.make;
  // x, y: a point of the design beside the game area, where the box's left
  // edge stands or (byRightEdge) its right one; centred along a negative coordinate.
  function box(icon, captionText, text, yesNo, x, y, byRightEdge, defaultAnswer) {
    return new Promise((resolve) => {
      const area = OssibyControls.area();
      const id = 'box' + ++boxCount;
      const dlg = make('dialog', 'box');
      dlg.setAttribute('aria-labelledby', id + '-caption');
      dlg.setAttribute('aria-describedby', id + '-text');
      const bar = make('div', 'caption', captionText);
      bar.id = id + '-caption';
      const body = make('div', 'body');
      if (icon !== kBoxIcon.none) {
        const sign = make('span', 'icon ' + kIconName[icon], kIconSign[icon]);
        sign.setAttribute('aria-hidden', 'true');
        body.appendChild(sign);
      }
      const message = make('p', '', text.replace(/\r\n?/g, '\n'));
      message.id = id + '-text';
      body.appendChild(message);
      const row = make('div', 'buttons');
      const answers = yesNo ? [[boxWords.yes, kAnswer.yes], [boxWords.no, kAnswer.no]] : [[boxWords.ok, kAnswer.ok]];
      const escape = yesNo ? kAnswer.no : kAnswer.ok;
      const buttons = answers.map(([name, value]) => {
        const b = make('button', '', name);
        b.type = 'button';
        b.addEventListener('click', () => finish(value));
        row.appendChild(b);
        return b;
      });
      dlg.append(bar, body, row);

      let done = false;
      function finish(value) {
        if (done) return;
        done = true;
        boxOpen = false;
        // Back where the focus was, or on the game area if the game has hidden
        // or disabled that control since.
        const closing = openBox;
        openBox = null;
        closing.close();
        resolve(value);
      }
      const focused = document.activeElement;
      // Escape answers with the escape button.
      openBox = OssibyDialog.open(dlg, {
        cancel: () => finish(escape), back: focused && area.contains(focused) ? focused : area, fallback: area,
      });
      boxOpen = true;
      OssibyFit.placeBox(dlg, x, y, byRightEdge);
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
