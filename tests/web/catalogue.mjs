// The translators' catalogues, read by the browser tests.
import { readFileSync } from 'node:fs';

// A catalogue as the translators wrote it (po/<language>.po): English text to
// its translation, so the page is checked against the catalogues themselves.
export function catalogue(language) {
  const texts = new Map();
  let entry = {}, field = null;
  const keep = () => { if (entry.msgid && entry.msgstr) texts.set(entry.msgid, entry.msgstr); entry = {}; };
  for (const line of readFileSync(new URL(`../../po/${language}.po`, import.meta.url), 'utf8').split('\n')) {
    const start = /^(msgid|msgstr) (".*")$/.exec(line);
    if (start) {
      if (start[1] === 'msgid') keep();
      field = start[1];
      entry[field] = JSON.parse(start[2]);
    } else if (field && /^".*"$/.test(line)) entry[field] += JSON.parse(line);
    else field = null;
  }
  keep();
  return texts;
}

// The languages the game ships (po/LINGUAS), besides English.
export function shippedLanguages() {
  return readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8').split('\n')
    .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
}
