// Page object of the Welcome surface: the sign-in card, its strip, the status card, the stage rail
// and the activation cards, reached by accessible names and the classes the surface fixes.
import { ShellPage } from './shellPage.mjs';

export class WelcomePage extends ShellPage {
  /** @param {import('playwright-core').Page} page */
  constructor(page) {
    super(page);
    this.surface = page.getByRole('region', { name: 'Welcome Activation Solvane' });
    this.strip = this.surface.locator('aside.source-health-strip');
    this.authCard = this.surface.locator('form.activation-auth-card');
    this.tokenPill = this.authCard.locator('.mockup-card-header .state-pill');
    this.message = this.authCard.locator('.activation-action-row > p');
    this.signInButton = this.authCard.locator('button[type="submit"]');
    this.signUpButton = this.authCard.getByRole('button', { name: 'Crear owner' });
    this.clearButton = this.authCard.getByRole('button', { name: 'Limpiar' });
    this.continueButton = this.surface.locator('.module-actions .primary-button');
    this.statusCard = this.surface.getByRole('region', { name: 'Estado de activacion' });
    this.stageRail = this.surface.getByRole('list', { name: 'Pasos de activacion' });
    this.recommendations = this.surface.getByRole('list', { name: 'Recomendaciones' });
    this.references = this.surface.getByRole('list', { name: 'Referencias' });
  }

  static async open(browser, fragment = 'welcome', options) {
    const shell = await ShellPage.open(browser, fragment, options);
    const welcome = new WelcomePage(shell.page);
    await welcome.surface.waitFor();
    return welcome;
  }

  field(label) {
    return this.authCard.getByLabel(label, { exact: true });
  }

  /** Fills the named fields ({ Backend: '...', Email: '...' }); an empty text clears a field. */
  async fill(values) {
    for (const [label, value] of Object.entries(values)) await this.field(label).fill(value);
  }

  async formValues() {
    const labels = [
      'Backend',
      'Auth URL',
      'Public key',
      'Email',
      'Owner',
      'Empresa',
      'Puesto',
      'Password',
      'Tenant',
    ];
    const values = {};
    for (const label of labels) values[label] = await this.field(label).inputValue();
    return values;
  }

  async messageText() {
    return (await this.message.textContent())?.trim();
  }

  async pill() {
    return {
      text: (await this.tokenPill.textContent())?.trim(),
      tone: await this.tokenPill.evaluate((pill) =>
        [...pill.classList].find((name) => name !== 'state-pill'),
      ),
    };
  }

  /** What the strip shows: pill text and tone, detail, and the four metrics. */
  async stripState() {
    const pill = this.strip.locator('.state-pill');
    const metrics = await this.strip
      .locator('.source-health-metrics li')
      .evaluateAll((items) =>
        Object.fromEntries(items.map((item) => [item.children[0].textContent, item.children[1].textContent])),
      );
    return {
      pill: (await pill.textContent())?.trim(),
      tone: await pill.evaluate((node) => [...node.classList].find((name) => name !== 'state-pill')),
      detail: (await this.strip.locator('p').textContent())?.trim(),
      ...metrics,
    };
  }

  async stages() {
    return this.stageRail
      .locator('li')
      .evaluateAll((items) =>
        items.map((item) => [
          item.querySelector('strong').textContent,
          item.querySelector('small').textContent,
          item.className,
        ]),
      );
  }

  async statusCardState() {
    return {
      status: (await this.statusCard.locator('strong').textContent())?.trim(),
      summary: (await this.statusCard.locator('p').textContent())?.trim(),
      pills: await this.statusCard.locator('.state-pill').allTextContents(),
    };
  }

  /** Each list row's texts: title, detail line and pill. */
  rows(list) {
    return list
      .locator('li')
      .evaluateAll((items) => items.map((item) => [...item.children].map((child) => child.textContent)));
  }

  sessionValues() {
    return this.page.evaluate(() =>
      Object.fromEntries(
        Object.keys(sessionStorage)
          .filter((key) => key.startsWith('solvane:'))
          .map((key) => [key, sessionStorage.getItem(key)]),
      ),
    );
  }
}
