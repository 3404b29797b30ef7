// The page side of the game's window. The game itself runs in the
// WebAssembly core; the page only carries out what it asks (web_window.cpp) and
// passes the player's clicks, keys and the timers' ticks back, each job in a
// script of its own: the calls into the core (bridge.js), the controls
// (controls.js), the timers (timers.js), the dialogs (dialog.js), the boxes
// (boxes.js), the voice (voice.js) and the progress (progress.js). This one starts the game and
// is the one object the core talks to.
var OssibyPage = (function () {
  'use strict';

  function words(ok, yes, no, closedText, stoppedText) {
    OssibyBoxes.words(ok, yes, no);
    OssibyBridge.words(closedText, stoppedText);
  }

  const run = OssibyBridge.run;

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
      const root = document.documentElement;
      root.dataset.ready = 'true';
      // Once the first frame that a press acts on is drawn, the work that
      // frame does not show (style.css, html.drawn): "Start Round" answers a
      // press that much sooner, and the first question still comes on time.
      requestAnimationFrame(() => setTimeout(() => root.classList.add('drawn'), 0));
    });
  }

  const bridge = OssibyBridge, controls = OssibyControls, timers = OssibyTimers;
  const boxes = OssibyBoxes, voice = OssibyVoice, progress = OssibyProgress;
  return {
    speechSpeed: voice.speechSpeed, keepProgress: progress.keepProgress, readProgress: progress.readProgress,
    forgetProgress: progress.forgetProgress, progress: progress.progress, progressLink: progress.progressLink,
    progressView: progress.progressView, offerLink: progress.offerLink, offerViews: progress.offer,
    waitOnView: boxes.waitOnView, run,
    control: controls.control, design: controls.design, words, create: controls.create, setVisible: controls.setVisible,
    setCaption: controls.setCaption, setEnabled: controls.setEnabled, setFocus: controls.setFocus,
    setAlignClient: controls.setAlignClient, left: controls.left, top: controls.top,
    armTimer: timers.armTimer, disarmTimer: timers.disarmTimer, announce: controls.announce,
    setNotification: controls.setNotification, voice: voice.voice, say: voice.say, terminate: bridge.terminate,
    box: boxes.box, boxIsOpen: boxes.coreWaits, errorLater: bridge.errorLater, stop: bridge.stop, start, setting,
  };
})();

Module.onRuntimeInitialized = () => { OssibyPage.start(); };
// Emscripten's abort() tells this hook before it throws.
Module.onAbort = (what) => { OssibyPage.stop(what); };
