/* global getComputedStyle */
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { BitacoraPage } from './pages/bitacoraPage.mjs';
import { ShellPage } from './pages/shellPage.mjs';

let browser;
let shell;
let log;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openBitacora(options) {
  shell = await ShellPage.open(browser, 'bitacora', options);
  log = new BitacoraPage(shell.page);
  await log.root.waitFor();
}

const tabsWith = (selected) =>
  ['Checks Field Core', 'Radiografía RH', 'Reportes IA'].map((label) => [
    label,
    String(label === selected),
    label === selected,
  ]);

describe('Bitácora modes', () => {
  it('opens in checks mode with the rail shown and its first box marked', async () => {
    await openBitacora();
    assert.deepEqual(await log.tabStates(), tabsWith('Checks Field Core'));
    const boxes = log.rail.locator('article');
    assert.deepEqual(await boxes.evaluateAll((all) => all.map((box) => box.classList.contains('active'))), [
      true,
      false,
      false,
    ]);
  });

  it('shows the rail only in checks mode, and each mode its own body', async () => {
    await openBitacora();
    const bodies = {
      'Radiografía RH': '.log-rh-workspace',
      'Reportes IA': '.log-reports-workspace',
      'Checks Field Core': '.log-main-grid',
    };
    for (const [tab, body] of Object.entries(bodies)) {
      await log.tab(tab).click();
      await eventually(() => log.tabStates(), tabsWith(tab));
      assert.equal(await log.rail.count(), tab === 'Checks Field Core' ? 1 : 0, tab);
      assert.equal(await log.root.locator(body).count(), 1, tab);
      // The module bar, the strip and the tab row stay.
      assert.equal(await log.root.locator('.module-bar, .source-health-strip, .log-mode-tabs').count(), 3);
    }
  });

  it('keeps "Todas" active and all four ledger rows whatever filter pill is pressed', async () => {
    await openBitacora();
    const labels = await log.filterPills.allTextContents();
    assert.deepEqual(labels, ['Todas', 'Asistencia', 'Rutas', 'Ventas', 'Obra']);
    for (const label of labels) {
      await log.filterPills.filter({ hasText: label }).click();
      assert.deepEqual(await log.activeFilters(), ['Todas'], label);
      assert.equal(await log.ledgerRows.count(), 4, label);
    }
  });

  it('names each ledger row by the long family label', async () => {
    await openBitacora();
    assert.deepEqual(await log.ledgerFamilies(), [
      'Asistencia laboral',
      'Rutas y choferes',
      'Ventas en campo',
      'Obra y mantenimiento',
    ]);
  });

  it('places the output queue left of the workbench it follows in the document', async () => {
    await openBitacora();
    await log.tab('Reportes IA').click();
    const workbench = log.root.locator('.ai-report-workbench');
    const queue = log.root.locator('.report-queue-card');
    const order = await log.root
      .locator('.log-reports-workspace > section')
      .evaluateAll((cards) => cards.map((card) => card.classList[1]));
    assert.deepEqual(order, ['ai-report-workbench', 'report-queue-card', 'report-agent-card']);
    const [bench, list] = [await workbench.boundingBox(), await queue.boundingBox()];
    assert.ok(
      list.x + list.width <= bench.x,
      `queue ${JSON.stringify(list)} workbench ${JSON.stringify(bench)}`,
    );
    assert.equal(Math.round(list.y), Math.round(bench.y));
  });

  it('returns to checks mode after leaving the surface in reports mode', async () => {
    await openBitacora();
    await log.tab('Reportes IA').click();
    await eventually(() => log.tabStates(), tabsWith('Reportes IA'));
    await shell.navButton('Gestor').click();
    await shell.navButton('Bitácora').click();
    await log.root.waitFor();
    assert.deepEqual(await log.tabStates(), tabsWith('Checks Field Core'));
    assert.equal(await log.rail.count(), 1);
  });

  it('"Hoy · 08-jun" and the other inert buttons change nothing', async () => {
    await openBitacora();
    const before = await log.root.innerHTML();
    await log.exportToday.click();
    for (const name of ['Buscar expediente', 'Exportar', 'Exportar CSV', 'Crear reporte RH']) {
      await log.root.getByRole('button', { name, exact: true }).click();
    }
    assert.equal(await log.root.innerHTML(), before);
    assert.equal(await shell.fragment(), '#bitacora');
  });

  it('declares its provenance: fixture, no live, manual source', async () => {
    await openBitacora();
    const strip = shell.page.getByRole('complementary', { name: 'Bitácora · fuente source health' });
    assert.equal(await strip.locator('.state-pill.amber').textContent(), 'FIXTURE · NO LIVE');
    assert.deepEqual(await strip.locator('.source-health-metrics strong').allTextContents(), [
      'MANUAL',
      'ready',
      'endpoint pending',
      'medium',
    ]);
  });
});

describe('HR case cards', () => {
  // Border colour of each tone, as the browser reports it.
  const toneEdges = {
    cyan: 'rgba(16, 211, 236, 0.36)',
    amber: 'rgba(242, 165, 27, 0.34)',
    red: 'rgba(255, 83, 117, 0.34)',
  };

  for (const theme of ['day', 'night']) {
    it(`keep their tone border in the ${theme} theme`, async () => {
      await openBitacora();
      if (theme === 'night') {
        await shell.themeSwitch.click();
        await eventually(() => shell.frameAttribute('data-theme'), 'night');
      }
      for (const tab of ['Checks Field Core', 'Radiografía RH']) {
        await log.tab(tab).click();
        const edges = await log.caseCards.evaluateAll((cards) =>
          cards.map((card) => [card.classList[1], getComputedStyle(card).borderTopColor]),
        );
        assert.equal(edges.length, 4);
        for (const [tone, colour] of edges) assert.equal(colour, toneEdges[tone], `${tab} ${tone}`);
      }
    });
  }
});
