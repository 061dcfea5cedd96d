import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after, before, describe, test } from 'node:test';

import { openHostSession } from './support/hostSession.mjs';

// Lets a refused navigation have every chance to happen before the test looks.
const settle = (client) => client.executeAsyncScript('setTimeout(arguments[arguments.length - 1], 1000)', []);

describe('where the main view may go and what the asset scheme serves', () => {
  let session;
  let foreign;
  let foreignUrl;
  const requests = [];

  before(async () => {
    // A page of another origin; every request it gets is noted.
    foreign = createServer((request, response) => {
      requests.push(request.url);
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

  test('the main view stays on the program page: navigations elsewhere are refused before any request', async () => {
    const { client } = session;
    for (const target of [`${foreignUrl}page`, 'about:blank', 'app://evil/index.html', 'app://localhost:8080/']) {
      await client.executeScript('location.href = arguments[0]', [target]);
      await settle(client);
      const where = await client.executeScript(
        'return { origin: location.origin, bridge: typeof window.__SOLVANE_BRIDGE__ }',
        [],
      );
      assert.deepEqual(where, { origin: 'app://localhost', bridge: 'object' }, target);
    }
    // Frames and new windows of another origin are refused too.
    await client.executeScript(
      `const frame = document.createElement('iframe');
       frame.src = arguments[0] + 'frame';
       document.body.appendChild(frame);
       return window.open(arguments[0] + 'window') === null;`,
      [foreignUrl],
    );
    await settle(client);
    assert.deepEqual(requests, []);
  });

  test('the asset scheme serves only its own host', async () => {
    const { client } = session;
    // A stylesheet loads across origins without CORS, so its load or error tells what the
    // scheme answered for each host.
    const outcomes = await client.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const sheet = document.querySelector('link[rel="stylesheet"]');
       const path = new URL(sheet.href).pathname;
       const hosts = ['app://localhost', 'app://evil', 'app://localhost.evil', 'app://localhost:8080', 'app://LOCALHOST'];
       Promise.all(hosts.map((host) => new Promise((resolve) => {
         const link = document.createElement('link');
         link.rel = 'stylesheet';
         link.href = host + path + '?probe';
         link.onload = () => resolve([host, 'served']);
         link.onerror = () => resolve([host, 'refused']);
         document.head.appendChild(link);
       }))).then(done);`,
      [],
    );
    assert.deepEqual(outcomes, [
      ['app://localhost', 'served'],
      ['app://evil', 'refused'],
      ['app://localhost.evil', 'refused'],
      ['app://localhost:8080', 'refused'],
      ['app://LOCALHOST', 'refused'],
    ]);
  });
});
