// The voice, once the game has turned it on: the page's own speech
// synthesis, whose queue is this page's alone, so cancelling it cuts off
// only the game's words. say() returns at once; the words are said while
// the timers go on. The game hears when the voice has really started
// speaking, and when there is none or it fails; each only once.
var OssibyVoice = (function () {
  'use strict';

  let speech = null;  // { lang, rate }
  let voiceTold = false;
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
