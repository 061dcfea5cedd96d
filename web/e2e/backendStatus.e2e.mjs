import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { demo, resetSwitches, setSwitches, standinUrl } from './support/standin.mjs';
import { WelcomePage } from './pages/welcomePage.mjs';

let browser;
let welcome;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => welcome?.close());
beforeEach(() => resetSwitches());

const orlind = { key: 'orlind', id: 'e7d20000-0000-4000-8000-000000000001' };
const tesmaro = { key: 'tesmaro', id: '7e5a0000-0000-4000-8000-000000000002' };

/** Opens Welcome and signs the demo owner in against the stand-in; `Tenant` '' stores no tenant. */
async function signedIn(tenant = '', { live = true } = {}) {
  const page = await WelcomePage.open(browser);
  await page.fill({
    Backend: standinUrl(),
    'Auth URL': standinUrl(),
    'Public key': demo.anonKey,
    Email: demo.ownerEmail,
    Password: demo.ownerPassword,
    Tenant: tenant,
  });
  await page.signInButton.click();
  await eventually(() => page.messageText(), `${demo.ownerEmail} conectado`);
  if (live) await eventually(async () => (await page.stripState()).pill, 'LIVE · LIVE');
  return page;
}

/** The x-tenant-id of every backend request the page sends from now on, by path. */
function recordTenantHeaders(page) {
  const seen = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (!request.url().startsWith(standinUrl()) || request.method() === 'OPTIONS') return;
    if (url.pathname.startsWith('/v1/')) seen.push([url.pathname, request.headers()['x-tenant-id'] ?? null]);
  });
  return seen;
}

describe('activation strip from the stand-in answers ("Continuar" reads again)', () => {
  for (const [name, switches, expected] of [
    [
      'a stale record shows snapshot',
      { health: 'stale' },
      { pill: 'SNAPSHOT · NO LIVE', tone: 'amber', source: 'STALE', state: 'ready', trust: 'low' },
    ],
    [
      'no record shows the requested snapshot',
      { health: 'none' },
      { pill: 'SNAPSHOT · NO LIVE', tone: 'cyan', source: 'SNAPSHOT', state: 'ready', trust: 'medium' },
    ],
    [
      'value null reads as empty',
      { backend: 'empty' },
      { pill: 'LIVE · LIVE', tone: 'green', source: 'LIVE', state: 'empty', trust: 'high' },
    ],
    [
      'a 403 with a text error names it',
      { backend: 'forbidden' },
      {
        detail: 'standin_forced_403',
        tone: 'red',
        source: 'ERROR',
        state: 'error',
        backend: 'endpoint mapped',
        trust: 'none',
      },
    ],
    [
      'a 500 with an HTML body is http_500',
      { backend: 'http_500_html' },
      { detail: 'http_500', source: 'ERROR', state: 'error' },
    ],
    [
      'a cut connection is not connected',
      { backend: 'drop' },
      {
        pill: 'FIXTURE · NO LIVE',
        tone: 'red',
        source: 'ERROR',
        state: 'error',
        backend: 'not connected',
        trust: 'none',
      },
    ],
  ]) {
    it(name, async () => {
      welcome = await signedIn(orlind.id);
      await setSwitches(switches);
      await welcome.continueButton.click();
      await eventually(async () => {
        const strip = await welcome.stripState();
        return Object.fromEntries(Object.keys(expected).map((key) => [key, strip[key]]));
      }, expected);
      if (switches.backend && switches.backend !== 'empty') {
        // A failed read never leaves the surface without data: the built-in answer shows.
        assert.equal((await welcome.statusCardState()).status, 'in_progress');
      }
    });
  }
});

describe('tenant headers and the tenant summary', () => {
  it('requests carry the pilot tenant unless sign-in stored one', async () => {
    welcome = await signedIn('');
    const seen = recordTenantHeaders(welcome.page);
    await welcome.page.getByRole('combobox', { name: 'Tenant piloto' }).selectOption(tesmaro.key);
    await eventually(() => seen.some(([path]) => path === '/v1/session'), true);
    await welcome.continueButton.click();
    await eventually(() => seen.some(([path]) => path === '/v1/activation/session'), true);
    assert.ok(
      seen.every(([, tenant]) => tenant === tesmaro.id),
      JSON.stringify(seen),
    );

    await welcome.close();
    welcome = await signedIn(orlind.id);
    const later = recordTenantHeaders(welcome.page);
    await welcome.page.getByRole('combobox', { name: 'Tenant piloto' }).selectOption(tesmaro.key);
    await eventually(() => later.length > 0, true);
    assert.deepEqual(later[0], ['/v1/session', orlind.id]);
  });

  it('switching tenant shows its detail, then its summary; a late answer for another tenant is dropped', async () => {
    welcome = await signedIn('');
    const control = welcome.page.getByRole('combobox', { name: 'Tenant piloto' });
    const pilotRow = welcome.statusBlock.locator('.pilot-status-row');
    const orlindSummary = 'Sesion snapshot: owner + supervisor; 4 families; 12 puntos.';
    const tesmaroSummary = 'Sin membresia real para este actor; falta crear persona y membresia.';
    const detail = 'Tenant real de prueba controlada; listo para conectar owner, roles y puntos operativos.';

    await control.selectOption(tesmaro.key);
    await eventually(() => pilotRow.textContent(), tesmaroSummary);

    await setSwitches({ backend: 'slow', slow_ms: 1200 });
    await control.selectOption(orlind.key);
    await control.selectOption(tesmaro.key);
    assert.equal(await pilotRow.textContent(), detail);
    await control.selectOption(orlind.key);
    // Watch the row until Orlind's answer is in (the stand-in may answer the slow calls one after
    // another): Tesmaro's summary must never show under Orlind.
    const shown = new Set();
    const until = Date.now() + 8000;
    while (Date.now() < until && !shown.has(orlindSummary)) {
      shown.add(await pilotRow.textContent());
      await welcome.page.waitForTimeout(50);
    }
    assert.ok(!shown.has(tesmaroSummary), [...shown].join(' | '));
    assert.equal(await pilotRow.textContent(), orlindSummary);
    assert.equal(await welcome.frameAttribute('data-pilot-tenant'), orlind.key);
  });
});
