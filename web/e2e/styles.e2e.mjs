// The stylesheet in a real browser: theme swap, always-dark areas, tones, narrow windows, the logo's
// geometry and the drawings made with styles, read from computed styles of the shell and of a
// sampler of components injected into the content area.
/* global document, window, getComputedStyle */
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { eventually } from './support/eventually.mjs';
import { ShellPage } from './pages/shellPage.mjs';
import { alwaysDarkSelectors, injectIntoContent } from './support/styleSampler.mjs';

const artifactDir = fileURLToPath(new URL('../../artifacts/styles/', import.meta.url));

let browser;
let shell;

before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());
afterEach(() => shell?.close());

async function openWithSampler(width = 1440) {
  shell = await ShellPage.open(browser, 'field-core', { viewport: { width, height: 940 } });
  await injectIntoContent(shell.page);
  return shell;
}

/** Computed values of `props` on the first element matching `selector` (null when there is none). */
function computed(selector, props) {
  return shell.page.evaluate(
    ([sel, names]) => {
      const element = document.querySelector(sel);
      if (!element) return null;
      const style = getComputedStyle(element);
      return Object.fromEntries(names.map((name) => [name, style.getPropertyValue(name)]));
    },
    [selector, props],
  );
}

/** Number of columns a grid element resolves to. */
function columnCount(selector) {
  return shell.page.evaluate((sel) => {
    const element = document.querySelector(sel);
    if (!element) throw new Error(`no element ${sel}`);
    const tracks = getComputedStyle(element).gridTemplateColumns;
    return tracks === 'none' ? 0 : tracks.split(' ').length;
  }, selector);
}

async function switchTheme(theme) {
  await shell.themeSwitch.click();
  await eventually(() => shell.frameAttribute('data-theme'), theme);
}

