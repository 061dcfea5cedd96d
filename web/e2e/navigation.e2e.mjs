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

describe('opening the shell at an address', () => {
  const cases = [
    { name: 'fragment "bitacora"', fragment: 'bitacora', active: 'Bitácora', address: '#bitacora' },
    { name: 'key "log"', fragment: 'log', active: 'Bitácora', address: '#log' },
    { name: 'fragment "workspace"', fragment: 'workspace', active: 'Workspace', address: '#workspace' },
    {
      name: 'fragment "chat-principal"',
      fragment: 'chat-principal',
      active: 'Chat Principal',
      address: '#chat-principal',
    },
    { name: 'unknown fragment "zzz"', fragment: 'zzz', active: 'Welcome', address: '#zzz' },
    { name: 'no fragment', fragment: null, active: 'Welcome', address: '#welcome' },
    { name: 'an empty "#"', fragment: '', active: 'Welcome', address: '#welcome' },
  ];

  for (const { name, fragment, active, address } of cases) {
    it(`${name} shows ${active} with the address at ${address}`, async () => {
      shell = await ShellPage.open(browser, fragment);
      assert.deepEqual(await shell.activeNavLabels(), [active]);
      await eventually(() => shell.fragment(), address);
    });
  }
});

describe('moving between views', () => {
  it('a rail click replaces the fragment without adding history entries', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const entries = await shell.historyLength();

    await shell.navButton('Gestor').click();
    await eventually(() => shell.fragment(), '#gestor');
    assert.deepEqual(await shell.activeNavLabels(), ['Gestor']);

    await shell.navButton('Escenarios').click();
    await eventually(() => shell.fragment(), '#escenarios');
    assert.deepEqual(await shell.activeNavLabels(), ['Escenarios']);

    assert.equal(await shell.historyLength(), entries);
  });

  it('follows a fragment changed outside the shell', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    await shell.setFragmentFromOutside('lienzo');
    await eventually(() => shell.activeNavLabels(), ['Lienzo']);
    await shell.setFragmentFromOutside('nada');
    await eventually(() => shell.activeNavLabels(), ['Welcome']);
    assert.equal(await shell.fragment(), '#nada');
  });
});
