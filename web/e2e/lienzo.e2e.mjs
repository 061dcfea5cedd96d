import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { LienzoPage } from './pages/lienzoPage.mjs';
import { ShellPage } from './pages/shellPage.mjs';

let browser;
let shell;
let lienzo;

const initialMessage = 'Pega una URL, sube contexto o busca dentro del snapshot operativo.';
const firstEight = [...Array(4).fill('Workspace'), ...Array(4).fill('Alerta')];

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openLienzo() {
  shell = await ShellPage.open(browser, 'lienzo');
  lienzo = new LienzoPage(shell.page);
  await lienzo.root.waitFor();
}

describe('Lienzo search', () => {
  it('opens with an empty query, 8 results: four work items then four alerts', async () => {
    await openLienzo();
    assert.deepEqual(await lienzo.state(), { query: '', message: initialMessage, count: 8, loaded: null });
    assert.deepEqual(await lienzo.types(), firstEight);
    assert.equal(await shell.content.locator('.source-health-strip, .module-bar').count(), 0);
  });

  it('treats a query of spaces as empty', async () => {
    await openLienzo();
    await lienzo.query.fill('     ');
    await eventually(() => lienzo.types(), firstEight);
    assert.equal((await lienzo.state()).count, 8);
  });

  it('finds the five alerts for "ALERTA" typed in capitals', async () => {
    await openLienzo();
    await lienzo.query.pressSequentially('ALERTA');
    await eventually(() => lienzo.types(), Array(5).fill('Alerta'));
    assert.equal((await lienzo.state()).count, 5);
  });

  it('finds the same entries for " ruta " as for "ruta"', async () => {
    await openLienzo();
    await lienzo.query.fill('ruta');
    const plain = await lienzo.results();
    assert.ok(plain.length > 0);
    await lienzo.query.fill('   ruta   ');
    await eventually(() => lienzo.results(), plain);
  });

  it('"Cargar" with an empty query keeps the results and asks for a source', async () => {
    await openLienzo();
    const before = await lienzo.results();
    await lienzo.loadButton.click();
    await eventually(
      () => lienzo.message.textContent(),
      'Escribe una URL, folio, persona, alerta o tema para cargarlo.',
    );
    assert.deepEqual(await lienzo.results(), before);
    assert.equal(await lienzo.loadedSource.count(), 0);
  });

  it('"Orlind" finds nothing; loading it shows its card alone, then first among 8 once the query is cleared', async () => {
    await openLienzo();
    await lienzo.query.fill('Orlind');
    await eventually(() => lienzo.types(), ['Sin coincidencias']);
    assert.equal(
      await lienzo.cards.locator('h3').textContent(),
      'No encontré ese término en el snapshot local',
    );
    assert.equal((await lienzo.state()).count, 0);

    await lienzo.loadButton.click();
    await eventually(() => lienzo.results(), [{ type: 'URL', title: 'Fuente cargada', meta: 'Orlind' }]);
    assert.deepEqual(await lienzo.state(), {
      query: 'Orlind',
      message: 'Lienzo cargado con Orlind. Busca dentro del contexto combinado.',
      count: 1,
      loaded: 'Orlind',
    });

    await lienzo.query.fill('');
    await eventually(
      () => lienzo.types(),
      ['URL', ...Array(4).fill('Workspace'), ...Array(3).fill('Alerta')],
    );
    assert.equal((await lienzo.state()).count, 8);
  });

  it('"Archivo" and "Agente" only change the status line', async () => {
    await openLienzo();
    const before = await lienzo.results();
    await lienzo.fileButton.click();
    await eventually(
      () => lienzo.message.textContent(),
      'Carga de archivo preparada; falta selector nativo en updater 0.1.1.',
    );
    await lienzo.agentButton.click();
    await eventually(
      () => lienzo.message.textContent(),
      'Agente listo: abre Chat para razonar sobre los resultados filtrados.',
    );
    assert.deepEqual(await lienzo.results(), before);
    assert.equal(await shell.fragment(), '#lienzo');
  });

  it('starts afresh after leaving and returning', async () => {
    await openLienzo();
    await lienzo.query.fill('Orlind');
    await lienzo.loadButton.click();
    await eventually(() => lienzo.state().then((state) => state.loaded), 'Orlind');

    await shell.navButton('Bitácora').click();
    await lienzo.root.waitFor({ state: 'detached' });
    await shell.navButton('Lienzo').click();
    await lienzo.root.waitFor();
    assert.deepEqual(await lienzo.state(), { query: '', message: initialMessage, count: 8, loaded: null });
    assert.deepEqual(await lienzo.types(), firstEight);
  });
});

describe('Lienzo and hostile input', () => {
  it('shows pasted markup as text and runs none of it', async () => {
    await openLienzo();
    const hostile =
      '<img src=x onerror="window.__lienzoHit=1"><a href="javascript:window.__lienzoHit=2">x</a>';
    await lienzo.query.focus();
    await shell.page.keyboard.insertText(hostile);
    await lienzo.loadButton.click();
    await eventually(() => lienzo.loadedSource.textContent(), hostile);
    await lienzo.query.fill('');

    assert.equal((await lienzo.results())[0].meta, hostile);
    assert.equal(await lienzo.root.locator('img, a, script, iframe').count(), 0);
    assert.match(await lienzo.message.textContent(), /^Lienzo cargado con <img src=x onerror=/);
    // Give a load or error handler time to fire, had one been created.
    await shell.page.waitForTimeout(200);
    assert.equal(await shell.page.evaluate(() => globalThis.__lienzoHit), undefined);
  });

  it('keeps a long pasted address inside its cards', async () => {
    await openLienzo();
    const address = `https://example.com/${'a'.repeat(240)}?folio=123`;
    await lienzo.query.fill(address);
    await lienzo.loadButton.click();
    await eventually(() => lienzo.loadedSource.textContent(), address);
    const sticking = await lienzo.root.evaluate((root) =>
      [...root.querySelectorAll('.canvas-live-summary, .canvas-result-card')].flatMap((card) => {
        const edge = card.getBoundingClientRect().right;
        return [...card.children]
          .filter(
            (node) => node.getBoundingClientRect().right > edge || node.scrollWidth > node.clientWidth + 1,
          )
          .map((node) => `${card.className} > ${node.tagName}`);
      }),
    );
    assert.deepEqual(sticking, []);
  });
});
