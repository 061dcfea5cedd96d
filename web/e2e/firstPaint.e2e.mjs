// The frame in the built document: what it shows before any script runs, and that taking it over
// at start ends in exactly the page a render from scratch gives, with no hydration complaint.
/* global document, requestAnimationFrame */
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { baseUrl, launchBrowser } from './support/browser.mjs';

let browser;
const contexts = [];

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(async () => {
  while (contexts.length > 0) await contexts.pop().close();
});

const storedUpdate = {
  currentVersion: '0.1.3',
  installState: 'available',
  lastCheckedAt: '2026-06-09T18:00:00.000Z',
  latestVersion: '0.2.0',
  message: 'Nueva version 0.2.0 disponible.',
};
const storedLlm = { baseUrl: '', hasApiKey: true, model: 'm', provider: 'openai', updatedAt: null };

async function newContext({ stored = {}, scripts = true } = {}) {
  const context = await browser.newContext({
    viewport: { width: 1440, height: 940 },
    javaScriptEnabled: scripts,
  });
  contexts.push(context);
  await context.addInitScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
  return context;
}

/**
 * React's generated ids (`useId`) are spelled differently after hydration and after a render from
 * scratch; both tie the same elements together. Numbers them in order of appearance so the two
 * markups compare on what they draw and link.
 */
function comparableMarkup(markup) {
  const seen = new Map();
  return markup.replace(/:[Rr][0-9A-Za-z]*:/g, (id) => {
    if (!seen.has(id)) seen.set(id, `:id${seen.size}:`);
    return seen.get(id);
  });
}

/**
 * Opens the built page at `fragment` and returns the root's markup once the shell has settled,
 * with every console message. `fromScratch` serves the document with an empty root, as a page
 * without the prerendered frame.
 */
async function settledRoot(fragment, stored, { fromScratch = false } = {}) {
  const context = await newContext({ stored });
  const page = await context.newPage();
  const messages = [];
  page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => messages.push(`pageerror: ${error.message}`));
  let servedFromScratch = false;
  if (fromScratch) {
    await page.route(
      (url) => url.pathname === '/' || url.pathname === '/index.html',
      async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(
          /<div id="root">[\s\S]*<\/div>(\s*<link[^>]*>)?\s*<\/body>/,
          (_, link) => `<div id="root"></div>${link ?? ''}</body>`,
        );
        servedFromScratch = body.includes('<div id="root"></div>');
        await route.fulfill({ response, body });
      },
    );
  }
  await page.goto(`${baseUrl()}/#${fragment}`);
  assert.equal(servedFromScratch, fromScratch);
  await page.locator('.nav-list button.active').waitFor();
  await page.locator('.alert-trigger span').waitFor();
  await page.locator('.canvas-wrap .module-bar').waitFor();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
  // Attributes in one order: hydration keeps the document's order and appends what it adds.
  const markup = await page.evaluate(() => {
    const copy = document.getElementById('root').cloneNode(true);
    for (const element of copy.querySelectorAll('*')) {
      const attributes = [...element.attributes].map(({ name, value }) => [name, value]).sort();
      for (const [name] of attributes) element.removeAttribute(name);
      for (const [name, value] of attributes) element.setAttribute(name, value);
    }
    return copy.innerHTML;
  });
  const pageSheetMedia = await page.evaluate(
    () => document.body.querySelector('link[rel="stylesheet"]')?.media,
  );
  return { markup: comparableMarkup(markup), messages, pageSheetMedia };
}

describe('the prerendered frame before any script runs', () => {
  it('draws the frame and leaves out everything only the running page knows', async () => {
    const context = await newContext({
      stored: { 'solvane:pilotTenant': 'tesmaro', 'solvane:updateRuntime': JSON.stringify(storedUpdate) },
      scripts: false,
    });
    const page = await context.newPage();
    await page.goto(`${baseUrl()}/#bitacora`);
    const shown = await page.evaluate(() => ({
      rail: document.querySelectorAll('.sidebar .nav-list button').length,
      topbar: Boolean(document.querySelector('.topbar .brand-lockup')),
      stop: document.querySelector('.stop-button')?.textContent,
      activeRail: document.querySelectorAll('.nav-list .active').length,
      tenantAttribute: document.querySelector('.app-frame')?.getAttribute('data-pilot-tenant'),
      tenantControl: Boolean(document.querySelector('.tenant-control')),
      pilotTitle: document.querySelector('.side-status-title')?.textContent,
      updateCard: Boolean(document.querySelector('.update-card')),
      content: document.querySelector('main.canvas-wrap')?.childElementCount,
      inlineStyles: document.querySelectorAll('head style').length,
      // The whole stylesheet waits for the page's script: the first paint never waits for it.
      pageSheetMedia: document.body.querySelector('link[rel="stylesheet"]')?.media,
      // The frame is laid out by the inlined rules alone: the rail sits in its 286 px column.
      railWidth: Math.round(document.querySelector('.sidebar')?.getBoundingClientRect().width ?? 0),
    }));
    assert.deepEqual(shown, {
      rail: 9,
      topbar: true,
      stop: 'PARAR',
      activeRail: 0,
      tenantAttribute: '',
      tenantControl: false,
      pilotTitle: 'Piloto · ',
      updateCard: false,
      content: 0,
      inlineStyles: 1,
      pageSheetMedia: 'print',
      railWidth: 286,
    });
  });
});

describe('taking the frame over at start', () => {
  const cases = [
    { name: 'Welcome, nothing stored', fragment: 'welcome', stored: {} },
    { name: 'Bitácora', fragment: 'bitacora', stored: {} },
    { name: 'an unknown fragment', fragment: 'zzz', stored: {} },
    { name: 'a stored pilot tenant', fragment: 'welcome', stored: { 'solvane:pilotTenant': 'tesmaro' } },
    {
      name: 'a stored update state and LLM key',
      fragment: 'gestor',
      stored: {
        'solvane:updateRuntime': JSON.stringify(storedUpdate),
        'solvane:llmRuntime': JSON.stringify(storedLlm),
      },
    },
  ];
  for (const { name, fragment, stored } of cases) {
    it(`${name}: ends as a render from scratch, without hydration errors`, async () => {
      const hydrated = await settledRoot(fragment, stored);
      const scratch = await settledRoot(fragment, stored, { fromScratch: true });
      const complaints = hydrated.messages.filter((text) => /^(error|warning|pageerror)/.test(text));
      assert.deepEqual(complaints, []);
      assert.ok(hydrated.markup.includes('class="module-bar'), 'the surface is drawn');
      assert.deepEqual(
        [hydrated.pageSheetMedia, scratch.pageSheetMedia],
        ['all', 'all'],
        'the whole stylesheet is on',
      );
      assert.equal(hydrated.markup, scratch.markup);
    });
  }
});
