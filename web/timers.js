// The game's two timers. Each tick falls at the arming time plus a whole
// number of periods, read on performance.now(), so a late tick never delays
// the ones after it; the core hears it through the bridge (bridge.js).
var OssibyTimers = (function () {
  'use strict';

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
    if (!timer.armed || timer.generation !== generation || OssibyBridge.isClosed()) return;
    const now = performance.now();
    const early = timer.start + timer.n * timer.period - now;
    if (early > 4) return schedule(t, timer);
    // Woken a little early: a timer set from a timer's callback waits at least
    // 4 ms, so the rest is waited out in messages, which come at once.
    if (early > 0) return soon(() => fire(t, timer, generation));
    // Ticks missed while the page was busy come as one, as a window timer's do.
    timer.n = Math.floor((now - timer.start) / timer.period) + 1;
    OssibyBridge.tick(t);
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

  return { armTimer, disarmTimer };
})();
