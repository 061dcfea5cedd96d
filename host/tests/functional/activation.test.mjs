import assert from 'node:assert/strict';
import { readdir, readFile, rm, stat } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';

import { demo, startStandin } from '../../../web/e2e/support/standin.mjs';
import { hostBinary, openHostSession } from './support/hostSession.mjs';

// The stand-in is built beside the host (build/standin next to build/host).
const standinBinary =
  process.env.SOLVANE_STANDIN_BIN ?? join(dirname(hostBinary), '..', 'standin', 'solvane-standin');

let standin;
before(async () => {
  standin = await startStandin(standinBinary);
});
after(() => standin?.stop());

const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

async function element(client, selector) {
  const found = await client.findElement('css selector', selector);
  const id = found[elementKey];
  if (!id) throw new Error(`no element for ${selector}`);
  return id;
}

async function type(client, selector, text) {
  const id = await element(client, selector);
  await client.elementClear(id);
  await client.elementSendKeys(id, text);
}

async function click(client, selector) {
  await client.elementClick(await element(client, selector));
}

/** Polls a page expression until it yields `expected`; fails with the last value. */
async function until(client, expression, expected, timeoutMs = 10_000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    last = await client.executeScript(`return ${expression}`, []);
    if (JSON.stringify(last) === JSON.stringify(expected)) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual(last, expected, expression);
}

const text = (selector) => `document.querySelector(${JSON.stringify(selector)})?.textContent?.trim() ?? null`;
const tokenPill = '.activation-auth-card .mockup-card-header .state-pill';
const messageLine = '.activation-auth-card .activation-action-row > p';
const stripPill = '.welcome-activation-surface .source-health-strip .state-pill';

/** Every file under `folder`, recursively. */
async function filesUnder(folder) {
  const entries = await readdir(folder, { withFileTypes: true, recursive: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath, entry.name));
}

test('sign-in against the stand-in lasts one run; the pilot tenant and local projects outlive it; no secret on disk', async () => {
  const first = await openHostSession();
  const home = first.home;
  let token;
  try {
    const { client } = first;
    await until(client, text(tokenPill), 'Token pendiente');
    await type(client, 'input[placeholder="http://127.0.0.1:4177"]', standin.url);
    await type(client, 'input[placeholder="https://tu-proyecto.supabase.co"]', standin.url);
    await type(client, 'input[placeholder="anon / publishable"]', demo.anonKey);
    await type(client, 'input[placeholder="owner@empresa-demo.mx"]', demo.ownerEmail);
    await type(client, 'input[placeholder="Password"]', demo.ownerPassword);
    await click(client, '.activation-auth-card button[type="submit"]');
    await until(client, text(messageLine), `${demo.ownerEmail} conectado`);
    await until(client, text(stripPill), 'LIVE · LIVE');
    await until(client, text(tokenPill), 'Token local');
    token = await client.executeScript(`return sessionStorage.getItem('solvane:authToken')`, []);
    assert.ok(token, 'the access token is in session storage');

    await type(client, 'input[aria-label="Nuevo proyecto"]', 'Planta Norte');
    await click(client, 'button[aria-label="Agregar proyecto"]');
    await until(client, `document.querySelector('.app-frame').dataset.pilotTenant`, 'local-planta-norte');
    await first.close({ keepHome: true });

    // Nothing secret in the profile: neither the token nor the password, in any file.
    for (const file of await filesUnder(home)) {
      if ((await stat(file)).size > 64 * 1024 * 1024) continue;
      const bytes = await readFile(file);
      for (const secret of [token, demo.ownerPassword]) {
        assert.equal(bytes.indexOf(secret), -1, `${file} holds a secret`);
        assert.equal(bytes.indexOf(Buffer.from(secret, 'utf16le')), -1, `${file} holds a secret (UTF-16)`);
      }
    }

    const second = await openHostSession({ home });
    try {
      const { client: again } = second;
      await until(again, text(tokenPill), 'Token pendiente');
      const state = await again.executeScript(
        `return {
           session: Object.keys(sessionStorage).filter((key) => key.startsWith('solvane:')),
           pilot: localStorage.getItem('solvane:pilotTenant'),
           projects: JSON.parse(localStorage.getItem('solvane:customPilotTenants') || '[]').map((p) => p.name),
           control: document.querySelector('select[aria-label="Tenant piloto"]').value,
           strip: document.querySelector(${JSON.stringify(stripPill)}).textContent,
         }`,
        [],
      );
      assert.deepEqual(state, {
        session: [],
        pilot: 'local-planta-norte',
        projects: ['Planta Norte'],
        control: 'local-planta-norte',
        strip: 'FIXTURE · NO LIVE',
      });
    } finally {
      await second.close({ keepHome: true });
    }
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});
