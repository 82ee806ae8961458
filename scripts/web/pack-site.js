// Finishes the browser build's site folder after every build: node pack-site.js SITE
//
//  - beside each file that compresses, NAME.gz (gzip -9) and NAME.br (brotli, quality 11), for
//    the server to send as they are with "Content-Encoding: gzip" or "br" (scripts/web/serve.sh
//    does; the README says how a static host does it). Remade only when the file is newer.
//  - files.js, the list of the site's files with their sizes and a version made of their
//    contents. The page reads the sizes to count every file in its loading bar; the service
//    worker (sw.js) caches exactly these files, and a new version is a new files.js, which is
//    how the browser finds that the game has changed.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const site = process.argv[2];
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node pack-site.js SITE (a folder with index.html)');
  process.exit(2);
}

// Written here, so never listed; the compressed copies are the files themselves.
const GENERATED = new Set(['files.js', 'sw.js']);
// Already compressed inside: a second pass only costs the server and the browser time.
const STORED = new Set(['.png', '.jpg', '.webp', '.woff2']);
// The files the page waits for before the game's first frame, besides this list itself (the
// CJK faces and the icons come later, when they are needed).
const START = ['index.html', 'page.css', 'page.js', 'runner.js', 'runner.wasm', 'runner.data'];

function listFiles(dir, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) out.push(...listFiles(path.join(dir, entry.name), name + '/'));
    else if (!/\.(gz|br)$/.test(name) && !GENERATED.has(name)) out.push(name);
  }
  return out.sort();
}

// Writes `file` with `bytes` unless it already holds them (a rebuild that changed nothing leaves
// the folder, and the version the browsers know, as it was).
function writeIfChanged(file, bytes) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  fs.writeFileSync(file, bytes);
}

function compressBeside(file, bytes) {
  const variants = [
    ['.gz', () => zlib.gzipSync(bytes, { level: 9 })],
    ['.br', () => zlib.brotliCompressSync(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    })],
  ];
  const sizes = {};
  for (const [suffix, compress] of variants) {
    const out = file + suffix;
    const fresh = fs.existsSync(out) && fs.statSync(out).mtimeMs >= fs.statSync(file).mtimeMs;
    if (!fresh) {
      const packed = compress();
      // A copy that saves little is not worth a second file: the server then sends the original.
      if (packed.length > 0.9 * bytes.length) {
        fs.rmSync(out, { force: true });
        continue;
      }
      fs.writeFileSync(out, packed);
    }
    sizes[suffix.slice(1)] = fs.statSync(out).size;
  }
  return sizes;
}

const files = {};
const hash = crypto.createHash('sha256');
for (const name of listFiles(site)) {
  const file = path.join(site, name);
  const bytes = fs.readFileSync(file);
  const entry = { size: bytes.length };
  if (!STORED.has(path.extname(name))) Object.assign(entry, compressBeside(file, bytes));
  files[name] = entry;
  hash.update(name + '\0' + crypto.createHash('sha256').update(bytes).digest('hex') + '\n');
}
for (const name of START) {
  if (!files[name]) throw new Error(`the site has no ${name}`);
}

const list = {
  version: hash.digest('hex').slice(0, 16),
  start: START,
  files,
};
const text =
  '// Written by scripts/web/pack-site.js at every build: the site\'s files, their sizes (as\n' +
  '// sent, and gzip and brotli where the build made those) and the version they make together.\n' +
  `self.runnerFiles = ${JSON.stringify(list, null, 1)};\n`;
writeIfChanged(path.join(site, 'files.js'), Buffer.from(text));

const startBytes = (kind) => START.reduce((sum, n) => sum + (files[n][kind] || files[n].size), 0);
console.log(`site ${list.version}: ${Object.keys(files).length} files; first visit ` +
  `${(startBytes('size') / 1e6).toFixed(2)} MB, ${(startBytes('gz') / 1e6).toFixed(2)} MB gzip, ` +
  `${(startBytes('br') / 1e6).toFixed(2)} MB brotli`);
