// The site's catalogues: one file a language (lang/<language>.mo), and the
// page fetches only the one the game chose, before it builds its window. The
// one-file game carries its catalogues inside and fetches none.
var OssibyCatalogue = (function () {
  'use strict';
  let fetched = null;  // the bytes fetched last, until the core copies them
  let failure = '';    // why the last fetch failed
  // Resolves to the catalogue's size in bytes, or -1 where it cannot be had.
  async function fetchImage(language) {
    fetched = null;
    failure = '';
    try {
      const response = await fetch(`lang/${encodeURIComponent(language)}.mo`);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      fetched = new Uint8Array(await response.arrayBuffer());
      return fetched.length;
    } catch (e) {
      failure = String(e && e.message ? e.message : e);
      return -1;
    }
  }
  function copy(at) {
    HEAPU8.set(fetched, at);
    fetched = null;
  }
  // The game plays in English: a line on the console says why.
  function missing(language) {
    console.warn(`ossiby: the catalogue lang/${language}.mo could not be read${failure ? ` (${failure})` : ''}; the game plays in English`);
  }
  return { fetchImage, copy, missing };
})();
