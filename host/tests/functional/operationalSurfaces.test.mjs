import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { openHostSession } from './support/hostSession.mjs';

// Reads what the content area shows: the surface root and its first heading.
const readSurface = `
  const root = document.querySelector(arguments[0]);
  const heading = root && root.querySelector(arguments[1]);
  return { fragment: location.hash, heading: heading ? heading.textContent : null };`;

async function eventuallyShows(client, rootSelector, headingSelector) {
  const deadline = Date.now() + 10_000;
  let seen;
  do {
    seen = await client.executeScript(readSurface, [rootSelector, headingSelector]);
    if (seen.heading !== null) return seen;
    await new Promise((resolve) => setTimeout(resolve, 100));
  } while (Date.now() < deadline);
  return seen;
}

describe('surfaces opened from the rail in the real window', () => {
  let session;
  before(async () => {
    session = await openHostSession();
  });
  after(async () => {
    await session?.close();
  });

  const surfaces = [
    {
      rail: 'Field Core',
      root: 'section.field-core-surface',
      heading: '.module-bar h1',
      expected: { fragment: '#field-core', heading: 'Field Core' },
    },
    {
      rail: 'Workspace',
      root: 'section.workspace-orlind-surface',
      heading: '.source-control-card h2',
      expected: { fragment: '#workspace', heading: 'Plan general' },
    },
    {
      rail: 'Escenarios',
      root: 'section.scenarios-surface',
      heading: '.module-bar h1',
      expected: { fragment: '#escenarios', heading: 'Escenarios' },
    },
  ];

  for (const { rail, root, heading, expected } of surfaces) {
    test(`"${rail}" opens its surface with its heading`, async () => {
      const { client } = session;
      const button = await client.findElement('css selector', `.nav-list button[aria-label="${rail}"]`);
      await client.elementClick(button['element-6066-11e4-a52e-4f735466cecf']);
      assert.deepEqual(await eventuallyShows(client, root, heading), expected);
      // Let the web view paint the new surface before the window is captured.
      await client.executeAsyncScript(
        'const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 200)));',
        [],
      );
      await session.screenshot(`surface-${expected.fragment.slice(1)}`);
    });
  }
});
