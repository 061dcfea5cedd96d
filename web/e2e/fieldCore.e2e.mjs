// The Field Core surface in a real browser: the family choice and what follows it, what stays fixed,
// the free set-up fields, a fresh start on every visit, inert buttons and the narrow layout.
/* global document, getComputedStyle */
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { assertInert, leaveAndReturn } from './support/surfaceVisits.mjs';
import { ShellPage } from './pages/shellPage.mjs';
import { FieldCorePage } from './pages/fieldCorePage.mjs';

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openFieldCore(viewport) {
  shell = await ShellPage.open(browser, 'field-core', viewport ? { viewport } : undefined);
  return new FieldCorePage(shell).shown();
}

const attendancePoint = {
  'Google Maps o lat,long': '25.6866, -100.3161',
  'Radio perimetral': '320m',
  'Ventana de registro': '07:20-09:10',
  'Llave gerente': 'Gerencia QRO',
};

describe('Field Core on first display', () => {
  it('heads its content with the module bar and a fixture strip that is not LIVE', async () => {
    const field = await openFieldCore();
    assert.equal(await field.root.getByRole('heading', { level: 1 }).textContent(), 'Field Core');
    assert.deepEqual(await field.stripReading(), {
      pill: 'FIXTURE · NO LIVE',
      tone: 'amber',
      metrics: { source: 'MANUAL', state: 'ready', backend: 'endpoint mapped', trust: 'medium' },
    });
  });

  it('selects the attendance family, names it in the brief and marks only its template active', async () => {
    const field = await openFieldCore();
    assert.deepEqual(await field.selectedTabs(), ['Asistencia laboral|true|active']);
    assert.equal(await field.overline(), 'FAMILIA ACTIVA · Asistencia laboral');
    assert.deepEqual(await field.templateCards(), [
      ['Asistencia', 'Vista activa', true],
      ['Logística', 'Disponible', false],
      ['Ventas campo', 'Disponible', false],
      ['Obra / mantenimiento', 'Disponible', false],
    ]);
    assert.deepEqual(await field.setupValues(), attendancePoint);
  });
});

describe('choosing a family', () => {
  it('"Rutas y choferes" retitles the mobile card, turns its button green and leaves the point alone', async () => {
    const field = await openFieldCore();
    const pointBefore = await field.pointView();
    await field.tab('Rutas y choferes').click();

    await eventually(() => field.selectedTabs(), ['Rutas y choferes|true|active']);
    assert.equal(await field.mobileHeading(), 'Acción móvil · Rutas');
    assert.equal(await field.mobileButtonTone(), 'green');
    assert.equal(await field.overline(), 'FAMILIA ACTIVA · Rutas y choferes');
    assert.equal((await field.templateCards()).filter(([, , active]) => active)[0][0], 'Logística');
    assert.equal(await field.rail.getByText('fixture-family-logistics', { exact: true }).count(), 1);
    assert.deepEqual(await field.pointView(), pointBefore);
  });

  it('"Ventas en campo" shows the sales sample events', async () => {
    const field = await openFieldCore();
    await field.tab('Ventas en campo').click();
    await eventually(
      () => field.events().then((rows) => rows.map(({ actor }) => actor)),
      ['Persona G', 'Persona C', 'Vendedor campo'],
    );
    assert.deepEqual(
      (await field.events()).map(({ line, status }) => [line.split(' · ')[0], status]),
      [
        ['Check-in dentro de perímetro', 'Dentro de rango'],
        ['Salida manual', 'Requiere nota'],
        ['Solicitud de check-out', 'Esperando cierre'],
      ],
    );
  });

  it('keeps the two fixed metric tiles identical for all four families', async () => {
    const field = await openFieldCore();
    for (const label of [
      'Asistencia laboral',
      'Rutas y choferes',
      'Ventas en campo',
      'Obra y mantenimiento',
    ]) {
      await field.tab(label).click();
      await eventually(() => field.overline(), `FAMILIA ACTIVA · ${label}`);
      assert.deepEqual((await field.metrics()).slice(2), [
        ['320m', 'Radio perimetral base'],
        ['99.2%', 'Outbox sincronizado'],
      ]);
    }
  });

  it('pressing the active tab again changes nothing', async () => {
    const field = await openFieldCore();
    const before = await field.text();
    await field.tab('Asistencia laboral').click();
    assert.equal(await field.text(), before);
  });
});

describe('every visit starts afresh', () => {
  it('leaving the surface and coming back selects the attendance family again', async () => {
    const field = await openFieldCore();
    await field.tab('Obra y mantenimiento').click();
    await eventually(() => field.mobileHeading(), 'Acción móvil · Obra');
    await leaveAndReturn(shell, 'Field Core');
    await field.shown();
    assert.deepEqual(await field.selectedTabs(), ['Asistencia laboral|true|active']);
    assert.equal(await field.mobileHeading(), 'Acción móvil · Asistencia');
  });

  it('text typed into the coordinate field changes nothing and is gone after a visit elsewhere', async () => {
    const field = await openFieldCore();
    const textBefore = await field.text();
    const coordinate = field.setupField('Google Maps o lat,long');
    await coordinate.fill('https://maps.example/?q=1,2');
    await field.setupField('Radio perimetral').selectOption('Custom');
    assert.equal(await field.text(), textBefore);
    assert.equal(await field.map.innerText().then((text) => text.includes('07:20-09:10')), true);

    await leaveAndReturn(shell, 'Field Core');
    await field.shown();
    assert.deepEqual(await field.setupValues(), attendancePoint);
  });
});

describe('Field Core controls and layout', () => {
  it('changes nothing when any of its inert buttons is pressed', async () => {
    const field = await openFieldCore();
    await assertInert(field, [
      'Importar punto',
      'Configurar llaves',
      'Abrir en Google Maps',
      'Mandar señal de ubicación',
      'Crear punto',
      'Duplicar plantilla',
      'Guardar configuración',
    ]);
  });

  it('at 1200 px shows the command and operation grids in one column and the family tabs in two', async () => {
    await openFieldCore({ width: 1200, height: 940 });
    const columns = await shell.page.evaluate(() =>
      ['.field-command-grid', '.field-operation-grid', '.field-family-tabs'].map(
        (selector) =>
          getComputedStyle(document.querySelector(selector)).gridTemplateColumns.split(' ').length,
      ),
    );
    assert.deepEqual(columns, [1, 1, 2]);
  });
});
