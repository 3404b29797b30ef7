// The class link: this site's own address with a class's settings in it,
// for a teacher to hand out, copy, or show on the board as a QR code that
// each child's tablet scans: a part at the end of the Settings dialog
// (settings.js), made from the settings the dialog shows. Which settings a
// link carries and every word come from the core (classlink.cpp); the
// address is the page's own location, so a school's host and path are named
// as they are. The QR code is drawn by the site's copy of the
// qrcode-generator library (qrcode.js), loaded the first time it is shown;
// the one-file game carries it inline.
var OssibyClassLink = (function () {
  'use strict';

  const kSvg = 'http://www.w3.org/2000/svg';
  const kQuietZone = 4;  // modules of white round the code, as a reader needs
  let words = null;
  let keys = [];         // the settings a link carries, in its order (the core's)
  let settings = [];     // [key, value] of the link shown now

  // The page's own address, without its settings or fragment (and without
  // any user name an address might carry); a page opened from a file has
  // no origin, only its path.
  function address() {
    const here = location.origin !== 'null' ? location.origin + location.pathname : 'file://' + location.pathname;
    return here + '?' + new URLSearchParams(settings).toString();
  }
  // The class number's key is the core's, the row with the class number's control.
  const classNumber = () => (settings.find(([key]) => key === words.numberKey) || [])[1];

  let library = null;
  function qrLibrary() {
    if (typeof window.qrcode === 'function') return Promise.resolve(window.qrcode);
    if (!library) {
      library = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'qrcode.js';
        script.onload = () => resolve(window.qrcode);
        script.onerror = () => { library = null; reject(new Error('qrcode.js could not be loaded')); };
        document.head.appendChild(script);
      });
    }
    return library;
  }

  // The code as SVG, black on white with its quiet zone, one unit a module;
  // the element it is drawn in gives it its size.
  function drawCode(svg, qrcode, text) {
    const code = qrcode(0, 'M');  // the smallest version that holds the text
    code.addData(text, 'Byte');
    code.make();
    const n = code.getModuleCount(), size = n + 2 * kQuietZone;
    let d = '';
    for (let r = 0; r < n; ++r) {
      for (let c = 0; c < n; ++c) if (code.isDark(r, c)) d += `M${c + kQuietZone} ${r + kQuietZone}h1v1h-1z`;
    }
    svg.textContent = '';
    svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
    const ground = document.createElementNS(kSvg, 'rect');
    ground.setAttribute('width', String(size));
    ground.setAttribute('height', String(size));
    ground.setAttribute('fill', '#fff');
    const modules = document.createElementNS(kSvg, 'path');
    modules.setAttribute('d', d);
    modules.setAttribute('fill', '#000');
    svg.append(ground, modules);
  }
  function codeFor(className) {
    const svg = document.createElementNS(kSvg, 'svg');
    svg.setAttribute('class', className);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', words.qrName);
    svg.setAttribute('shape-rendering', 'crispEdges');
    const text = address();
    qrLibrary().then((qrcode) => {
      drawCode(svg, qrcode, text);
      svg.dataset.drawn = 'true';
    }, (e) => console.error(e));
    return svg;
  }

  const make = OssibyDialog.make;
  const button = (text, className) => {
    const b = make('button', className, text);
    b.type = 'button';
    return b;
  };
  const numberText = () => words.classNumber.replace('%1', classNumber());

  // The QR code and the class number filling the screen, for the board;
  // Escape closes it, the focus back on the button that showed it.
  function showLarge(back) {
    const board = make('dialog', 'board');
    board.id = 'classLinkBoard';
    board.setAttribute('aria-label', words.title);
    board.append(codeFor('code'));
    if (classNumber() !== undefined) board.append(make('p', 'number', numberText()));
    board.append(make('p', 'leave', words.leaveLarge));
    const shown = OssibyDialog.open(board, { cancel: () => shown.close(), back });
  }

  // The part at the end of the Settings dialog, made anew each time it
  // opens: the link with the settings as the dialog would keep them, again
  // after each change; its class number is the dialog's.
  function build(d) {
    const heading = make('h2', 'caption', words.title);
    heading.id = 'classLinkCaption';
    const shown = make('p', 'address');
    shown.id = 'classLinkAddress';
    const copy = button(words.copy, 'copy');
    const said = make('p', 'said');
    said.setAttribute('role', 'status');
    const figure = make('div', 'qr');  // the code, drawn by update()
    const number = make('p', 'number');
    const large = button(words.showLarge, 'large');

    // While a typed value is not allowed, the link shown stays the last one that was.
    let last = null;
    function update() {
      const values = d.values();
      if (!values) return;
      settings = keys.filter((key) => values[key] !== undefined).map((key) => [key, values[key]]);
      const text = address();
      if (text === last) return;
      last = text;
      shown.textContent = text;
      figure.replaceChildren(codeFor('code'));
      number.textContent = classNumber() === undefined ? words.noNumber : numberText();
      said.textContent = '';
    }
    d.changed(update);
    // The clipboard is refused outside a secure page, or by the browser's
    // own settings: the link is still there to copy by hand.
    copy.addEventListener('click', async () => {
      try {
        if (!navigator.clipboard || !navigator.clipboard.writeText) throw new Error('no clipboard');
        await navigator.clipboard.writeText(address());
        said.textContent = words.copied;
      } catch (e) {
        said.textContent = words.copyRefused;
        getSelection().selectAllChildren(shown);
      }
    });
    large.addEventListener('click', () => showLarge(large));

    const row = make('div', 'row');
    row.append(copy, large);
    const told = make('div', 'told');
    told.append(make('p', 'intro', words.intro), shown, row, said, number);
    const sheet = make('div', 'sheet');
    sheet.append(told, figure);
    const part = make('section', 'classlink');
    part.id = 'classLinkPart';
    part.setAttribute('aria-labelledby', heading.id);
    part.append(heading, sheet);
    update();
    return part;
  }

  // The part, with the core's words and the keys a link carries.
  function create(w, carried) {
    words = w;
    keys = carried;
    OssibySettings.part(build);
  }

  return { create };
})();
