import assert from 'node:assert/strict';
import { readdir, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { openHostSession } from './support/hostSession.mjs';

test('local storage survives a restart in the per-user profile; session storage does not', async () => {
  const first = await openHostSession();
  const home = first.home;
  try {
    await first.client.executeScript(
      `localStorage.setItem('solvane:pilotTenant', 'planta-norte');
       sessionStorage.setItem('solvane:authEmail', 'owner@solvane.example');`,
      [],
    );
    await first.close({ keepHome: true });

    // The profile lives under a folder named by the application identifier.
    const dataFolders = await readdir(join(home, 'data'));
    assert.ok(dataFolders.includes('com.solvane.desktop-shell-p0'), `profile folders: ${dataFolders}`);

    const second = await openHostSession({ home });
    try {
      const stored = await second.client.executeScript(
        `return [localStorage.getItem('solvane:pilotTenant'), sessionStorage.getItem('solvane:authEmail')]`,
        [],
      );
      assert.deepEqual(stored, ['planta-norte', null]);
    } finally {
      await second.close({ keepHome: true });
    }
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});
