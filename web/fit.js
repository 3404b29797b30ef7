// Fits the game to the screen it is played on. The game area, the desktop
// window's client area, is scaled as one piece with CSS zoom (its text is
// laid out again at the larger size, never a stretched bitmap) to the
// largest size that fits the view beside or under the touch keypad, and
// centred; it fits again whenever the view changes size or turns. On a touch
// screen where that scale would draw a button smaller than a finger needs,
// the page is laid out for a phone instead (html.phone in style.css): the
// same controls in the same order, in a column. fit=0 in the address keeps
// the game at its own size in the page's corner.
var OssibyFit = (function () {
  'use strict';

  // In CSS px, from the core (core/touch.h): the least a tap target is drawn
  // on a touch screen, the least and the most a keypad key is, the gap between
  // two keys, the margin around the game and the keypad and between them, the
  // keypad's grid beside the game and under it, and on a phone the most of the
  // view's height the keypad takes upright and of its width a key takes turned.
  const kFinger = OssibyConstants.finger, kKey = OssibyConstants.leastKey, kLargestKey = OssibyConstants.largestKey;
  const kGap = OssibyConstants.keyGap, kMargin = OssibyConstants.margin;
  const kBeside = OssibyConstants.keypadBeside, kUnder = OssibyConstants.keypadUnder;
  const kPadHeight = OssibyConstants.phoneKeypadHeight / 100, kSidewaysKey = OssibyConstants.phoneSidewaysKey / 100;

  const fitting = new URLSearchParams(window.location.search).get('fit') !== '0';
  const coarse = window.matchMedia('(pointer: coarse)');
  const root = document.documentElement;
  let area = null, keypad = null;
  let natural = null;      // the game area's own size
  let smallestTarget = 0;  // the game's smallest button side, at its own size
  let scale = 1;
  let phone = false;

  const padSize = (grid, k) => ({ w: grid.cols * k + (grid.cols - 1) * kGap, h: grid.rows * k + (grid.rows - 1) * kGap });

  // The game's scale and the keypad's key size in one arrangement: the
  // largest keys that still leave the game its goal scale, else the least.
  function arrange(vw, vh, grid, beside, goal) {
    const scaleWith = (k) => {
      const p = padSize(grid, k);
      if (p.w > vw - 2 * kMargin || p.h > vh - 2 * kMargin) return 0;
      const w = vw - 2 * kMargin - (beside ? p.w + kMargin : 0);
      const h = vh - 2 * kMargin - (beside ? 0 : p.h + kMargin);
      return Math.max(0, Math.min(w / natural.w, h / natural.h));
    };
    const least = scaleWith(kKey);
    const want = Math.min(goal, least);
    for (let k = kLargestKey; k > kKey; --k) if (scaleWith(k) >= want) return { scale: scaleWith(k), key: k, beside };
    return { scale: least, key: kKey, beside };
  }

  // The phone's column: the keypad under the game when the view stands
  // upright, beside it when it lies.
  function phoneKeys(vw, vh, beside) {
    if (!keypad) return kKey;
    const grid = beside ? kBeside : kUnder;
    const across = (vw - 2 * kMargin - (grid.cols - 1) * kGap) / grid.cols;
    const down = ((beside ? vh - 2 * kMargin : vh * kPadHeight) - (grid.rows - 1) * kGap) / grid.rows;
    return Math.floor(Math.max(kKey, Math.min(kLargestKey, beside ? Math.min(down, vw * kSidewaysKey) : Math.min(across, down))));
  }

  // The view's size: reading it lays the page out first.
  const view = () => ({ vw: root.clientWidth, vh: root.clientHeight });

  // The view's size as measured, or measured now.
  function fit(measured) {
    if (!area) return;
    const touch = coarse.matches;
    root.classList.toggle('touch', touch);
    if (!fitting) {
      if (keypad) keypad.style.setProperty('--key', kKey + 'px');
      return;
    }
    const { vw, vh: whole } = measured || view();
    // The links under the game (settings.js) keep a row of the view for
    // themselves: the game and the keypad are centred in the rest.
    const links = document.getElementById('links');
    const linksRow = links ? links.offsetHeight : 0;
    const vh = whole - linksRow;
    root.style.setProperty('--links-row', linksRow + 'px');
    const needed = touch ? kFinger / smallestTarget : 0;
    let best;
    if (keypad) {
      const goal = Math.max(needed, 1);
      const beside = arrange(vw, vh, kBeside, true, goal), under = arrange(vw, vh, kUnder, false, goal);
      best = beside.scale >= under.scale ? beside : under;
    } else {
      best = { scale: Math.min((vw - 2 * kMargin) / natural.w, (vh - 2 * kMargin) / natural.h), key: kKey, beside: true };
    }
    phone = touch && best.scale < needed;
    root.classList.toggle('phone', phone);
    let beside = best.beside, key = best.key;
    if (phone) {
      beside = vw > vh;
      key = phoneKeys(vw, vh, beside);
      scale = 1;
      const p = keypad ? padSize(beside ? kBeside : kUnder, key) : { w: 0, h: 0 };
      const room = keypad ? kMargin : 0;
      root.style.setProperty('--game-width', Math.floor(vw - 2 * kMargin - (beside ? p.w + room : 0)) + 'px');
      root.style.setProperty('--game-height', Math.floor(vh - 2 * kMargin - (beside ? 0 : p.h + room)) + 'px');
      // The keypad's room under the game, where the term runs while it is away.
      root.style.setProperty('--keypad-height', p.h + 'px');
    } else {
      scale = best.scale;
    }
    area.style.zoom = scale === 1 ? '' : String(scale);
    root.style.setProperty('--fit', String(scale));
    root.classList.toggle('beside', beside);
    root.classList.toggle('under', !beside);
    if (keypad) keypad.style.setProperty('--key', key + 'px');
  }

  // The game is fitted to the view as it is before its controls are in the
  // page, so that the page is laid out once, at its fitted scale, and not
  // first at its own size (on a slow tablet that first layout alone held the
  // first frame up by about a tenth of a second).
  let first = null;
  function begin() {
    root.classList.toggle('fit', fitting);
    if (fitting) first = view();
  }

  // Called once the game area has its controls: its own size and its
  // smallest button's side, both at scale 1.
  function created(gameArea, size, smallestButton) {
    area = gameArea;
    natural = size;
    smallestTarget = smallestButton;
    keypad = OssibyKeypad.create(area);
    root.classList.toggle('keys', !!keypad);
    fit(first);
    first = null;
    window.addEventListener('resize', () => fit());
    coarse.addEventListener('change', () => fit());
  }

  // A box's outer corner at x, y of the design, its left edge there or
  // (byRightEdge) its right one: at the same place beside the scaled game
  // area, scaled with it; centred in the view along a negative coordinate,
  // and on a phone. A fitted page keeps every box inside the view.
  function placeBox(dlg, x, y, byRightEdge) {
    const s = scale;
    if (s !== 1) dlg.style.zoom = String(s);
    const { width: w, height: h } = dlg.getBoundingClientRect();
    const vw = root.clientWidth, vh = root.clientHeight;
    const left = OssibyPage.left(), top = OssibyPage.top();
    const fromRight = byRightEdge ? w : 0;
    let px = x >= 0 && !phone ? left + x * s - fromRight : window.scrollX + Math.max(0, (vw - w) / 2);
    let py = y >= 0 && !phone ? top + y * s : window.scrollY + Math.max(0, (vh - h) / 2);
    if (fitting) {
      px = Math.max(window.scrollX, Math.min(px, window.scrollX + vw - w));
      py = Math.max(window.scrollY, Math.min(py, window.scrollY + vh - h));
    }
    // A zoomed element's own left and top are zoomed with it.
    dlg.style.left = Math.round(px) / s + 'px';
    dlg.style.top = Math.round(py) / s + 'px';
  }

  // Fitted again once the links under the game are in the page.
  return { begin, created, placeBox, refit: () => fit() };
})();
