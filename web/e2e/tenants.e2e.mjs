import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { ShellPage } from './pages/shellPage.mjs';

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

/** The tenant control's options, its tag, the frame's tenant and the pilot row's dot tone. */
async function pilotState(shell) {
  const control = shell.page.getByRole('combobox', { name: 'Tenant piloto' });
  return {
    options: await control.locator('option').allTextContents(),
    selected: await control.inputValue(),
    tag: (await shell.page.locator('.pilot-tenant-control strong').textContent())?.trim(),
    frame: await shell.frameAttribute('data-pilot-tenant'),
    title: (await shell.statusBlock.locator('.side-status-title').textContent())?.trim(),
    dot: await shell.statusBlock
      .locator('.pilot-status-row .status-dot')
      .evaluate((dot) => [...dot.classList].find((name) => name !== 'status-dot')),
  };
}

describe('pilot tenants', () => {
  it('starts on Orlind, controlled, with a green pilot dot', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    assert.deepEqual(await pilotState(shell), {
      options: ['Orlind', 'Tesmaro'],
      selected: 'orlind',
      tag: 'CONTROLLED',
      frame: 'orlind',
      title: 'Piloto · Orlind',
      dot: 'green',
    });
  });

  it('a blank project name does nothing; Planta Norte is created, selected, LOCAL and kept after a restart', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const name = shell.statusBlock.getByRole('textbox', { name: 'Nuevo proyecto' });
    const add = shell.statusBlock.getByRole('button', { name: 'Agregar proyecto' });
    await name.fill('   ');
    await add.click();
    assert.equal((await pilotState(shell)).options.length, 2);
    assert.equal(await shell.page.evaluate(() => localStorage.getItem('solvane:customPilotTenants')), null);

    await name.fill('Planta Norte');
    await name.press('Enter');
    const created = {
      options: ['Orlind', 'Tesmaro', 'Planta Norte'],
      selected: 'local-planta-norte',
      tag: 'LOCAL',
      frame: 'local-planta-norte',
      title: 'Piloto · Planta Norte',
      dot: 'amber',
    };
    await eventually(() => pilotState(shell), created);
    assert.equal(await name.inputValue(), '');

    await shell.page.reload();
    await shell.settled();
    assert.deepEqual(await pilotState(shell), created);
  });

  it('Señal 2 is keyed local-se-al-2; switching back to a built-in tenant stores the choice', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const name = shell.statusBlock.getByRole('textbox', { name: 'Nuevo proyecto' });
    await name.fill('Señal 2');
    await name.press('Enter');
    await eventually(() => shell.frameAttribute('data-pilot-tenant'), 'local-se-al-2');
    await shell.page.getByRole('combobox', { name: 'Tenant piloto' }).selectOption('tesmaro');
    await eventually(() => shell.frameAttribute('data-pilot-tenant'), 'tesmaro');
    assert.equal(await shell.page.evaluate(() => localStorage.getItem('solvane:pilotTenant')), 'tesmaro');
  });
});