describe('theme switch', () => {
  // Large cards, inner tiles, the content area and the frame ground change with the theme, while
  // the accent edges stay on their side of the border.
  const themed = [
    {
      name: 'card ground',
      selector: '.sampler-card',
      prop: 'background-color',
      day: 'rgb(255, 255, 255)',
      night: 'rgb(17, 25, 37)',
    },
    {
      name: 'card border',
      selector: '.sampler-card',
      prop: 'border-right-color',
      day: 'rgb(213, 226, 238)',
      night: 'rgb(38, 54, 75)',
    },
    {
      name: 'strip ground',
      selector: '.page-surface > .source-health-strip',
      prop: 'background-color',
      day: 'rgb(255, 255, 255)',
      night: 'rgb(17, 25, 37)',
    },
    {
      name: 'tile ground',
      selector: '.source-info-box.compact',
      prop: 'background-color',
      day: 'rgb(251, 253, 255)',
      night: 'rgb(23, 34, 50)',
    },
    {
      name: 'tile border',
      selector: '.field-metric',
      prop: 'border-top-color',
      day: 'rgb(213, 226, 238)',
      night: 'rgb(43, 61, 85)',
    },
    {
      name: 'tile text',
      selector: '.field-metric',
      prop: 'color',
      day: 'rgb(22, 32, 51)',
      night: 'rgb(244, 248, 255)',
    },
    {
      name: 'window ground',
      selector: '.shell-window',
      prop: 'background-color',
      day: 'rgb(245, 249, 252)',
      night: 'rgb(17, 24, 35)',
    },
    {
      name: 'page ground',
      selector: '.app-frame',
      prop: 'background-color',
      day: 'rgba(0, 0, 0, 0)',
      night: 'rgb(11, 17, 25)',
    },
    { name: 'colour scheme', selector: '.app-frame', prop: 'color-scheme', day: 'light', night: 'dark' },
    {
      name: 'map card top edge',
      selector: '.field-map-card',
      prop: 'border-top-color',
      day: 'rgba(16, 211, 236, 0.38)',
      night: 'rgba(16, 211, 236, 0.38)',
    },
    {
      name: 'brief left edge',
      selector: '.field-family-brief',
      prop: 'border-left-color',
      day: 'rgb(16, 211, 236)',
      night: 'rgb(16, 211, 236)',
    },
    {
      name: 'active tab wash',
      selector: '.field-family-tabs > .active',
      prop: 'background-color',
      day: 'rgb(248, 252, 255)',
      night: 'rgb(22, 37, 54)',
    },
  ];

  it('restyles cards, tiles and grounds at once, keeps accent edges, and never reloads', async () => {
    await openWithSampler();
    const read = () =>
      Promise.all(themed.map(({ selector, prop }) => computed(selector, [prop]).then((v) => v?.[prop])));
    await shell.page.evaluate(() => {
      window.samplerLoadMark = 'still here';
    });

    assert.deepEqual(
      await read(),
      themed.map(({ day }) => day),
    );
    await switchTheme('night');
    await eventually(
      read,
      themed.map(({ night }) => night),
    );
    assert.match(
      (await computed('.sampler-card', ['box-shadow']))['box-shadow'],
      /rgba\(0, 0, 0, 0\.2\d*\) 0px 18px 46px/,
    );
    assert.match(
      (await computed('.canvas-wrap', ['background-image']))['background-image'],
      /radial-gradient/,
    );
    assert.equal(await shell.page.evaluate(() => window.samplerLoadMark), 'still here');

    await switchTheme('day');
    await eventually(
      read,
      themed.map(({ day }) => day),
    );
  });

  it('leaves the always-dark areas exactly as they are in day', async () => {
    await openWithSampler();
    // The map's position dot pulses; without motion its look is fixed and can be compared.
    await shell.page.emulateMedia({ reducedMotion: 'reduce' });
    const snapshot = () =>
      shell.page.evaluate((selectors) => {
        const props = [
          'color',
          'background-color',
          'background-image',
          'border-top-color',
          'border-right-color',
          'border-bottom-color',
          'border-left-color',
          'box-shadow',
          'opacity',
          'color-scheme',
          'fill',
          'stroke',
        ];
        return Object.fromEntries(
          selectors.map((selector) => {
            const root = document.querySelector(`.app-frame ${selector}`);
            if (!root) return [selector, null];
            // The theme switch is the one control that must show the theme.
            const elements = [root, ...root.querySelectorAll('*')].filter(
              (el) => !el.closest('.mode-toggle'),
            );
            return [
              selector,
              elements.map((element) => {
                const style = getComputedStyle(element);
                return [
                  element.className.baseVal ?? element.className,
                  ...props.map((p) => style.getPropertyValue(p)),
                ];
              }),
            ];
          }),
        );
      }, alwaysDarkSelectors);

    const day = await snapshot();
    for (const selector of alwaysDarkSelectors)
      assert.ok(day[selector]?.length, `${selector} is in the page`);
    assert.match(day['.module-bar'][0][3], /linear-gradient/, 'the module bar keeps its own gradient');
    await switchTheme('night');
    assert.deepEqual(await snapshot(), day);
  });

  it('moves the knob right and turns it violet in night', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const knob = async () => {
      const track = await shell.page.locator('.mode-track').boundingBox();
      const box = await shell.page.locator('.mode-knob').boundingBox();
      const { 'background-color': colour } = await computed('.mode-knob', ['background-color']);
      return {
        left: Math.round(box.x - track.x),
        right: Math.round(track.x + track.width - box.x - box.width),
        colour,
      };
    };
    const day = await knob();
    assert.ok(day.left < day.right, `day knob sits left: ${JSON.stringify(day)}`);
    assert.equal(day.colour, 'rgb(16, 211, 236)');
    await switchTheme('night');
    const night = await knob();
    assert.ok(night.right < night.left, `night knob sits right: ${JSON.stringify(night)}`);
    assert.equal(night.colour, 'rgb(140, 115, 255)');
  });
});

