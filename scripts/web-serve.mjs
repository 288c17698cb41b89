// Serves a folder over HTTP on a free port (127.0.0.1 unless --bind ADDR) with the types
// the web build needs, and prints its address. Used by scripts/web.sh and the browser tests.
// Usage: node scripts/web-serve.mjs DIR [--bind ADDR] [--port N]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Starts the server; resolves to its address once it listens.
export async function serve(dir, { host = '127.0.0.1', port = 0 } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) { res.writeHead(403).end(); return; }
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok, fail) => { server.once('error', fail); server.listen(port, host, ok); });
  const shown = host === '0.0.0.0' ? '127.0.0.1' : host;
  return { server, url: `http://${shown}:${server.address().port}/` };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const dir = args[0];
  const opt = (name, fallback) => { const i = args.indexOf(name); return i > 0 ? args[i + 1] : fallback; };
  if (!dir) { console.error('usage: node scripts/web-serve.mjs DIR [--bind ADDR] [--port N]'); process.exit(2); }
  const { url } = await serve(dir, { host: opt('--bind', '127.0.0.1'), port: Number(opt('--port', 0)) });
  console.log(`Market Road is served at ${url}  (Ctrl+C stops)`);
}
