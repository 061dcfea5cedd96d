// Starts the project's stand-in on a free loopback port for one test file, and stops it by its
// process id. The binary comes from the CMake build (build/standin/solvane-standin).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repoRoot = resolve(fileURLToPath(new URL('.', import.meta.url)), '..', '..', '..');

export function standinBinary() {
  return process.env.SOLVANE_STANDIN_BIN ?? resolve(repoRoot, 'build', 'standin', 'solvane-standin');
}

/** Starts the stand-in with extra flags; resolves with its address, a switch setter and a stop. */
export async function startStandin(flags = []) {
  const binary = standinBinary();
  if (!existsSync(binary))
    throw new Error(`${binary} is missing: build the project first (./solvane build).`);
  const child = spawn(binary, ['--port', '0', ...flags], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((done, fail) => {
    let seen = '';
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(seen);
      if (match) done(match[1]);
    });
    child.once('exit', (code) => fail(new Error(`the stand-in ended before listening (status ${code})`)));
  });
  return {
    url,
    async control(switches) {
      const response = await fetch(`${url}/__control`, { method: 'POST', body: JSON.stringify(switches) });
      if (!response.ok)
        throw new Error(`stand-in control answered ${response.status}: ${await response.text()}`);
    },
    async reset() {
      await fetch(`${url}/__control/reset`, { method: 'POST' });
    },
    async stop() {
      if (child.exitCode !== null) return;
      const ended = once(child, 'exit');
      process.kill(child.pid, 'SIGTERM');
      await ended;
    },
  };
}
