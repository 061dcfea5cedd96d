/* global document */
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { baseUrl, launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { GestorPage } from './pages/gestorPage.mjs';
import { ShellPage } from './pages/shellPage.mjs';

let browser;
let shell;
let gestor;

const slotTitles = [
  'ElevenLabs API Key (BYO)',
  'Supabase JWT Secret',
  'LLM API Key (OpenAI, Anthropic, Gemini, Mistral, Groq, OpenRouter, local, etc.)',
  'ERP / API privada',
];

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openGestor() {
  shell = await ShellPage.open(browser, 'gestor');
  gestor = new GestorPage(shell.page);
  await gestor.root.waitFor();
}

describe('Gestor agent grant', () => {
  it('shows seven separate permission pills, starting with read:workspace', async () => {
    await openGestor();
    assert.deepEqual(await gestor.permissions.getByRole('listitem').allTextContents(), [
      'read:workspace',
      'read:field_core',
      'read:bitacora',
      'read:metas',
      'generate:report',
      'generate:dashboard',
      'export:presentation',
    ]);
  });

  it('shows the grant by key reference and a fixed secret policy', async () => {
    await openGestor();
    const outputs = await gestor.outputs();
    assert.deepEqual(Object.keys(outputs), ['Key-ref', 'MCP server', 'REST base', 'Secret policy']);
    assert.equal(outputs['Key-ref'], 'AgentAccessGrant · wjvn3:2C5C');
    assert.equal(outputs['Secret policy'], 'secret_slot_ref visible; secreto nunca visible');
    assert.equal(new URL(outputs['MCP server']).pathname, '/tenant/demo');
    assert.equal(new URL(outputs['REST base']).pathname, '/v1');
    assert.equal(
      await gestor.keyCard.locator('.agent-grant-fingerprint').textContent(),
      'fingerprintwm_rdo_5b24...00b7',
    );
  });

  it('"Revocar" and "Copiar configuración CLI" change nothing and leave the clipboard alone', async () => {
    shell = await ShellPage.open(browser, 'gestor');
    await shell.page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: baseUrl() });
    gestor = new GestorPage(shell.page);
    await gestor.root.waitFor();
    await shell.page.evaluate(() => navigator.clipboard.writeText('clipboard-before'));
    const before = await gestor.root.innerHTML();
    for (const name of ['Revocar', 'Copiar configuración CLI', 'Preparar grant', 'Auditar slots']) {
      await gestor.root.getByRole('button', { name, exact: true }).click();
    }
    for (const button of await gestor.root
      .getByRole('button', { name: 'Crear capacidad', exact: true })
      .all()) {
      await button.click();
    }
    assert.equal(await gestor.root.innerHTML(), before);
    assert.equal(await shell.page.evaluate(() => navigator.clipboard.readText()), 'clipboard-before');
    assert.equal(await shell.fragment(), '#gestor');
  });

  it('declares its provenance: fixture, no live, disconnected and pending', async () => {
    await openGestor();
    const strip = shell.page.getByRole('complementary', { name: 'Gestor · fuente source health' });
    assert.equal(await strip.locator('.state-pill.red').textContent(), 'FIXTURE · NO LIVE');
    assert.deepEqual(await strip.locator('.source-health-metrics strong').allTextContents(), [
      'DISCONNECTED',
      'pending',
      'endpoint pending',
      'none',
    ]);
  });
});

describe('Gestor secret slots', () => {
  it('are four masked, empty fields named by their titles', async () => {
    await openGestor();
    for (const title of slotTitles) {
      const slot = gestor.slot(title);
      assert.equal(await slot.getAttribute('type'), 'password', title);
      assert.equal(await slot.getAttribute('placeholder'), '\u2022'.repeat(20), title);
      assert.equal(await slot.inputValue(), '', title);
    }
  });

  it('never show what is typed, and forget it when the surface is left', async () => {
    await openGestor();
    const typed = 'sk-live-do-not-show-1234';
    const slot = gestor.slot(slotTitles[2]);
    await slot.pressSequentially(typed);
    assert.equal(await slot.getAttribute('type'), 'password');
    // The typed text appears nowhere in the page's text or attributes.
    const page = await shell.page.evaluate(
      () => document.documentElement.outerHTML + document.body.innerText,
    );
    assert.equal(page.includes(typed), false);

    await shell.navButton('Evaluación').click();
    await shell.navButton('Gestor').click();
    await gestor.root.waitFor();
    await eventually(() => gestor.slot(slotTitles[2]).inputValue(), '');
    assert.equal(await gestor.slot(slotTitles[2]).getAttribute('placeholder'), '\u2022'.repeat(20));
  });
});
