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

const orlindTenant = 'e7d20000-0000-4000-8000-000000000001';
const defaultMessage =
  'Puedes entrar con owner real o continuar en modo local controlado para probar la app.';
let unique = 0;
/** A fresh e-mail for each sign-up, so runs never collide in the stand-in's user list. */
const freshEmail = () => `owner-${process.pid}-${Date.now()}-${(unique += 1)}@solvane.demo`;

/** The connection fields pointing at the stand-in. */
const connection = () => ({ Backend: standinUrl(), 'Auth URL': standinUrl(), 'Public key': demo.anonKey });

/** Requests the page sends to the stand-in, by "METHOD path". */
function recordStandinRequests(page) {
  const seen = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(standinUrl()) || request.method() === 'OPTIONS') return;
    seen.push(`${request.method()} ${new URL(request.url()).pathname}`);
  });
  return seen;
}

describe('Welcome without a backend', () => {
  it('opens on the built-in activation with a disconnected strip and the default form', async () => {
    welcome = await WelcomePage.open(browser);
    assert.deepEqual(await welcome.stripState(), {
      pill: 'FIXTURE · NO LIVE',
      tone: 'red',
      detail: 'backend_url_not_configured',
      source: 'DISCONNECTED',
      state: 'pending',
      backend: 'not connected',
      trust: 'none',
    });
    const form = await welcome.formValues();
    assert.equal(form.Puesto, 'Director General');
    assert.equal(form.Tenant, orlindTenant);
    assert.deepEqual(await welcome.pill(), { text: 'Token pendiente', tone: 'amber' });
    assert.equal(await welcome.messageText(), defaultMessage);
    assert.deepEqual(await welcome.statusCardState(), {
      status: 'in_progress',
      summary: 'Welcome activo: el owner debe alimentar empresa, puestos, permisos, fuentes y Field Core.',
      pills: ['Memoria pendiente', 'Auth pendiente'],
    });
    assert.deepEqual(await welcome.rows(welcome.recommendations), [
      [
        'Crear perfiles de permiso propios del tenant',
        'Solvane abre espacios configurables; no impone organigrama predeterminado.',
        'Human Gate',
      ],
    ]);
    const references = await welcome.rows(welcome.references);
    assert.equal(references.length, 3);
    assert.deepEqual(
      references.map((row) => row[2]),
      ['pending', 'pending', 'skipped'],
    );
    assert.deepEqual(await welcome.stages(), [
      ['Owner', 'listo', 'done'],
      ['Empresa', 'actual', 'active'],
      ...['Billing', 'LLM', 'Contexto', 'Roles', 'Field Core', 'Metas', 'Kickoff'].map((label) => [
        label,
        'pendiente',
        '',
      ]),
    ]);
  });

  it('"Hablar con Solvane" opens the Command Center; "Llaves" opens Gestor', async () => {
    welcome = await WelcomePage.open(browser);
    await welcome.surface.getByRole('button', { name: 'Hablar con Solvane' }).click();
    await eventually(() => welcome.fragment(), '#chat-principal');
    assert.deepEqual(await welcome.activeNavLabels(), ['Chat Principal']);
    await welcome.navButton('Welcome').click();
    await welcome.surface.getByRole('button', { name: 'Llaves' }).click();
    await eventually(() => welcome.fragment(), '#gestor');
  });

  it('the tenant field follows the pilot tenant while empty and keeps a typed one', async () => {
    welcome = await WelcomePage.open(browser);
    const tenantControl = welcome.page.getByRole('combobox', { name: 'Tenant piloto' });
    // The restore that runs at opening fills an empty tenant field once; clear it after that.
    await welcome.page.waitForTimeout(250);
    await welcome.fill({ Tenant: '' });
    await welcome.page.waitForTimeout(250);
    assert.equal(await welcome.field('Tenant').inputValue(), '');
    await tenantControl.selectOption('tesmaro');
    await eventually(() => welcome.field('Tenant').inputValue(), '7e5a0000-0000-4000-8000-000000000002');
    await welcome.fill({ Tenant: 'typed-tenant' });
    await tenantControl.selectOption('orlind');
    await eventually(() => welcome.field('Tenant').getAttribute('placeholder'), orlindTenant);
    assert.equal(await welcome.field('Tenant').inputValue(), 'typed-tenant');
  });
});

