// Puts the site together from the build's script and wasm and the page's
// own files, and writes the one-file game: the same page with its style
// sheet, icon and script (wasm inside) in the page itself, its security
// policy naming those two by their hashes. The site also gets its manifest,
// icons and service worker (offline.mjs); the one-file game none of them.
// The class link's QR code library is a file of the site, and the one-file
// game's second inline script. The site carries each language's catalogue as
// a file of its own (lang/<language>.mo, the images OSSIBY_CATALOGUES names,
// ":" between them), fetched as the game chooses its language; the one-file
// game has them compiled in.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { renderIcons, writeWorker } from './offline.mjs';

// With a fifth argument, only a site of that name around buildDir's script
// and wasm (the tests' build): no one-file game.
const [webDir, iconPath, buildDir, qrLibrary, siteDir] = process.argv.slice(2);
const site = siteDir || join(buildDir, 'site');
mkdirSync(site, { recursive: true });

const page = readFileSync(join(webDir, 'index.html'), 'utf8');
copyFileSync(join(webDir, 'index.html'), join(site, 'index.html'));
// The style sheet begins with the custom properties the build wrote from
// the core (page_constants.cpp). A property it uses that neither it nor a
// page script sets would leave its rule without effect, without a word.
const style = readFileSync(join(buildDir, 'constants.css'), 'utf8') + readFileSync(join(webDir, 'style.css'), 'utf8');
const scripts = readdirSync(webDir).filter((f) => f.endsWith('.js')).map((f) => readFileSync(join(webDir, f), 'utf8')).join('\n');
for (const [, name, fallback] of style.matchAll(/var\((--[\w-]+)\s*(,)?/g)) {
  if (!fallback && !style.includes(`${name}:`) && !scripts.includes(`'${name}'`))
    throw new Error(`style.css uses ${name}, which nothing sets`);
}
writeFileSync(join(site, 'style.css'), style);
copyFileSync(iconPath, join(site, 'ossiby.svg'));
copyFileSync(join(buildDir, 'ossiby.js'), join(site, 'ossiby.js'));
copyFileSync(join(buildDir, 'ossiby.wasm'), join(site, 'ossiby.wasm'));
copyFileSync(join(webDir, 'manifest.webmanifest'), join(site, 'manifest.webmanifest'));
copyFileSync(qrLibrary, join(site, 'qrcode.js'));
// Only this build's languages: a catalogue since dropped goes.
const catalogues = (process.env.OSSIBY_CATALOGUES || '').split(':').filter(Boolean);
if (catalogues.length === 0) throw new Error('OSSIBY_CATALOGUES names no catalogue');
rmSync(join(site, 'lang'), { recursive: true, force: true });
mkdirSync(join(site, 'lang'));
for (const image of catalogues) copyFileSync(image, join(site, 'lang', basename(image)));
renderIcons(iconPath, site);
writeWorker(webDir, site);
if (siteDir) process.exit(0);

function replaceOnce(text, from, to) {
  if (!text.includes(from)) throw new Error(`index.html no longer has ${from}`);
  return text.replace(from, () => to);
}
// "</" would end the inline element early.
const inline = (text) => text.replace(/<\//g, '<\\/');
const icon = readFileSync(iconPath).toString('base64');
const script = readFileSync(join(buildDir, 'ossiby-one.js'), 'utf8');
const styleText = `\n${style.replace(/<\//g, '')}`;
const scriptText = `\n${inline(script)}\n`;
const qrText = `\n${inline(readFileSync(qrLibrary, 'utf8'))}\n`;
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
let one = replaceOnce(page, '<link rel="stylesheet" href="style.css">', `<style>${styleText}</style>`);
one = replaceOnce(one, 'href="ossiby.svg"', `href="data:image/svg+xml;base64,${icon}"`);
// The game's script inline, at the end of the page, in place of the site's
// deferred one, after the QR code library's.
one = replaceOnce(one, '<script src="ossiby.js" defer></script>\n', '');
one = replaceOnce(one, '</body>', `<script>${qrText}</script>\n<script>${scriptText}</script>\n</body>`);
one = replaceOnce(one, '<link rel="manifest" href="manifest.webmanifest">\n', '');
one = replaceOnce(one, '<link rel="apple-touch-icon" href="icon-192.png">\n', '');
one = replaceOnce(one, '<link rel="preload" href="ossiby.wasm" as="fetch" type="application/wasm" crossorigin>\n', '');
// From a file, 'self' names no site: only the page's own style and script,
// by hash, and its icon and wasm inside it (the script reads the wasm with
// fetch).
one = one.replace(/(<meta http-equiv="Content-Security-Policy" content=")[^"]*"/, (_, start) =>
  `${start}default-src 'none'; script-src ${sha256(scriptText)} ${sha256(qrText)} 'wasm-unsafe-eval'; style-src ${sha256(styleText)}; ` +
  `img-src data:; connect-src data:; base-uri 'none'; form-action 'none'"`);
writeFileSync(join(buildDir, 'ossiby.html'), one);
