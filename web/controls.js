// The game's controls as HTML elements at the desktop window's places,
// built from the window's design; their captions, visibility, enabling and
// focus as the game sets them, and the live region a screen reader follows.
var OssibyControls = (function () {
  'use strict';

  // The window's design, handed over by the core (web_window.cpp) before create():
  // per control number, its kind, parent, place, size, font, alignment,
  // stacking, Tab place, texts and whether it is announced.
  const designs = [];
  const els = [];
  let form = -1;        // the window's own control number
  function control(c, d) {
    designs[c] = d;
    if (d.kind === 'form') form = c;
  }
  const hasValue = (c) => designs[c].kind === 'edit' || designs[c].kind === 'memo';
  let area = null;      // the game area: the desktop window's client area
  let live = null;

  const cssFont = (f) => `${f.bold ? 'bold ' : ''}${f.pixelSize}px "${f.family}", sans-serif`;
  const sameFont = (a, b) => a.family === b.family && a.pixelSize === b.pixelSize && a.bold === b.bold;

  // One element for a control of the design, placed in its parent.
  function make(d) {
    let el;
    if (d.kind === 'label') {
      el = document.createElement('div');
      el.className = 'label' + (d.autoSize ? ' auto' : '');
      el.style.textAlign = d.align;
      el.textContent = d.caption;
      // A term clicked or tapped: the next, at the child's own pace.
      if (d.name.startsWith('lTerm')) {
        el.addEventListener('click', () => OssibyBridge.run('ossiby_click', ['number'], [d.control]));
        if (d.name === 'lTerm1') termControl = d.control;
      }
    } else if (d.kind === 'button') {
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = d.caption;
      el.addEventListener('click', () => OssibyBridge.run('ossiby_click', ['number'], [d.control]));
    } else if (d.kind === 'edit') {
      el = document.createElement('input');
      el.type = 'text';
      el.name = d.name;
      el.className = 'edit';
      if (d.maxLength > 0) el.maxLength = d.maxLength;
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.value = d.caption;
      el.addEventListener('keydown', (e) => {
        // The keypad's Enter reports the same key. Enter does nothing else in
        // the box, and left alone its key press would reach the verdict's OK
        // button the moment that takes the focus, and close the verdict.
        if (e.key === 'Enter' && !e.isComposing) {
          e.preventDefault();
          OssibyBridge.run('ossiby_answer_enter', ['string'], [el.value]);
        }
      });
    } else if (d.kind === 'memo') {
      el = document.createElement('textarea');
      el.className = 'memo';
      el.wrap = 'off';
      el.spellcheck = false;
      el.value = d.caption;
    } else {
      el = document.createElement('div');
      el.className = 'panel';
      el.setAttribute('role', 'group');
      const caption = document.createElement('span');  // of its own: the labels are the panel's children too
      caption.className = 'caption';
      caption.textContent = d.caption;
      el.appendChild(caption);
      el.captionElement = caption;
    }
    el.id = d.name;
    if (rightToLeft) {
      // The design is mirrored already; placed by its right edge, an
      // auto-sized label grows to the left, and a number reads left to right.
      el.style.right = designs[d.parent].width - d.left - d.width + 'px';
      if (d.kind === 'edit' || d.kind === 'memo') el.style.textAlign = d.align;
      if (d.number) el.dir = 'ltr';
    } else {
      el.style.left = d.left + 'px';
    }
    el.style.top = d.top + 'px';
    if (!d.autoSize) {
      el.style.width = d.width + 'px';
      el.style.height = d.height + 'px';
    }
    if (!sameFont(d.font, designs[d.parent].font)) el.style.font = cssFont(d.font);
    if (d.font.black) el.style.color = '#000';
    el.style.zIndex = String(d.stack + 1);
    if (d.accessibleName) el.setAttribute('aria-label', d.accessibleName);
    el.hidden = !d.visible;
    return el;
  }

  // Built in the stacking order of the design; the page order of each
  // parent's children is the Tab order, the controls Tab never reaches first.
  let rightToLeft = false;
  let termControl = -1;  // the first term's control: the one a key on the game area clicks
  function create(language, mirrored) {
    document.documentElement.lang = language;
    rightToLeft = mirrored;
    if (mirrored) document.documentElement.dir = 'rtl';
    area = document.getElementById('game');
    area.tabIndex = -1;  // takes the focus the game leaves on its window, never reached by Tab
    // Space or Enter on the game area itself, as on the desktop window: the
    // next term at the child's own pace (a key held down brings one).
    area.addEventListener('keydown', (e) => {
      if (e.target === area && (e.key === ' ' || e.key === 'Enter') && !e.repeat && !e.isComposing)
        OssibyBridge.run('ossiby_click', ['number'], [termControl]);
    });
    area.textContent = '';
    OssibyFit.begin();  // the view measured while the page is still empty
    const frame = designs[form];
    area.style.width = frame.width + 'px';
    area.style.height = frame.height + 'px';
    area.style.font = cssFont(frame.font);

    const controls = designs.filter((d) => d.kind !== 'form').sort((a, b) => a.stack - b.stack);
    for (const d of controls) els[d.control] = make(d);
    const pageOrder = [...controls].sort((a, b) => a.tab - b.tab || a.stack - b.stack);
    for (const d of pageOrder) (d.parent === form ? area : els[d.parent]).appendChild(els[d.control]);

    live = document.getElementById('announce');
    // Its size and its smallest button as the design gives them: a button is
    // drawn at its design's size, and the game area has no border.
    const buttons = controls.filter((d) => d.kind === 'button' && d.visible);
    OssibyFit.created(area, { w: frame.width, h: frame.height },
      Math.min(...buttons.map((d) => Math.min(d.width, d.height))));
  }

  // The live region says the texts the game hands it, when it hands them.
  function announce(texts) {
    live.textContent = texts.map((t) => t.trim()).join(' ');
  }

  // Hiding or disabling the focused control leaves the focus on the game
  // area; the browser would drop it on the page.
  function keepFocusOff(el) {
    const focused = document.activeElement;
    if (focused && (focused === el || el.contains(focused))) area.focus({ preventScroll: true });
    OssibyBoxes.focusGone(el);
  }

  // Laid out for a phone, a number stands in a narrow cell of the grid: one
  // wider than its cell (two terms of a long chain, after a wrong answer) is
  // drawn smaller, by the share that makes it fit.
  function fitType(c) {
    const el = els[c];
    if (designs[c].kind !== 'label' || !designs[c].number) return;
    el.style.removeProperty('--fit');
    if (el.hidden || !document.documentElement.classList.contains('phone')) return;
    if (el.scrollWidth > el.clientWidth) el.style.setProperty('--fit', String(el.clientWidth / el.scrollWidth));
  }

  function setVisible(c, visible) {
    if (c === form) return;
    const el = els[c];
    if (!visible) keepFocusOff(el);
    el.hidden = !visible;
    fitType(c);
  }

  function setCaption(c, text) {
    if (c === form) document.title = text;
    else if (hasValue(c)) els[c].value = text;
    else if (els[c].captionElement) els[c].captionElement.textContent = text;
    else els[c].textContent = text;
    if (c !== form) fitType(c);
  }

  // The live region speaks only what announce() hands it, and a hidden
  // label is not in the page's accessibility tree: nothing to switch.
  function setNotification() {}

  function setEnabled(c, enabled) {
    const el = els[c];
    if (c === form || !('disabled' in el)) return;
    if (!enabled) keepFocusOff(el);
    el.disabled = !enabled;
  }

  function setFocus(c) {
    const el = c === form ? area : els[c];
    // Behind an open box the control gets the focus once the box has closed,
    // as a window's focused control does once the window is active again.
    if (!OssibyBoxes.focusLater(el)) el.focus({ preventScroll: true });
  }

  function setAlignClient(c) { els[c].classList.add('client'); }

  // Page coordinates of the game area's outer corner: a box at Left + 155
  // lies where it lies beside the desktop window (mirrored, a box's right
  // edge at Left + 473 - 155).
  function left() { return Math.round(area.getBoundingClientRect().left + window.scrollX); }
  function top() { return Math.round(area.getBoundingClientRect().top + window.scrollY); }

  return {
    control, design: () => designs, create, announce, keepFocusOff, setVisible, setCaption, setNotification,
    setEnabled, setFocus, setAlignClient, left, top, area: () => area,
  };
})();
