// The start screen as the game last drew it on this device, put back from
// the page's own storage the moment the page opens: on a slow tablet the
// child sees the game at once, while its script and WebAssembly start. The
// game then builds its window as it always does, in place of this picture
// (front.js), and the first button pressed on the picture meanwhile is
// pressed again once the game is there. Only the first: on the desktop a
// second click would come while the box the first one opened is up, and go
// nowhere. A picture is put back only for the same build, address,
// languages and screen that drew it; otherwise the page waits for the game,
// as it did before there was a picture. It holds nothing but what
// the start screen shows, and it is kept only where this page is used (the
// site; the one-file game carries none of it). The page loads it in its head,
// after the style sheet, so that the picture is in the page's first frame;
// the game's own script is fetched once the picture is on the screen, so its
// start never holds that frame up.
var OssibyShell = (function () {
  'use strict';

  const kKey = 'ossiby-start';
  const kBuild = '@HASH@';  // written by the build: the site's content hash
  const root = document.documentElement;

  // What the picture depends on besides the build.
  const situation = () => JSON.stringify([kBuild, location.search, [...(navigator.languages || [])],
    innerWidth, innerHeight, devicePixelRatio, matchMedia('(pointer: coarse)').matches]);

  // An element as [tag, attributes, style, value, children]; text as a string;
  // anything else (a comment) as nothing. The style goes through the CSSOM:
  // the page's policy refuses style attributes.
  function take(node) {
    if (node.nodeType === Node.TEXT_NODE) return node.data;
    if (node.nodeType !== Node.ELEMENT_NODE) return null;
    const attributes = [...node.attributes].filter((a) => a.name !== 'style').map((a) => [a.name, a.value]);
    const value = 'value' in node && node.localName !== 'button' ? node.value : null;
    return [node.localName, attributes, node.style.cssText, value, [...node.childNodes].map(take).filter((n) => n !== null)];
  }
  function make([tag, attributes, style, value, children], el = document.createElement(tag)) {
    for (const [name, v] of attributes) el.setAttribute(name, v);
    el.style.cssText = style;
    for (const c of children) el.appendChild(typeof c === 'string' ? document.createTextNode(c) : make(c));
    if (value !== null) el.value = value;
    return el;
  }

  const before = { className: root.className, style: root.style.cssText, lang: root.lang, title: document.title };
  let added = [];     // the elements put back beside the game area
  let pressed = '';   // the id of the picture's control first clicked before the game was there
  let shown = false;

  function kept() {
    try {
      const picture = JSON.parse(localStorage.getItem(kKey));
      return picture && picture.situation === situation() ? picture : null;
    } catch (e) {
      return null;  // no storage, or not a picture
    }
  }

  // Into the game area the moment the parser has made it, so that the first
  // frame with the game area in it is the picture.
  function restore(picture, area) {
    make(picture.area, area);
    added = picture.beside.map((n) => make(n));
    area.after(...added);
    shown = true;
    const remember = (e) => {
      const target = e.target.closest('[id]');
      if (!target || target === area) return;
      e.preventDefault();
      if (!pressed) pressed = target.id;
    };
    for (const el of [area, ...added]) el.addEventListener('click', remember, true);
    // Focused as the frame is drawn: focusing now would lay the page out once more first.
    const focus = picture.focus && document.getElementById(picture.focus);
    if (focus) requestAnimationFrame(() => { if (shown) focus.focus({ preventScroll: true }); });
  }

  // The game is about to build its window: the picture goes, and the page is
  // as it was before it came.
  function clear(always = false) {
    if (!shown && !always) return;
    shown = false;
    const area = document.getElementById('game');
    for (const el of added) el.remove();
    added = [];
    area.textContent = '';
    for (const a of [...area.attributes]) if (a.name !== 'id' && a.name !== 'class') area.removeAttribute(a.name);
    area.className = 'game';
    root.className = before.className;
    root.style.cssText = before.style;
    root.lang = before.lang;
    document.title = before.title;
  }

  // The game's start screen as it stands, kept for the next start.
  function keep() {
    const area = document.getElementById('game');
    // What the game adds beside its area comes before the page's own live region.
    const beside = [];
    const next = document.getElementById('announce');
    for (let n = area.nextElementSibling; n && n !== next; n = n.nextElementSibling) beside.push(take(n));
    const focused = document.activeElement;
    const picture = JSON.stringify({
      situation: situation(),
      root: { className: root.className, style: root.style.cssText, lang: root.lang },
      title: document.title,
      area: take(area),
      beside,
      focus: focused && focused !== area && area.contains(focused) ? focused.id : '',
    });
    try {
      if (localStorage.getItem(kKey) !== picture) localStorage.setItem(kKey, picture);
    } catch (e) {
      // No storage, or full: the next start waits for the game, as without a picture.
    }
  }
  // The control clicked on the picture, handed over once; '' for none.
  function takePressed() {
    const id = pressed;
    pressed = '';
    return id;
  }

  const picture = kept();
  if (picture) {
    root.className = picture.root.className;
    root.style.cssText = picture.root.style;
    root.lang = picture.root.lang;
    if (document.title !== picture.title) document.title = picture.title;  // told to the browser's own window: not for nothing
    // A picture that cannot be drawn is forgotten, and the page waits for the game.
    const put = (area) => {
      try {
        restore(picture, area);
      } catch (e) {
        clear(true);
        try { localStorage.removeItem(kKey); } catch (ignored) { /* no storage */ }
      }
    };
    // This script runs in the head, before the parser has made the game area.
    new MutationObserver((records, observer) => {
      const area = document.getElementById('game');
      if (!area) return;
      observer.disconnect();
      put(area);
    }).observe(root, { childList: true, subtree: true });
  }
  // The game's script once the page is parsed, and once the picture, if
  // there is one, is on the screen.
  const load = () => {
    const script = document.createElement('script');
    script.src = 'ossiby.js';
    document.body.appendChild(script);
  };
  // (A page opened behind other tabs draws no frame until it is looked at.)
  const parsed = () => (shown && document.visibilityState === 'visible' ? requestAnimationFrame(() => setTimeout(load, 0)) : load());
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', parsed);
  else parsed();
  return { clear, keep, pressed: takePressed };
})();
