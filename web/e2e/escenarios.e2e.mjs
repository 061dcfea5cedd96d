// The Escenarios surface in a real browser: its provenance, the scenario options and their tone edges in
// both themes, the derived source tiles, the inert buttons and the narrow layout.
/* global document, getComputedStyle */
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { assertInert, switchTheme } from './support/surfaceVisits.mjs';
import { ShellPage } from './pages/shellPage.mjs';
import { EscenariosPage } from './pages/escenariosPage.mjs';

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openEscenarios(viewport) {
  shell = await ShellPage.open(browser, 'escenarios', viewport ? { viewport } : undefined);
  return new EscenariosPage(shell).shown();
}

// The tone edge of each option, as the browser resolves it (same in both themes).
const toneEdges = {
  green: 'rgba(24, 182, 115, 0.3)',
  amber: 'rgba(242, 165, 27, 0.36)',
  cyan: 'rgba(16, 211, 236, 0.42)',
};

describe('Escenarios', () => {
  it('heads its content with the module bar and a snapshot strip that is not LIVE', async () => {
    const escenarios = await openEscenarios();
    assert.equal(await escenarios.root.getByRole('heading', { level: 1 }).textContent(), 'Escenarios');
    assert.deepEqual(await escenarios.stripReading(), {
      pill: 'SNAPSHOT · NO LIVE',
      tone: 'cyan',
      metrics: { source: 'SNAPSHOT', state: 'ready', backend: 'endpoint mapped', trust: 'medium' },
    });
  });

  for (const theme of ['day', 'night']) {
    it(`keeps the options in order A, B, C with their tones on every edge (${theme})`, async () => {
      const escenarios = await openEscenarios();
      await switchTheme(shell, theme);
      const cards = await escenarios.optionCards();
      assert.deepEqual(
        cards.map(({ code, tone }) => [code, tone]),
        [
          ['Escenario A', 'green'],
          ['Escenario B', 'amber'],
          ['Escenario C', 'cyan'],
        ],
      );
      for (const { code, tone, border } of cards) {
        assert.deepEqual(border, Array(4).fill(toneEdges[tone]), `${code} border in ${theme}`);
      }
    });
  }

  it('derives the "Día" and "Metas" source tiles from the demo data', async () => {
    const escenarios = await openEscenarios();
    assert.equal(await escenarios.sourceValue('Día'), '4 cards');
    assert.equal(await escenarios.sourceValue('Metas'), '80%');
    assert.equal(await escenarios.sources.count(), 6);
  });

  it('changes nothing when any of its five buttons is pressed', async () => {
    const escenarios = await openEscenarios();
    await assertInert(escenarios, [
      'Cambiar lente',
      'Regenerar',
      'Guardar como nota',
      'Enviar a Command Center',
      'Bajar a plan',
    ]);
  });

  it('below 1260 px stacks the context card and the lab grid, and shows the tile grids in two columns', async () => {
    await openEscenarios({ width: 1200, height: 940 });
    const columns = await shell.page.evaluate(() =>
      Object.fromEntries(
        [
          '.scenario-context-card',
          '.scenario-lab-grid',
          '.scenario-source-grid',
          '.scenario-option-grid',
        ].map((selector) => [
          selector,
          getComputedStyle(document.querySelector(selector)).gridTemplateColumns.split(' ').length,
        ]),
      ),
    );
    assert.deepEqual(columns, {
      '.scenario-context-card': 1,
      '.scenario-lab-grid': 1,
      '.scenario-source-grid': 2,
      '.scenario-option-grid': 2,
    });
  });
});
