// The voice, once the game has turned it on: the page's own speech
// synthesis, whose queue is this page's alone, so cancelling it cuts off
// only the game's words. say() returns at once; the words are said while
// the timers go on. The game hears when the voice has really started
// speaking, and when there is none or it fails; each only once. It hears
// too when the newest words have been said to their end.
var OssibyVoice = (function () {
  'use strict';

  let speech = null;  // { lang, rate }
  let voiceTold = false;
  let current = null;  // the utterance of the game's newest words
  function tellVoice(heard) {
    if (voiceTold || OssibyBridge.isClosed()) return;
    voiceTold = true;
    OssibyBridge.run('ossiby_voice', ['number'], [heard ? 1 : 0]);
  }
  function voice(language, speed) {
    if (window.speechSynthesis && window.SpeechSynthesisUtterance) speech = { lang: language, rate: speed };
    else tellVoice(false);
  }
  function say(words) {
    if (!speech) return;
    try {
      current = null;
      speechSynthesis.cancel();
      const utterance = new SpeechSynthesisUtterance(words);
      utterance.lang = speech.lang;
      utterance.rate = speech.rate;
      utterance.onstart = () => tellVoice(true);
      // The end of the newest words only: cut off, an utterance may still end.
      current = utterance;
      utterance.onend = () => {
        if (current === utterance && !OssibyBridge.isClosed()) OssibyBridge.run('ossiby_voice', ['number'], [2]);
      };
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

  // The voice's speed follows the pace.
  function speechSpeed(speed) {
    if (speech) speech.rate = speed;
  }
  // Whatever is still to be said is dropped.
  function hush() {
    if (speech) speechSynthesis.cancel();
  }

  return { voice, say, speechSpeed, hush };
})();
