// The page's calls into the WebAssembly core: one at a time in the order
// they came, the timers' ticks among them, and the stop once the game meets
// a fault it cannot go on from.
var OssibyBridge = (function () {
  'use strict';

  let closed = false;   // by Quit, or by a fault
  let stopped = false;  // by a fault
  let queue = Promise.resolve();

  // The messages that take the game's place once it has closed or stopped.
  function words(closedText, stoppedText) {
    document.getElementById('closed').textContent = closedText;
    document.getElementById('stopped').textContent = stoppedText;
  }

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
    if (OssibyBoxes.coreWaits()) {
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
    queue = queue.then(() => (closed ? undefined : OssibyBoxes.box(OssibyConstants.boxIcon.error, captionText, text, false, -1, -1)));
  }

  // A fault the game cannot go on from, a WebAssembly abort or trap: the
  // game gives way to a message saying so, and nothing calls the core again.
  function stop(e) {
    if (e !== undefined) console.error(e);
    if (stopped) return;
    stopped = closed = true;
    OssibyTimers.disarmTimer(0);
    OssibyTimers.disarmTimer(1);
    for (const dlg of document.querySelectorAll('dialog')) dlg.remove();
    OssibyBoxes.dropped();
    OssibyProgress.dropped();
    document.getElementById('game').hidden = true;
    document.getElementById('closed').hidden = true;
    document.getElementById('stopped').hidden = false;
  }

  // A tab cannot be closed by its page: Quit's Yes stops the game and says so.
  function terminate() {
    closed = true;
    OssibyTimers.disarmTimer(0);
    OssibyTimers.disarmTimer(1);
    OssibyVoice.hush();  // nothing still waiting is said after the game has gone
  }
  function close() {
    OssibyControls.area().hidden = true;
    document.getElementById('closed').hidden = false;
  }

  return { words, run, tick, errorLater, stop, terminate, isClosed: () => closed };
})();
