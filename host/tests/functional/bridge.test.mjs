import assert from 'node:assert/strict';
import { readdir, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { openHostSession } from './support/hostSession.mjs';
import { invokeInPage, postRawMessage } from './support/pageCalls.mjs';

const SECRET = 'sk-functional-test-secret-7f3a9c';

async function filesBelow(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true }).catch(() => []);
  return entries.filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

describe('the command bridge in the real window', () => {
  let session;
  let foreign;
  let foreignUrl;

  before(async () => {
    // A page of another origin, reachable by navigation and inside a frame.
    foreign = createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html' });
      response.end('<!doctype html><title>foreign</title><p>foreign page</p>');
    });
    await new Promise((resolve) => foreign.listen(0, '127.0.0.1', resolve));
    foreignUrl = `http://127.0.0.1:${foreign.address().port}/`;
    session = await openHostSession();
  });

  after(async () => {
    await session?.close();
    await new Promise((resolve) => foreign?.close(resolve));
  });

  test('refusals read exactly as specified, each call settling on its own', async () => {
    const outcomes = await invokeInPage(session.client, [
      ['plugin:process|exit', { code: 0 }],
      ['Solvane_get_session_secret', { key: 'llmApiKey' }],
      ['solvane_get_session_secret', { key: 'llmApiKey' }],
      ['solvane_get_session_secret', { key: ' llmApiKey' }],
      ['solvane_set_session_secret', { key: 'unknown' }],
      ['plugin:opener|open_url', { url: 'file:///etc/passwd' }],
      ['plugin:app|name', {}],
      ['plugin:window|title', {}],
    ]);
    assert.deepEqual(outcomes, [
      { error: 'Command plugin:process|exit not allowed by ACL' },
      { error: 'Command Solvane_get_session_secret not found' },
      { error: 'session_secret_secure_store_unsupported' },
      { error: 'session_secret_key_not_allowed' },
      { error: 'invalid args `value` for command `solvane_set_session_secret`: missing required key value' },
      { error: 'Not allowed to open url file:///etc/passwd' },
      { value: 'Solvane Desktop Shell P0' },
      { value: 'Solvane' },
    ]);
  });

  test('a hostile argument or command name is carried as data and never runs', async () => {
    const hostile = `'); window.__pwned = 1; ('</script><script>window.__pwned = 2</script>`;
    const outcomes = await invokeInPage(session.client, [
      [hostile, { key: hostile }],
      ['solvane_get_session_secret', { key: hostile }],
    ]);
    assert.deepEqual(outcomes, [
      { error: `Command ${hostile} not found` },
      { error: 'session_secret_key_not_allowed' },
    ]);
    assert.equal(await session.client.executeScript('return window.__pwned === undefined', []), true);
  });

  test('a forged message without the bridge token is refused', async () => {
    const answer = await postRawMessage(
      session.client,
      JSON.stringify({ cmd: 'plugin:window|title', args: {}, token: 'guess' }),
    );
    assert.deepEqual(answer, {
      reply: { ok: false, error: 'Command plugin:window|title not allowed by ACL' },
    });
  });

  test('a secret offered to the host is never written to the profile or printed', async () => {
    const outcomes = await invokeInPage(session.client, [
      ['solvane_set_session_secret', { key: 'llmApiKey', value: SECRET }],
      ['solvane_set_session_secret', { key: SECRET, value: SECRET }],
    ]);
    assert.deepEqual(outcomes, [
      { error: 'session_secret_secure_store_unsupported' },
      { error: 'session_secret_key_not_allowed' },
    ]);
    assert.ok(!session.driverOutput().includes(SECRET));
  });

  test('the opener takes over only new-window clicks on web, mail and phone links', async () => {
    // mailto: stands in for every external scheme: with no mail program the host's attempt
    // fails quietly, and no browser is started by the test.
    const cancelled = await session.client.executeScript(
      `const cases = [
         { href: 'mailto:owner@solvane.example', target: '_blank' },
         { href: 'mailto:owner@solvane.example', ctrlKey: true },
         { href: 'mailto:owner@solvane.example', shiftKey: true },
         { href: 'mailto:owner@solvane.example', target: '_blank', altKey: true },
         { href: 'mailto:owner@solvane.example', target: '_blank', metaKey: true },
         { href: 'mailto:owner@solvane.example', target: '_blank', button: 1 },
         { href: 'mailto:owner@solvane.example' },
         { href: '#welcome', target: '_blank' },
         { href: 'file:///etc/hosts', target: '_blank' },
       ];
       let seen = null;
       const observe = (event) => { seen = event.defaultPrevented; event.preventDefault(); };
       window.addEventListener('click', observe);
       const results = cases.map(({ href, target, ...init }) => {
         const anchor = document.createElement('a');
         anchor.href = href;
         if (target) anchor.target = target;
         const label = document.createElement('span');
         anchor.appendChild(label);
         document.body.appendChild(anchor);
         seen = null;
         label.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, ...init }));
         anchor.remove();
         return seen;
       });
       window.removeEventListener('click', observe);
       return results;`,
      [],
    );
    assert.deepEqual(cancelled, [true, true, true, false, false, false, false, false, false]);
  });

  test('a frame of another origin inside the program page gets no bridge', async () => {
    const { client } = session;
    await client.executeAsyncScript(
      `const [url, done] = [arguments[0], arguments[arguments.length - 1]];
       const frame = document.createElement('iframe');
       frame.id = 'foreign-frame';
       frame.src = url;
       frame.onload = () => done(true);
       document.body.appendChild(frame);`,
      [foreignUrl],
    );
    const frame = await client.findElement('css selector', '#foreign-frame');
    await client.switchToFrame(frame);
    try {
      assert.equal(await client.executeScript('return typeof window.__SOLVANE_BRIDGE__', []), 'undefined');
      const answer = await postRawMessage(
        client,
        JSON.stringify({ cmd: 'solvane_get_session_secret', args: { key: 'llmApiKey' }, token: '' }),
      );
      if (!answer.noHandler) {
        assert.deepEqual(answer.reply, {
          ok: false,
          error: 'Command solvane_get_session_secret not allowed by ACL',
        });
      }
    } finally {
      await client.switchToParentFrame();
    }
  });

  test('a page of another origin reached by navigation gets every call refused', async () => {
    const { client } = session;
    await client.navigateTo(foreignUrl);
    assert.equal(await client.executeScript('return typeof window.__SOLVANE_BRIDGE__', []), 'undefined');
    for (const cmd of ['solvane_get_session_secret', 'plugin:window|title', 'plugin:process|restart']) {
      const answer = await postRawMessage(client, JSON.stringify({ cmd, args: { key: 'llmApiKey' }, token: '' }));
      assert.deepEqual(answer, { reply: { ok: false, error: `Command ${cmd} not allowed by ACL` } });
    }
  });

  test('no file of the web-view profile holds the secret after the run', async () => {
    await session.close({ keepHome: true });
    const files = await filesBelow(session.home);
    try {
      for (const file of files) {
        const content = await readFile(file).catch(() => Buffer.alloc(0));
        assert.ok(!content.includes(SECRET), `${file} contains the secret`);
      }
    } finally {
      await rm(session.home, { recursive: true, force: true });
      session = undefined;
    }
  });
});
