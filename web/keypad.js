// The touch keypad: the digits, a minus, a delete and Enter, shown while the
// answer box is. On a touch screen (a coarse pointer) unless the address says
// keypad=0, and anywhere with keypad=1. A key types into the answer box as
// the keyboard would, and its Enter is the box's Enter; a key never takes
// the focus, so the focus stays where the game's rules put it.
var OssibyKeypad = (function () {
  'use strict';

  let names = null;  // { minus, del, enter }: from the core, in the game's language
  function words(minus, del, enter) { names = { minus, del, enter }; }

  // keypad=1 or 0 in the address decides; anything else leaves it to the screen.
  function wanted() {
    const asked = new URLSearchParams(window.location.search).get('keypad');
    if (asked === '1') return true;
    if (asked === '0') return false;
    return window.matchMedia('(pointer: coarse)').matches;
  }

  let pad = null, edit = null;
  let lifted = null, liftedTimer = 0;  // the key a finger has just pressed
  const kClickAfterLift = 800;  // ms: the longest a tap's click comes after it

  // The answer box as the keyboard changes it: the typed text replaces the
  // selection, and a full box takes no more.
  function type(text) {
    const start = edit.selectionStart ?? edit.value.length, end = edit.selectionEnd ?? start;
    if (edit.maxLength >= 0 && edit.value.length - (end - start) + text.length > edit.maxLength) return;
    edit.setRangeText(text, start, end, 'end');
    edit.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
  }
  function deleteBack() {
    let start = edit.selectionStart ?? edit.value.length;
    const end = edit.selectionEnd ?? start;
    if (start === end) {
      if (start === 0) return;
      --start;
    }
    edit.setRangeText('', start, end, 'end');
    edit.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'deleteContentBackward' }));
  }
  // The same key event the keyboard's Enter gives the box.
  function enter() {
    edit.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true, cancelable: true }));
  }

  // Shown while the answer box is; its room kept while it is not, so the
  // game does not move, until the game itself has closed.
  function follow(area) {
    const update = () => {
      pad.classList.toggle('away', edit.hidden);
      pad.hidden = area.hidden;
    };
    const watch = new MutationObserver(update);
    watch.observe(edit, { attributes: true, attributeFilter: ['hidden'] });
    watch.observe(area, { attributes: true, attributeFilter: ['hidden'] });
    update();
  }

  // Built once the game area is; returns the keypad, or null where none is wanted.
  function create(area) {
    if (!wanted()) return null;
    edit = document.getElementById('eAns');
    // The system's keyboard would cover the question.
    edit.setAttribute('inputmode', 'none');
    pad = document.createElement('div');
    pad.id = 'keypad';
    pad.className = 'keypad';
    const keys = [
      ...'123456789'.split('').map((d) => [d, d, d, () => type(d)]),
      ['minus', '\u2212', names.minus, () => type('-')],
      ['0', '0', '0', () => type('0')],
      ['delete', '\u232b', names.del, deleteBack],
      ['enter', names.enter, names.enter, enter],
    ];
    // (emscripten's minifier drops a destructured for...of: a callback instead)
    keys.forEach(([key, caption, name, act]) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.tabIndex = -1;  // not in the game's Tab order
      b.className = 'key';
      b.dataset.key = key;
      b.textContent = caption;
      if (name !== caption) b.setAttribute('aria-label', name);
      // A press would move the focus to the key; the click still comes.
      b.addEventListener('mousedown', (e) => e.preventDefault());
      // A finger's key acts as it lifts: the click after it comes a frame
      // or two later, and is then passed over. A click with no finger before
      // it (a mouse, a screen reader) acts itself.
      b.addEventListener('pointerup', (e) => {
        if (e.pointerType !== 'touch' && e.pointerType !== 'pen') return;
        act();
        lifted = b;
        clearTimeout(liftedTimer);
        liftedTimer = setTimeout(() => { lifted = null; }, kClickAfterLift);
      });
      b.addEventListener('click', () => {
        if (lifted === b) lifted = null;
        else act();
      });
      pad.appendChild(b);
    });
    area.after(pad);
    follow(area);
    return pad;
  }

  return { words, create };
})();
