// Puts the site together from the build's script and wasm and the page's
// own files, and writes the one-file game: the same page with its style
// sheet, icon and script (wasm inside) in the page itself.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [webDir, iconPath, buildDir] = process.argv.slice(2);
const site = join(buildDir, 'site');
mkdirSync(site, { recursive: true });

const page = readFileSync(join(webDir, 'index.html'), 'utf8');
copyFileSync(join(webDir, 'index.html'), join(site, 'index.html'));
copyFileSync(join(webDir, 'style.css'), join(site, 'style.css'));
copyFileSync(iconPath, join(site, 'ossiby.svg'));
copyFileSync(join(buildDir, 'ossiby.js'), join(site, 'ossiby.js'));
copyFileSync(join(buildDir, 'ossiby.wasm'), join(site, 'ossiby.wasm'));

function replaceOnce(text, from, to) {
  if (!text.includes(from)) throw new Error(`index.html no longer has ${from}`);
  return text.replace(from, () => to);
}
// "</" would end the inline element early.
const inline = (text) => text.replace(/<\//g, '<\\/');
const style = readFileSync(join(webDir, 'style.css'), 'utf8');
const icon = readFileSync(iconPath).toString('base64');
const script = readFileSync(join(buildDir, 'ossiby-one.js'), 'utf8');
let one = replaceOnce(page, '<link rel="stylesheet" href="style.css">', `<style>\n${style.replace(/<\//g, '')}</style>`);
one = replaceOnce(one, 'href="ossiby.svg"', `href="data:image/svg+xml;base64,${icon}"`);
one = replaceOnce(one, '<script src="ossiby.js"></script>', `<script>\n${inline(script)}\n</script>`);
writeFileSync(join(buildDir, 'ossiby.html'), one);
