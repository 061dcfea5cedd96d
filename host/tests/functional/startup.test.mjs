import assert from 'node:assert/strict';
import { test } from 'node:test';

import { runShippedHost } from './support/hostSession.mjs';

test('starting without a display prints the run error and exits 101', async () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const { code, stdout, stderr } = await runShippedHost(env);
  assert.equal(code, 101);
  assert.equal(stdout, '');
  const lines = stderr.split('\n').filter((line) => line.startsWith('error while running'));
  assert.deepEqual(lines, [
    'error while running Solvane Desktop Shell P0: failed to initialize GTK: no display could be opened',
  ]);
});
