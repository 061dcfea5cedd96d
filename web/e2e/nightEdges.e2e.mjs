/* global document, getComputedStyle */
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

describe('night tiles', () => {
  it('take the night tile border but keep their accent edges', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    await shell.themeSwitch.click();
    await eventually(() => shell.frameAttribute('data-theme'), 'night');
    const edges = await shell.page.evaluate(() => {
      const main = document.querySelector('main');
      return Object.fromEntries(
        ['canvas-block', 'source-context-panel', 'log-check-record'].map((className) => {
          const tile = main.appendChild(document.createElement('div'));
          tile.className = className;
          const style = getComputedStyle(tile);
          return [className, [style.borderTopColor, style.borderLeftColor]];
        }),
      );
    });
    const nightLine = 'rgb(43, 61, 85)';
    const accent = 'rgb(16, 211, 236)';
    assert.deepEqual(edges, {
      'canvas-block': [nightLine, accent],
      'source-context-panel': [nightLine, accent],
      'log-check-record': [nightLine, nightLine],
    });
  });
});
