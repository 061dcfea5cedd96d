// Page object of the side rail's update card, in a browser context whose only way out is
// loopback: the release service's latest-release request is answered by the stand-in, and
// every other non-loopback request is refused.
import { baseUrl } from '../support/browser.mjs';

const loopbackHosts = new Set(['127.0.0.1', 'localhost', '[::1]']);

export class UpdateCardPage {
  /** @param {import('playwright-core').Page} page */
  constructor(page, releaseRequests) {
    this.page = page;
    this.releaseRequests = releaseRequests;
    this.card = page.getByRole('region', { name: 'Actualizacion' });
    this.searchButton = this.card.getByRole('button', { name: 'Buscar', exact: true });
    this.installButton = this.card.getByRole('button', { name: 'Instalar', exact: true });
  }

  /**
   * Opens the shell. `token`: a release token held for this run (session storage);
   * `stored`: an update record already in local storage.
   */
  static async open(browser, standin, { token = null, stored = null } = {}) {
    const context = await browser.newContext({ viewport: { width: 1440, height: 940 } });
    await context.route(
      (url) => !loopbackHosts.has(url.hostname),
      (route) => route.abort('blockedbyclient'),
    );
    await context.route(
      (url) => url.pathname.endsWith('/releases/latest'),
      async (route) => {
        const asked = new URL(route.request().url());
        const response = await route.fetch({ url: `${standin.url}${asked.pathname}` });
        await route.fulfill({ response });
      },
    );
    await context.addInitScript(
      ([releaseToken, record]) => {
        if (releaseToken) sessionStorage.setItem('solvane:githubReleaseToken', releaseToken);
        if (record) localStorage.setItem('solvane:updateRuntime', JSON.stringify(record));
      },
      [token, stored],
    );
    const page = await context.newPage();
    const releaseRequests = [];
    page.on('request', (request) => {
      if (request.url().endsWith('/releases/latest')) releaseRequests.push(request.headers());
    });
    await page.goto(`${baseUrl()}/#welcome`);
    const card = new UpdateCardPage(page, releaseRequests);
    await card.card.waitFor();
    return card;
  }

  /** What the card shows: the state line, the message and whether "Instalar" is enabled. */
  async shown() {
    return {
      line: (await this.card.locator('.update-state').textContent())?.trim(),
      message: (await this.card.locator('p').textContent())?.trim(),
      installable: await this.installButton.isEnabled(),
    };
  }

  async storedRecord() {
    return this.page.evaluate(() => JSON.parse(localStorage.getItem('solvane:updateRuntime') ?? 'null'));
  }

  close() {
    return this.page.context().close();
  }
}