describe('tones', () => {
  const pillText = {
    day: {
      green: 'rgb(7, 99, 58)',
      amber: 'rgb(124, 75, 0)',
      red: 'rgb(138, 31, 46)',
      cyan: 'rgb(7, 86, 106)',
    },
    night: {
      green: 'rgb(191, 247, 220)',
      amber: 'rgb(255, 226, 163)',
      red: 'rgb(255, 192, 202)',
      cyan: 'rgb(223, 247, 255)',
    },
  };
  // Each probe: the classes a component may carry, and the tone it must render.
  const probes = [
    ['state-pill green', 'green'],
    ['state-pill amber', 'amber'],
    ['state-pill red', 'red'],
    ['state-pill cyan', 'cyan'],
    ['state-pill purple', 'cyan'],
    ['state-pill', 'cyan'],
    ['state-pill Green', 'cyan'],
  ];
  const readProbes = (selector) =>
    shell.page.evaluate((sel) => {
      const read = (element) => {
        const style = getComputedStyle(element);
        return [style.color, style.backgroundColor, style.borderTopColor].join(' | ');
      };
      return [...document.querySelectorAll(sel)].map((element) => ({
        classes: element.className,
        look: read(element),
      }));
    }, selector);

  for (const theme of ['day', 'night']) {
    it(`a state pill with an unknown or missing tone renders cyan (${theme})`, async () => {
      shell = await ShellPage.open(browser, 'welcome');
      const probeMarkup = probes
        .map(([classes]) => `<span class="${classes}" data-probe>${classes}</span>`)
        .join('');
      await injectIntoContent(shell.page, `<section class="page-surface">${probeMarkup}</section>`);
      if (theme === 'night') await switchTheme('night');

      const seen = await readProbes('[data-probe]');
      const lookOf = (classes) => seen.find((probe) => probe.classes === classes).look;
      for (const [classes, tone] of probes) {
        assert.equal(lookOf(classes), lookOf(`state-pill ${tone}`), `${classes} looks ${tone}`);
        assert.ok(lookOf(classes).startsWith(pillText[theme][tone]), `${classes} text colour`);
      }
      assert.notEqual(lookOf('state-pill green'), lookOf('state-pill cyan'));
    });
  }

  it('chips, dots and mobile check buttons fall back to cyan as well', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const families = ['source-chip', 'status-dot', 'mobile-check-button'];
    const markup = families
      .flatMap((family) =>
        ['cyan', 'purple', '', 'green'].map((tone) => `<span class="${family} ${tone}" data-probe></span>`),
      )
      .join('');
    await injectIntoContent(shell.page, `<section class="page-surface">${markup}</section>`);
    const seen = await readProbes('[data-probe]');
    for (const family of families) {
      const looks = seen.filter((probe) => probe.classes.startsWith(family)).map((probe) => probe.look);
      assert.equal(looks[1], looks[0], `${family} purple looks cyan`);
      assert.equal(looks[2], looks[0], `${family} without tone looks cyan`);
      assert.notEqual(looks[3], looks[0], `${family} green differs from cyan`);
    }
  });
});

describe('narrow windows', () => {
  it('keeps the wide layout at 1440 px', async () => {
    await openWithSampler(1440);
    assert.deepEqual(
      {
        main: await columnCount('.main-grid'),
        nav: await columnCount('.nav-list'),
        topbar: await columnCount('.topbar'),
        command: await columnCount('.field-command-grid'),
        tabs: await columnCount('.field-family-tabs'),
        metrics: await columnCount('.source-metric-grid'),
      },
      { main: 2, nav: 1, topbar: 3, command: 2, tabs: 4, metrics: 5 },
    );
    assert.equal(
      (await computed('.main-grid', ['grid-template-columns']))['grid-template-columns'].split(' ')[0],
      '286px',
    );
  });

  it('at 1200 px stacks the frame and the side-by-side layouts, and shows tile grids in two columns', async () => {
    await openWithSampler(1200);
    assert.deepEqual(
      {
        main: await columnCount('.main-grid'),
        nav: await columnCount('.nav-list'),
        topbar: await columnCount('.topbar'),
        moduleBar: await columnCount('.module-bar'),
        command: await columnCount('.field-command-grid'),
        operation: await columnCount('.field-operation-grid'),
        brief: await columnCount('.field-family-brief'),
        tabs: await columnCount('.field-family-tabs'),
        metrics: await columnCount('.source-metric-grid'),
        workspaceTabs: await columnCount('.workspace-source-tabs'),
      },
      {
        main: 1,
        nav: 2,
        topbar: 1,
        moduleBar: 1,
        command: 1,
        operation: 1,
        brief: 1,
        tabs: 2,
        metrics: 2,
        workspaceTabs: 3,
      },
    );
    assert.deepEqual(await computed('.app-frame', ['padding-top']), { 'padding-top': '12px' });
    assert.deepEqual(await computed('.canvas-wrap', ['padding-top']), { 'padding-top': '16px' });
    assert.deepEqual(await computed('.source-create-tab', ['grid-column-start', 'grid-column-end']), {
      'grid-column-start': '1',
      'grid-column-end': '-1',
    });
    const rail = await shell.rail.boundingBox();
    const content = await shell.content.boundingBox();
    assert.ok(rail.y + rail.height <= content.y + 1, 'the rail sits above the content');
  });

  it('at 680 px turns the navigation into one scrolling row and hides the status block', async () => {
    await openWithSampler(680);
    assert.equal(await shell.statusBlock.isVisible(), false);
    const nav = await shell.page.evaluate(() => {
      const list = document.querySelector('.nav-list');
      const style = getComputedStyle(list);
      const items = [...list.querySelectorAll('.nav-item')].map((item) => item.getBoundingClientRect());
      return {
        display: style.display,
        wrap: style.flexWrap,
        overflowX: style.overflowX,
        scrolls: list.scrollWidth > list.clientWidth,
        oneRow: new Set(items.map((box) => Math.round(box.top))).size === 1,
        narrowest: Math.min(...items.map((box) => box.width)),
        lowest: Math.min(...items.map((box) => box.height)),
      };
    });
    assert.deepEqual(
      { ...nav, narrowest: nav.narrowest >= 172, lowest: nav.lowest >= 56 },
      {
        display: 'flex',
        wrap: 'nowrap',
        overflowX: 'auto',
        scrolls: true,
        oneRow: true,
        narrowest: true,
        lowest: true,
      },
    );
    assert.equal(await columnCount('.field-family-tabs'), 1);
    assert.equal(await columnCount('.workspace-source-tabs'), 2);
    assert.equal(
      (await computed('.page-surface > .source-health-strip > :first-child > :nth-child(3)', ['display']))
        .display,
      'none',
    );
  });
});

