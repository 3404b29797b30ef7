// The progress the player keeps, in the page's own storage (localStorage),
// never sent anywhere. Each append is a storage item of its own, so two tabs
// of the game appending at once never write over each other's lines; the
// store reads back as the header line and every append in the order they
// were made, the CSV the desktop writes. Each copy of the site on a host
// keeps its own, under names that carry the site's own path.
var OssibyStore = (function () {
  'use strict';

  // Where earlier builds kept the whole CSV, in one item for every copy on
  // the host: still read, and forgotten with the rest, so nothing kept
  // before is lost.
  const kOneItem = 'ossiby-progress';
  // The site's folder ends in "/" and a path never holds a blank: no other
  // copy's names begin with this one's prefix.
  const prefix = `ossiby-progress ${new URL('.', window.location.href).pathname} `;

  // An append's name: the time it was made (this page's clock never runs
  // back), the page it came from and its number there, all of fixed width,
  // so that the names sort in the order the appends were made.
  const page = Array.from(window.crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(16).padStart(8, '0')).join('');
  let count = 0;
  function nextName() {
    const ms = Math.floor(performance.timeOrigin + performance.now());
    return `${prefix}${String(ms).padStart(15, '0')} ${page} ${String(++count).padStart(9, '0')}`;
  }

  function names() {
    const found = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const name = localStorage.key(i);
      if (name !== null && name.startsWith(prefix)) found.push(name);
    }
    return found.sort();
  }

  // Whole records, appended; false if they could not be written (no storage, or full).
  function append(records) {
    try {
      localStorage.setItem(nextName(), records);
      return true;
    } catch (e) {
      return false;
    }
  }

  // The whole store as one CSV, the header line first; '' when nothing is
  // kept, null when the storage cannot be read.
  function read(header) {
    try {
      const before = localStorage.getItem(kOneItem) || '';
      const appended = names().map((name) => localStorage.getItem(name) || '').join('');
      if (!before && !appended) return '';
      return (before || header + '\r\n') + appended;
    } catch (e) {
      return null;
    }
  }

  function any() {
    try {
      return localStorage.getItem(kOneItem) !== null || names().length > 0;
    } catch (e) {
      return false;
    }
  }

  // Removes every record this copy of the site reads; false if that failed.
  function forget() {
    try {
      for (const name of names()) localStorage.removeItem(name);
      localStorage.removeItem(kOneItem);
      return true;
    } catch (e) {
      return false;
    }
  }

  return { append, read, any, forget };
})();
