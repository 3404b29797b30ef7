// The installed and offline site: the manifest's icons rendered from the
// game's SVG with rsvg-convert, the manifest, and the service worker with the
// list of the site's files and a cache name made from their contents, so any
// changed file makes a new cache. assemble.mjs runs both steps.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The maskable icon: the whole square in the icon's blue, the icon itself
// inside the middle four fifths, the part every mask leaves.
function maskable(svg) {
  const inner = /<svg[^>]*>([\s\S]*)<\/svg>/.exec(svg);
  const box = /viewBox="([^"]+)"/.exec(svg);
  if (!inner || !box) throw new Error('the icon is not one <svg> with a viewBox');
  const fill = /fill="(#[0-9a-fA-F]{6})"/.exec(svg)[1];
  return `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">` +
    `<rect width="64" height="64" fill="${fill}"/>` +
    `<svg x="6.4" y="6.4" width="51.2" height="51.2" viewBox="${box[1]}">${inner[1]}</svg></svg>`;
}

export function renderIcons(iconPath, site) {
  const render = (svgFile, size, out) =>
    execFileSync(process.env.RSVG_CONVERT || 'rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(site, out), svgFile]);
  render(iconPath, 192, 'icon-192.png');
  render(iconPath, 512, 'icon-512.png');
  const scratch = mkdtempSync(join(tmpdir(), 'ossiby-icon-'));
  try {
    const wrapped = join(scratch, 'maskable.svg');
    writeFileSync(wrapped, maskable(readFileSync(iconPath, 'utf8')));
    render(wrapped, 512, 'icon-maskable-512.png');
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// Every file under site, by its path from there ("lang/de.mo"), sorted.
export function siteFiles(site, under = '') {
  return readdirSync(join(site, under), { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? siteFiles(site, `${under}${e.name}/`) : [`${under}${e.name}`]))
    .sort();
}

// The worker for the files the site holds now (every language's catalogue
// among them, so offline play keeps every language), written last, after
// every other file.
export function writeWorker(webDir, site) {
  const hash = createHash('sha256');
  const files = siteFiles(site).filter((f) => f !== 'sw.js');
  for (const f of files) hash.update(f).update('\0').update(readFileSync(join(site, f))).update('\0');
  const build = hash.digest('hex').slice(0, 16);
  const worker = readFileSync(join(webDir, 'sw.js'), 'utf8')
    .replace('@HASH@', build)
    .replace('@FILES@', JSON.stringify(['./', ...files]));
  writeFileSync(join(site, 'sw.js'), worker);
}