describe('logo mark', () => {
  it('runs its axis across the whole view box and keeps the ring inside it', async () => {
    shell = await ShellPage.open(browser, 'welcome');
    const geometry = await shell.page.evaluate(() => {
      const svg = document.querySelector('.topbar .brand-mark');
      const { x, y, width, height } = svg.viewBox.baseVal;
      const axis = svg.querySelector('.mark-axis').getBBox();
      const ringShape = svg.querySelector('.mark-stroke');
      const ring = ringShape.getBBox();
      const half = parseFloat(getComputedStyle(ringShape).strokeWidth) / 2;
      const box = svg.getBoundingClientRect();
      return {
        viewBox: [x, y, width, height],
        axis: [axis.x, axis.x + axis.width],
        ring: [ring.x - half, ring.x + ring.width + half, ring.y - half, ring.y + ring.height + half],
        ringFill: getComputedStyle(ringShape).fill,
        rendered: [box.width, box.height],
        overflow: getComputedStyle(svg).overflow,
      };
    });
    assert.deepEqual(geometry, {
      viewBox: [0, 0, 308, 256],
      axis: [0, 308],
      ring: [27, 281, 1, 255],
      ringFill: 'none',
      rendered: [48, 40],
      overflow: 'visible',
    });
  });
});

describe('drawings made with styles', () => {
  it('keep their sizes and positions', async () => {
    await openWithSampler(1440);
    const drawn = await shell.page.evaluate(() => {
      const box = (selector) => document.querySelector(selector).getBoundingClientRect();
      const map = box('.field-map-visual');
      const pulse = box('.map-pulse');
      const photo = box('.evidence-photo.faux-2');
      const mark = box('.evidence-photo.faux-2 em');
      const track = box('.source-progress-row > span');
      const fill = box('.source-progress-row > span > i');
      return {
        pulse: [Math.round(pulse.width), Math.round(((pulse.left - map.left) / map.width) * 100)],
        photo: [photo.width, photo.height],
        mark: [mark.width, Math.round(mark.right - photo.right), Math.round(photo.top - mark.top)],
        fill: Math.round((fill.width / track.width) * 100),
        track: track.height,
      };
    });
    assert.deepEqual(drawn, { pulse: [22, 52], photo: [76, 58], mark: [20, 8, 8], fill: 26, track: 10 });
  });
});

describe('screenshots', () => {
  for (const width of [1440, 1200, 680]) {
    it(`draws the shell in day and night at ${width} px (artifacts/styles)`, async () => {
      shell = await ShellPage.open(browser, 'welcome', { viewport: { width, height: 940 } });
      const windowBox = await shell.page.locator('.shell-window').boundingBox();
      assert.equal(Math.round(windowBox.width), width > 1260 ? Math.min(1580, width - 44) : width - 24);
      await mkdir(artifactDir, { recursive: true });
      for (const theme of ['day', 'night']) {
        if (theme === 'night') await switchTheme('night');
        await shell.page.screenshot({ path: join(artifactDir, `shell-${width}-${theme}.png`) });
        await injectIntoContent(shell.page);
        await shell.page.screenshot({
          path: join(artifactDir, `sampler-${width}-${theme}.png`),
          animations: 'disabled',
        });
        await shell.page.evaluate(() => document.querySelector('[data-sampler-holder]')?.remove());
      }
    });
  }
});
