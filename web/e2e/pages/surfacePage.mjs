// What every surface page object shares: the content area it lives in and its source-health strip.

export class SurfacePage {
  /**
   * @param {import('./shellPage.mjs').ShellPage} shell
   * @param {string} rootSelector the surface's root element
   * @param {string} statusLabel the title of its source-health strip
   */
  constructor(shell, rootSelector, statusLabel) {
    this.shell = shell;
    this.page = shell.page;
    this.root = shell.content.locator(rootSelector);
    this.strip = this.root.getByRole('complementary', { name: `${statusLabel} source health`, exact: true });
  }

  /** Wait until the surface's module has arrived and drawn its root. */
  async shown() {
    await this.root.waitFor();
    return this;
  }

  button(name) {
    return this.root.getByRole('button', { name, exact: true });
  }

  /** The strip's pill text and its four metrics as caption → value. */
  async stripReading() {
    const pill = this.strip.locator('.state-pill');
    const metrics = await this.strip
      .locator('.source-health-metrics li')
      .evaluateAll((items) =>
        items.map((item) => [item.children[0].textContent, item.children[1].textContent]),
      );
    return {
      pill: await pill.textContent(),
      tone: (await pill.getAttribute('class')).replace('state-pill', '').trim(),
      metrics: Object.fromEntries(metrics),
    };
  }

  /** The surface's text, to prove that a click changed nothing. */
  text() {
    return this.root.evaluate((root) => root.innerText);
  }
}
