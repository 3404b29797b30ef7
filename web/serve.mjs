// A small static server for the site on 127.0.0.1 only: make web-run and the
// browser tests start it. Prints its address on its first line of output.
// Usage: node serve.mjs SITE_DIR [PORT]   (port 0 or none: any free port)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, normalize, extname, sep } from 'node:path';

const root = normalize(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const server = createServer(async (req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (path.endsWith('/')) path += 'index.html';
  // Only files inside the site: no way out through "..", encoded or not.
  const file = normalize(join(root, path));
  if (path.includes('\0') || (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep))) {
    res.writeHead(403).end();
    return;
  }
  // no-cache, not no-store: every load asks again, so a rebuilt site is
  // seen at once, and a page left for another may still be kept by the
  // browser's back/forward cache, as on a real host.
  try {
    const body = await readFile(file);
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    res.end(req.method === 'HEAD' ? undefined : body);
  } catch {
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
  }
});
server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
// Ends at once: waiting for the browser's kept-alive connections to close
// (server.close) could wait as long as the browser keeps them.
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(0));