describe('Welcome against the stand-in', () => {
  beforeEach(() => resetSwitches());

  it('sign-in without a password fails with password_required and sends nothing', async () => {
    welcome = await WelcomePage.open(browser);
    const sent = recordStandinRequests(welcome.page);
    await welcome.fill({ ...connection(), Email: demo.ownerEmail });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), 'password_required');
    assert.deepEqual(sent, []);
    assert.deepEqual(await welcome.sessionValues(), {});
  });

  it('signs in (company blank: no claim), stores the address without its slash, and reads LIVE · LIVE', async () => {
    welcome = await WelcomePage.open(browser);
    const sent = recordStandinRequests(welcome.page);
    await welcome.fill({
      ...connection(),
      Backend: `${standinUrl()}/`,
      Email: demo.ownerEmail,
      Password: demo.ownerPassword,
    });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), `${demo.ownerEmail} conectado`);
    await eventually(async () => (await welcome.stripState()).pill, 'LIVE · LIVE');
    assert.deepEqual(await welcome.stripState(), {
      pill: 'LIVE · LIVE',
      tone: 'green',
      detail: 'live',
      source: 'LIVE',
      state: 'ready',
      backend: 'endpoint mapped',
      trust: 'high',
    });
    assert.deepEqual(await welcome.pill(), { text: 'Token local', tone: 'green' });
    assert.equal(await welcome.field('Password').inputValue(), '');
    const stored = await welcome.sessionValues();
    assert.equal(stored['solvane:backendUrl'], standinUrl());
    assert.equal(stored['solvane:authEmail'], demo.ownerEmail);
    assert.ok(stored['solvane:authToken']);
    assert.equal((await welcome.statusCardState()).pills[1], 'Auth real');
    assert.ok(!sent.includes('POST /v1/activation/owner:claim'));
    assert.ok(sent.every((request) => !request.includes('//')));
  });

  for (const [name, switches, credentials, message] of [
    [
      'a wrong password (error wins over error_description)',
      {},
      { Password: 'not-the-password' },
      'supabase_password_login_failed:invalid_grant',
    ],
    [
      'a 400 with only error_description',
      { auth: 'bad_request' },
      {},
      'supabase_password_login_failed:standin_forced_400',
    ],
    ['a 500 with an empty body', { auth: 'http_500_empty' }, {}, 'supabase_password_login_failed:status_500'],
  ]) {
    it(`a refused sign-in shows its code: ${name}`, async () => {
      await setSwitches(switches);
      welcome = await WelcomePage.open(browser);
      await welcome.fill({
        ...connection(),
        Email: demo.ownerEmail,
        Password: demo.ownerPassword,
        ...credentials,
      });
      await welcome.signInButton.click();
      await eventually(() => welcome.messageText(), message);
      assert.deepEqual(await welcome.sessionValues(), {});
      assert.notEqual(await welcome.field('Password').inputValue(), '');
    });
  }

  it('signs in and claims a new tenant, then links it on a second claim', async () => {
    const company = `Acme ${process.pid} ${Date.now()}`;
    welcome = await WelcomePage.open(browser);
    await welcome.fill({
      ...connection(),
      Email: demo.ownerEmail,
      Password: demo.ownerPassword,
      Owner: 'Ana Owner',
      Empresa: company,
    });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), `${demo.ownerEmail} conectado · tenant creado`);
    const claimed = (await welcome.sessionValues())['solvane:tenantId'];
    assert.ok(claimed && claimed !== orlindTenant, `claimed tenant ${claimed}`);
    await welcome.fill({ Password: demo.ownerPassword });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), `${demo.ownerEmail} conectado · tenant vinculado`);
    assert.equal((await welcome.sessionValues())['solvane:tenantId'], claimed);
  });

  it('a claim answered with an invited membership fails and stores no tenant; the sign-in stays', async () => {
    await setSwitches({ claim: 'invited' });
    welcome = await WelcomePage.open(browser);
    await welcome.fill({
      ...connection(),
      Email: demo.ownerEmail,
      Password: demo.ownerPassword,
      Owner: 'Ana',
      Empresa: 'Invitada SA',
      Tenant: '',
    });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), 'solvane_owner_claim_invalid_response');
    const stored = await welcome.sessionValues();
    assert.equal(stored['solvane:tenantId'], undefined);
    assert.ok(stored['solvane:authToken']);
    assert.deepEqual(await welcome.pill(), { text: 'Token local', tone: 'green' });
  });

  it('sign-up without a session asks for confirmation, removes the token and reads no session', async () => {
    await setSwitches({ signup: 'confirm' });
    welcome = await WelcomePage.open(browser);
    await welcome.page.evaluate(() => sessionStorage.setItem('solvane:authToken', 'earlier-token'));
    const sent = recordStandinRequests(welcome.page);
    const email = freshEmail();
    await welcome.fill({
      ...connection(),
      Email: email,
      Password: 'new-owner-pass',
      Owner: 'Ana',
      Empresa: 'Nueva SA',
    });
    await welcome.signUpButton.click();
    await eventually(() => welcome.messageText(), `${email} creado; confirma email`);
    assert.deepEqual(sent, ['POST /auth/v1/signup']);
    assert.equal((await welcome.sessionValues())['solvane:authToken'], undefined);
    assert.deepEqual(await welcome.pill(), { text: 'Token pendiente', tone: 'amber' });
  });

  it('sign-up with a session and the company blank fails with company_name_required; the credentials stay', async () => {
    welcome = await WelcomePage.open(browser);
    const email = freshEmail();
    await welcome.fill({ ...connection(), Email: email, Password: 'new-owner-pass', Owner: 'Ana' });
    await welcome.signUpButton.click();
    await eventually(() => welcome.messageText(), 'company_name_required');
    const stored = await welcome.sessionValues();
    assert.equal(stored['solvane:authEmail'], email);
    assert.ok(stored['solvane:authToken']);
    assert.deepEqual(await welcome.pill(), { text: 'Token local', tone: 'green' });
  });

  it('sign-up with a session and both names claims the tenant', async () => {
    welcome = await WelcomePage.open(browser);
    const email = freshEmail();
    await welcome.fill({
      ...connection(),
      Email: email,
      Password: 'new-owner-pass',
      Owner: 'Ana',
      Empresa: `Alta ${Date.now()}`,
    });
    await welcome.signUpButton.click();
    await eventually(() => welcome.messageText(), `${email} creado · tenant creado`);
    await eventually(async () => (await welcome.stripState()).pill, 'LIVE · LIVE');
  });

  it('"Limpiar" while signed in turns the pill amber and keeps the backend address', async () => {
    welcome = await WelcomePage.open(browser);
    await welcome.fill({ ...connection(), Email: demo.ownerEmail, Password: demo.ownerPassword });
    await welcome.signInButton.click();
    await eventually(() => welcome.pill(), { text: 'Token local', tone: 'green' });
    await welcome.clearButton.click();
    await eventually(() => welcome.messageText(), 'Sesion local limpia');
    assert.deepEqual(await welcome.pill(), { text: 'Token pendiente', tone: 'amber' });
    const stored = await welcome.sessionValues();
    assert.equal(stored['solvane:authToken'], undefined);
    assert.equal(stored['solvane:authEmail'], undefined);
    assert.equal(stored['solvane:backendUrl'], standinUrl());
    assert.equal(await welcome.field('Email').inputValue(), demo.ownerEmail);
  });

  it('leaving Welcome and coming back restores the credentials and reads the session anew', async () => {
    welcome = await WelcomePage.open(browser);
    await welcome.fill({ ...connection(), Email: demo.ownerEmail, Password: demo.ownerPassword });
    await welcome.signInButton.click();
    await eventually(() => welcome.messageText(), `${demo.ownerEmail} conectado`);
    await welcome.navButton('Workspace').click();
    await welcome.navButton('Welcome').click();
    await eventually(async () => (await welcome.stripState()).pill, 'LIVE · LIVE');
    const form = await welcome.formValues();
    assert.equal(form.Backend, standinUrl());
    assert.equal(form.Email, demo.ownerEmail);
    assert.equal(form.Password, '');
    assert.deepEqual(await welcome.pill(), { text: 'Token local', tone: 'green' });
  });
});
