// Screenshots of the Lienzo, Bitácora, Gestor and Evaluación surfaces and of the alert overlay, at two
// widths in both themes, for review by eye (artifacts/e2e/surfaces). The window is tall enough for
// each surface to show whole.
/* global document */
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { AlertOverlayPage } from './pages/evaluacionPage.mjs';
import { BitacoraPage } from './pages/bitacoraPage.mjs';
import { ShellPage } from './pages/shellPage.mjs';

const artifactDir = join(process.env.SOLVANE_E2E_ARTIFACTS ?? 'artifacts/e2e', 'surfaces');

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
  await mkdir(artifactDir, { recursive: true });
});
after(() => browser?.close());
afterEach(() => shell?.close());

// Each view: its fragment, how to reach the state to draw, and the window height that shows it whole.
const views = [
  { name: 'lienzo', fragment: 'lienzo', height: 940 },
  { name: 'bitacora-checks', fragment: 'bitacora', height: 2300 },
  { name: 'bitacora-xray', fragment: 'bitacora', tab: 'Radiografía RH', height: 1900 },
  { name: 'bitacora-reports', fragment: 'bitacora', tab: 'Reportes IA', height: 1300 },
  { name: 'gestor', fragment: 'gestor', height: 1900 },
  { name: 'evaluacion', fragment: 'evaluacion', height: 940 },
  { name: 'alerts', fragment: 'evaluacion', alerts: true, height: 940 },
];

const cards =
  '.mockup-card, .api-connector-card, .evaluation-card, .secret-slot-card, .canvas-result-card, .canvas-live-summary, .dark-alerts';

/** Elements that stick out past the right edge of the card holding them. */
function sticking(page) {
  return page.evaluate((selector) => {
    const found = [];
    for (const card of document.querySelectorAll(selector)) {
      const edge = card.getBoundingClientRect().right + 1;
      for (const node of card.querySelectorAll('*')) {
        if (node.getBoundingClientRect().right > edge)
          found.push(`${card.className} > ${node.tagName}.${node.getAttribute('class')}`);
      }
    }
    return found;
  }, cards);
}

for (const width of [1440, 1200]) {
  describe(`surfaces at ${width} px`, () => {
    for (const view of views) {
      it(`draws ${view.name} in day and night`, async () => {
        const height = width < 1260 && view.height > 940 ? view.height + 900 : view.height;
        shell = await ShellPage.open(browser, view.fragment, { viewport: { width, height } });
        await shell.content.locator('section').first().waitFor();
        if (view.tab) await new BitacoraPage(shell.page).tab(view.tab).click();
        for (const theme of ['day', 'night']) {
          if (theme === 'night') {
            await shell.themeSwitch.click();
            await eventually(() => shell.frameAttribute('data-theme'), 'night');
          }
          // The overlay covers the theme switch, so it opens after the theme is set.
          const overlay = new AlertOverlayPage(shell.page);
          if (view.alerts) {
            await shell.alertsButton.click();
            await overlay.panel.waitFor();
          }
          // Nothing of the surface may stick out of the content area sideways.
          const overflow = await shell.content.evaluate((main) => main.scrollWidth - main.clientWidth);
          assert.equal(overflow, 0, `${view.name} ${theme} overflows by ${overflow} px`);
          assert.deepEqual(await sticking(shell.page), [], `${view.name} ${theme}`);
          await shell.page.screenshot({
            path: join(artifactDir, `${view.name}-${width}-${theme}.png`),
            animations: 'disabled',
          });
          if (view.alerts) await overlay.closeButton.click();
        }
      });
    }
  });
}
