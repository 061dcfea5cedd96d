// Prints the size of the built front end (dist/): every file as served and brotli-compressed the
// way the asset table stores it (quality 11), the totals, and the first-load set: the entry page,
// the files it names and every chunk those load through static imports.
// Usage: node scripts/bundle-size.mjs [dist folder]
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const repoRoot = resolve(fileURLToPath(new URL('.', import.meta.url)), '..');
const distDir = resolve(process.argv[2] ?? join(repoRoot, 'dist'));

if (!existsSync(join(distDir, 'index.html'))) {
  console.error(`${distDir}/index.html is missing: build the front end first (npx vite build).`);
  process.exit(1);
}

function filesBelow(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesBelow(join(folder, entry.name)) : [join(folder, entry.name)],
  );
}

const brotliSize = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

const sizes = new Map(
  filesBelow(distDir)
    .filter((file) => !file.endsWith('.map'))
    .map((file) => {
      const bytes = readFileSync(file);
      return [
        relative(distDir, file).split('\\').join('/'),
        { served: bytes.length, brotli: brotliSize(bytes) },
      ];
    }),
);

// The page names its script and stylesheet by absolute path; a chunk names the chunks it imports
// statically by relative path ("./x.js"), dynamic imports being calls (`import("./x.js")`).
const firstLoad = new Set(['index.html']);
const pending = [];
const page = readFileSync(join(distDir, 'index.html'), 'utf8');
for (const [, path] of page.matchAll(/(?:src|href)="\/([^"]+)"/g)) {
  if (sizes.has(path) && !firstLoad.has(path)) {
    firstLoad.add(path);
    pending.push(path);
  }
}
const staticImport = /(?:^|[;}\s])(?:import|export)\s*(?:[\w$*{}\s,]*?from\s*)?["']\.\/([^"']+)["']/g;
while (pending.length > 0) {
  const path = pending.shift();
  if (!path.endsWith('.js')) continue;
  const folder = path.slice(0, path.lastIndexOf('/') + 1);
  for (const [, name] of readFileSync(join(distDir, path), 'utf8').matchAll(staticImport)) {
    const imported = folder + name;
    if (sizes.has(imported) && !firstLoad.has(imported)) {
      firstLoad.add(imported);
      pending.push(imported);
    }
  }
}

// Whole bytes, so the figures compare exactly from one build to the next.
const bytesText = (bytes) => bytes.toLocaleString('en-US').padStart(9);
const sum = (paths, key) => paths.reduce((total, path) => total + sizes.get(path)[key], 0);
const all = [...sizes.keys()].sort((a, b) => sizes.get(b).served - sizes.get(a).served);

console.log(`${'served'.padStart(9)} ${'brotli'.padStart(9)}  file (bytes)`);
for (const path of all) {
  const { served, brotli } = sizes.get(path);
  console.log(
    `${bytesText(served)} ${bytesText(brotli)}  ${path}${firstLoad.has(path) ? '  (first load)' : ''}`,
  );
}
console.log(`${bytesText(sum(all, 'served'))} ${bytesText(sum(all, 'brotli'))}  all ${all.length} files`);
const first = [...firstLoad];
console.log(
  `${bytesText(sum(first, 'served'))} ${bytesText(sum(first, 'brotli'))}  first-load set (${first.length} files)`,
);
