// The page in high contrast (style.css, html.contrast, in the core's colours):
// chosen by hand with the highContrast setting, which the game reads, or
// asked for by the system (more contrast, or forced colours), and followed as
// the system's choice changes. From the script's start, so that a system that
// asks for it has it before the game has loaded.
var OssibyContrast = (function () {
  'use strict';

  const asked = ['(prefers-contrast: more)', '(forced-colors: active)'].map((query) => window.matchMedia(query));
  let byHand = false;
  function follow() {
    document.documentElement.classList.toggle('contrast', byHand || asked.some((m) => m.matches));
  }
  for (const m of asked) m.addEventListener('change', follow);
  follow();

  function choose(on) {
    byHand = on;
    follow();
  }
  return { choose };
})();
