// Whole-surface screenshots of Field Core, Workspace and Escenarios at two widths in both themes,
// written to artifacts/surfaces for a person to look at (they are not compared pixel by pixel).
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { screenshotWholeSurface } from './support/fullSurface.mjs';
import { ShellPage } from './pages/shellPage.mjs';
import { EscenariosPage } from './pages/escenariosPage.mjs';
import { FieldCorePage } from './pages/fieldCorePage.mjs';
import { WorkspacePage } from './pages/workspacePage.mjs';

const artifactDir = fileURLToPath(new URL('../../artifacts/surfaces/', import.meta.url));

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

const surfaces = [
  { name: 'field-core', fragment: 'field-core', Page: FieldCorePage },
  { name: 'workspace', fragment: 'workspace', Page: WorkspacePage },
  { name: 'escenarios', fragment: 'escenarios', Page: EscenariosPage },
];

describe('surface screenshots (artifacts/surfaces)', () => {
  for (const { name, fragment, Page } of surfaces) {
    for (const width of [1440, 1200]) {
      it(`draws ${name} at ${width} px in day and night`, async () => {
        shell = await ShellPage.open(browser, fragment, { viewport: { width, height: 940 } });
        const surface = await new Page(shell).shown();
        for (const theme of ['day', 'night']) {
          if (theme === 'night') {
            await shell.themeSwitch.click();
            await eventually(() => shell.frameAttribute('data-theme'), 'night');
          }
          await screenshotWholeSurface(shell.page, join(artifactDir, `${name}-${width}-${theme}.png`));
        }
        assert.equal(await surface.root.count(), 1);
      });
    }
  }

  it('draws every Workspace tab and the goal dialog at 1440 px in day', async () => {
    shell = await ShellPage.open(browser, 'workspace');
    const workspace = await new WorkspacePage(shell).shown();
    const tabs = [
      'Supervisión',
      'Mi plan del día',
      'Mi resultado histórico',
      'Mis planes de mañana',
      'Mis metas',
    ];
    for (const [index, label] of tabs.entries()) {
      await workspace.tab(label).click();
      await eventually(
        () => workspace.selectedTabs().then((tabs) => tabs.length && tabs[0].split('|')[0]),
        label,
      );
      await screenshotWholeSurface(shell.page, join(artifactDir, `workspace-tab-${index + 2}.png`));
    }
    await workspace.createTab.click();
    await workspace.modal.waitFor();
    await shell.page.screenshot({
      path: join(artifactDir, 'workspace-goal-dialog.png'),
      animations: 'disabled',
    });
  });
});
