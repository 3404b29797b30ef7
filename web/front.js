// The page side of the game's window: the controls as HTML elements at the
// desktop window's places, the two timers, the modal boxes and the live
// region a screen reader follows. The game itself runs in the WebAssembly
// core; this script only carries out what it asks (glue.cpp) and passes the
// player's clicks, keys and the timers' ticks back.
var OssibyPage = (function () {
  'use strict';

  // The window's design, handed over by the core (glue.cpp) before create():
  // per control number, its kind, parent, place, size, font, alignment,
  // stacking, Tab place, texts and whether it is announced.
  const designs = [];
  const els = [];
  let form = -1;        // the window's own control number
  let boxWords = null;  // { ok, yes, no }: the box buttons' captions
  function control(c, d) {
    designs[c] = d;
    if (d.kind === 'form') form = c;
  }
  function words(ok, yes, no, closedText, stoppedText) {
    boxWords = { ok, yes, no };
    document.getElementById('closed').textContent = closedText;
    document.getElementById('stopped').textContent = stoppedText;
  }
  const hasValue = (c) => designs[c].kind === 'edit' || designs[c].kind === 'memo';
  let area = null;      // the game area: the desktop window's client area
  let closed = false;   // by Quit, or by a fault
  let stopped = false;  // by a fault
  let queue = Promise.resolve();
  let live = null;

  // One call into the core. A call that waits on a box is unwound until the
  // box closes (Asyncify), and only one can wait at a time.
  function call(entry, argTypes, args) {
    if (closed) return Promise.resolve();
    let done;
    try {
      done = Promise.resolve(Module.ccall(entry, null, argTypes, args, { async: true }));
    } catch (e) {
      stop(e);
      return Promise.resolve();
    }
    return done.then(() => { if (closed && !stopped) close(); }, stop);
  }
  // Clicks, keys and start-up run one after another: one that waits on a box
  // finishes before the next starts, as in the desktop's message loop.
  function run(entry, argTypes, args) {
    queue = queue.then(() => call(entry, argTypes, args));
    return queue;
  }
  // A tick is handled the moment it falls due, as a window timer's message
  // is: with a box or the progress view open, inside that wait, as the
  // desktop's nested message loop does (the tick handlers open no box there:
  // an error box waits its turn, see errorLater); otherwise as a call of its
  // own, which the clicks after it wait for should it open the error box.
  // A call through ccall while another waits would take over that wait's
  // promise, and the call waiting would never be seen to return.
  function tick(t) {
    if (closed) return;
    if (coreWaits()) {
      try {
        Module._ossiby_tick(t);
      } catch (e) {
        stop(e);
      }
      return;
    }
    const done = call('ossiby_tick', ['number'], [t]);
    queue = queue.then(() => done);
  }
  // The default exception handler's box for a fault met while another box is
  // open: it opens once that box and the handler waiting on it are done, and
  // after any error box already waiting.
  function errorLater(captionText, text) {
    queue = queue.then(() => (closed ? undefined : box(kBoxIcon.error, captionText, text, false, -1, -1)));
  }

  // A fault the game cannot go on from, a WebAssembly abort or trap: the
  // game gives way to a message saying so, and nothing calls the core again.
  function stop(e) {
    if (e !== undefined) console.error(e);
    if (stopped) return;
    stopped = closed = true;
    disarmTimer(0);
    disarmTimer(1);
    for (const dlg of document.querySelectorAll('dialog')) dlg.remove();
    boxOpen = viewOpen = false;
    progressDialog = null;
    document.getElementById('game').hidden = true;
    document.getElementById('closed').hidden = true;
    document.getElementById('stopped').hidden = false;
  }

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
    } else if (d.kind === 'button') {
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = d.caption;
      el.addEventListener('click', () => run('ossiby_click', ['number'], [d.control]));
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
          run('ossiby_answer_enter', ['string'], [el.value]);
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
  function create(language, mirrored) {
    document.documentElement.lang = language;
    rightToLeft = mirrored;
    if (mirrored) document.documentElement.dir = 'rtl';
    area = document.getElementById('game');
    area.tabIndex = -1;  // takes the focus the game leaves on its window, never reached by Tab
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
    if (returnFocus && (returnFocus === el || el.contains(returnFocus))) returnFocus = area;
  }

  function setVisible(c, visible) {
    if (c === form) return;
    const el = els[c];
    if (!visible) keepFocusOff(el);
    el.hidden = !visible;
  }

  function setCaption(c, text) {
    if (c === form) document.title = text;
    else if (hasValue(c)) els[c].value = text;
    else if (els[c].captionElement) els[c].captionElement.textContent = text;
    else els[c].textContent = text;
  }

  // The live region speaks only what announce() hands it, and a hidden
  // label is not in the page's accessibility tree: nothing to switch.
  function setNotification() {}

  function setEnabled(c, enabled) {
    if (designs[c].name === 'bStart') offerProgress(enabled);
    const el = els[c];
    if (c === form || !('disabled' in el)) return;
    if (!enabled) keepFocusOff(el);
    el.disabled = !enabled;
  }

  function setFocus(c) {
    const el = c === form ? area : els[c];
    // Behind an open box the control gets the focus once the box has closed,
    // as a window's focused control does once the window is active again.
    if (boxOpen) returnFocus = el;
    else el.focus({ preventScroll: true });
  }

  function setAlignClient(c) { els[c].classList.add('client'); }

  // Page coordinates of the game area's outer corner: a box at Left + 155
  // lies where it lies beside the desktop window (mirrored, a box's right
  // edge at Left + 473 - 155).
  function left() { return Math.round(area.getBoundingClientRect().left + window.scrollX); }
  function top() { return Math.round(area.getBoundingClientRect().top + window.scrollY); }

  // Each tick falls at the arming time plus a whole number of periods, read
  // on performance.now(), so a late tick never delays the ones after it.
  const timers = [{}, {}];
  const kLongestWait = 0x7fffffff;  // setTimeout's own limit
  function armTimer(t, ms) {
    disarmTimer(t);
    const timer = timers[t];
    timer.armed = true;
    timer.period = ms;
    timer.start = performance.now();
    timer.n = 1;
    schedule(t, timer);
  }
  function schedule(t, timer) {
    const wait = timer.start + timer.n * timer.period - performance.now();
    const generation = timer.generation = (timer.generation || 0) + 1;
    timer.handle = setTimeout(() => fire(t, timer, generation), Math.min(Math.max(wait, 0), kLongestWait));
  }
  function fire(t, timer, generation) {
    if (!timer.armed || timer.generation !== generation || closed) return;
    const now = performance.now();
    const early = timer.start + timer.n * timer.period - now;
    if (early > 4) return schedule(t, timer);
    // Woken a little early: a timer set from a timer's callback waits at least
    // 4 ms, so the rest is waited out in messages, which come at once.
    if (early > 0) return soon(() => fire(t, timer, generation));
    // Ticks missed while the page was busy come as one, as a window timer's do.
    timer.n = Math.floor((now - timer.start) / timer.period) + 1;
    tick(t);
    if (timer.armed && timer.generation === generation) schedule(t, timer);
  }
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()();
  function soon(f) {
    waiting.push(f);
    channel.port2.postMessage(0);
  }
  function disarmTimer(t) {
    const timer = timers[t];
    timer.armed = false;
    timer.generation = (timer.generation || 0) + 1;
    clearTimeout(timer.handle);
  }

  // The voice, once the game has turned it on: the page's own speech
  // synthesis, whose queue is this page's alone, so cancelling it cuts off
  // only the game's words. speak() returns at once; the words are said while
  // the timers go on. The game hears when the voice has really started
  // speaking, and when there is none or it fails; each only once.
  let speech = null;  // { lang, rate }
  let voiceTold = false;
  function tellVoice(heard) {
    if (voiceTold || closed) return;
    voiceTold = true;
    run('ossiby_voice', ['number'], [heard ? 1 : 0]);
  }
  function voice(language, speed) {
    if (window.speechSynthesis && window.SpeechSynthesisUtterance) speech = { lang: language, rate: speed };
    else tellVoice(false);
  }
  function say(words) {
    if (!speech) return;
    try {
      speechSynthesis.cancel();
      const utterance = new SpeechSynthesisUtterance(words);
      utterance.lang = speech.lang;
      utterance.rate = speech.rate;
      utterance.onstart = () => tellVoice(true);
      // Cut off by the next words is no failure.
      utterance.onerror = (e) => { if (e.error !== 'interrupted' && e.error !== 'canceled') fail(); };
      speechSynthesis.speak(utterance);
    } catch (e) {
      console.warn(e);
      fail();
    }
  }
  function fail() {
    speech = null;
    voiceTold = false;
    tellVoice(false);
  }

  // A tab cannot be closed by its page: Quit's Yes stops the game and says so.
  function terminate() {
    closed = true;
    disarmTimer(0);
    disarmTimer(1);
    if (speech) speechSynthesis.cancel();  // nothing still waiting is said after the game has gone
  }
  function close() {
    area.hidden = true;
    document.getElementById('closed').hidden = false;
  }

  // A modal box the core waits on; the timers go on ticking meanwhile. Its
  // icon and the answer it resolves to are numbered as glue.cpp numbers them.
  const kBoxIcon = OssibyConstants.boxIcon, kAnswer = OssibyConstants.boxAnswer;
  let boxCount = 0;
  let boxOpen = false;
  let viewOpen = false;  // the progress view, which the core waits on as on a box
  // Either wait: the core asks it as boxIsOpen, and an error box then waits its turn.
  const coreWaits = () => boxOpen || viewOpen;
  let returnFocus = null;  // where the focus goes once the open box closes
  function box(icon, captionText, text, yesNo, x, y, defaultAnswer) {
    return new Promise((resolve) => {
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
        const information = icon === kBoxIcon.information;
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

  // The settings, read once from the page address by the keys the game asks
  // for: an absent key is null, "?pace=" an empty text, as in the settings
  // file. The game chooses its language from the address's and then the browser's.
  const query = new URLSearchParams(window.location.search);
  function setting(key) {
    return query.has(key) ? query.get(key) : null;
  }
  function start() {
    // A picture of the start screen that older builds kept: nothing reads it.
    try { window.localStorage.removeItem('ossiby-start'); } catch (e) { /* no storage */ }
    const browserLanguages = (navigator.languages || [navigator.language || '']).join(',');
    return run('ossiby_start', ['string'], [browserLanguages]).then(() => {
      document.documentElement.dataset.ready = 'true';
    });
  }

  // The voice's speed follows the pace.
  function speechSpeed(speed) {
    if (speech) speech.rate = speed;
  }

  // Progress, kept in the page's own storage (store.js) as the CSV the core writes.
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
      if (link.hasAttribute('href')) run('ossiby_progress', [], []);
    });
    area.after(link);
    offerLink(link, '#progress');
    if (keep || OssibyStore.any()) showProgressLink();
  }
  function showProgressLink() { if (link) link.hidden = false; }
  // The views under the game (progress, settings) are offered only while no
  // round runs, that is while "Start Round" can be pressed: a link without
  // its address cannot be followed.
  let progressOffered = true;
  const offeredLinks = [];  // { a: the link, href: its address }
  function offerLink(a, href) {
    offeredLinks.push({ a, href });
    offerProgress(progressOffered);
  }
  function offerProgress(offered) {
    progressOffered = offered;
    for (const one of offeredLinks) {
      if (offered) {
        one.a.href = one.href;
        one.a.removeAttribute('aria-disabled');
      } else {
        keepFocusOff(one.a);
        one.a.removeAttribute('href');
        one.a.setAttribute('aria-disabled', 'true');
      }
    }
  }
  // Another view the core waits on as on the progress view (the settings, settings.js).
  function waitOnView(shown) {
    viewOpen = true;
    return shown.finally(() => { viewOpen = false; });
  }

  // The progress view: the core's chart inline, a real table, the review of
  // the problems that needed a second try. Resolves to 0 once closed, to 2
  // once "Practise these again" has closed it, or to 1 when "Forget all
  // progress" is pressed: the view stays open, and the core asks, forgets
  // and draws it again with the next call.
  let progressDialog = null;
  function progressView(v) {
    return new Promise((resolve) => {
      const make = (tag, className, text) => {
        const el = document.createElement(tag);
        if (className) el.className = className;
        if (text !== undefined) el.textContent = text;
        return el;
      };
      const opening = progressDialog === null;
      if (opening) {
        progressDialog = document.createElement('dialog');
        progressDialog.className = 'box progress';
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
      // Each chain with its running totals, then the first answer and the slip it fits.
      if (v.review.length) {
        const list = make('ul', 'second-tries');
        for (const [chain, answer] of v.review) {
          const item = make('li', '', chain);
          item.append(make('span', 'answer', answer));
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
        viewOpen = false;
        dlg.oncancel = null;
        resolve(value);
      };
      forget.addEventListener('click', () => answer(1));
      const closed = (value) => {
        dlg.close();
        dlg.remove();
        progressDialog = null;
        answer(value);
      };
      close.addEventListener('click', () => closed(0));
      if (practise) practise.addEventListener('click', () => closed(2));
      dlg.oncancel = (e) => { e.preventDefault(); close.click(); };
      dlg.append(bar, body, row);
      viewOpen = true;
      if (opening) {
        document.body.appendChild(dlg);
        dlg.showModal();
      }
      close.focus();
    });
  }

  return {
    speechSpeed, keepProgress, readProgress, forgetProgress, progress: storedProgress, progressLink, progressView, offerLink, waitOnView, run,
    control, design: () => designs, words, create, setVisible, setCaption, setEnabled, setFocus, setAlignClient, left, top,
    armTimer, disarmTimer, announce, setNotification, voice, say, terminate, box, boxIsOpen: coreWaits, errorLater, stop, start, setting,
  };
})();

Module.onRuntimeInitialized = () => { OssibyPage.start(); };
// Emscripten's abort() tells this hook before it throws.
Module.onAbort = (what) => { OssibyPage.stop(what); };
