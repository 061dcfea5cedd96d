import assert from 'node:assert/strict';
import { readlinkSync } from 'node:fs';
import { readdir, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { automationBinary, openHostSession } from './support/hostSession.mjs';
import { childrenOf } from './support/processes.mjs';

function programOf(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return null;
  }
}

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

test('a restart starts the program afresh, after the page storage is written', async () => {
  const first = await openHostSession();
  const home = first.home;
  try {
    const [host] = childrenOf(first.driverPid).filter((pid) => programOf(pid) === automationBinary);
    assert.ok(host, 'the host runs under the driver');
    const engines = new Set(childrenOf(host));
    assert.ok(engines.size > 0, 'the first run has its web-engine processes');

    // Stored and restarted in one go: nothing gives the engine time to write but the restart itself.
    await first.client.executeScript(
      `localStorage.setItem('solvane:pilotTenant', 'planta-sur');
       window.__SOLVANE_BRIDGE__.invoke('plugin:process|restart', {});`,
      [],
    ).catch(() => {
      // The window may go before the driver hears back: the session ends with the first run.
    });
    // The program re-executes in the same process, which then starts web-engine processes anew.
    const deadline = Date.now() + 20_000;
    let fresh = [];
    while (fresh.length === 0 && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      fresh = childrenOf(host).filter((pid) => !engines.has(pid));
    }
    assert.ok(fresh.length > 0, 'the program started again');
    assert.equal(programOf(host), automationBinary);
    process.kill(host, 'SIGTERM');
    await first.close({ keepHome: true });

    const second = await openHostSession({ home });
    try {
      assert.equal(await second.client.executeScript(`return localStorage.getItem('solvane:pilotTenant')`, []), 'planta-sur');
    } finally {
      await second.close({ keepHome: true });
    }
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});
