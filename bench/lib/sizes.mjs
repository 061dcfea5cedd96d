// The front end as the host serves it: every file of the build, its size as served and with
// brotli at the quality the asset table stores, and the set the entry page loads first.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

export function brotliSize(bytes) {
  return brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }).length;
}

/** The files index.html names: its scripts, style sheets and module preloads. */
export function firstLoadSet(distDir) {
  const html = readFileSync(join(distDir, 'index.html'), 'utf8');
  const named = [...html.matchAll(/(?:src|href)="\/([^"]+)"/g)].map((match) => match[1]);
  return ['index.html', ...named.filter((path) => !path.startsWith('data:'))];
}

export function frontEndSizes(distDir) {
  const files = filesUnder(distDir)
    .map((path) => {
      const bytes = readFileSync(path);
      return { path: relative(distDir, path), served: statSync(path).size, brotli: brotliSize(bytes) };
    })
    .sort((a, b) => b.served - a.served);
  const first = new Set(firstLoadSet(distDir));
  const sum = (list, key) => list.reduce((total, file) => total + file[key], 0);
  const firstFiles = files.filter((file) => first.has(file.path));
  return {
    files,
    total: { served: sum(files, 'served'), brotli: sum(files, 'brotli') },
    firstLoad: { files: firstFiles.map((file) => file.path), served: sum(firstFiles, 'served'), brotli: sum(firstFiles, 'brotli') },
  };
}
