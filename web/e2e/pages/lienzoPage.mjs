// Page object of the Lienzo surface: the dark canvas, its toolbar, summary and result cards.

export class LienzoPage {
  /** @param {import('playwright-core').Page} page */
  constructor(page) {
    this.page = page;
    this.root = page.getByRole('region', { name: 'Lienzo Solvane' });
    this.query = this.root.getByRole('textbox', { name: 'Buscar o cargar fuente en el lienzo', exact: true });
    this.loadButton = this.root.getByRole('button', { name: 'Cargar', exact: true });
    this.fileButton = this.root.getByRole('button', { name: 'Archivo', exact: true });
    this.agentButton = this.root.getByRole('button', { name: 'Agente', exact: true });
    this.summary = this.root.locator('aside.canvas-live-summary');
    this.message = this.summary.locator('p');
    this.count = this.summary.locator('div > strong');
    this.loadedSource = this.summary.locator('em');
    this.cards = this.root.locator('.canvas-result-grid > article.canvas-result-card');
  }

  /** Each result card as {type, title, meta}, in order. */
  results() {
    return this.cards.evaluateAll((cards) =>
      cards.map((card) => ({
        type: card.querySelector(':scope > span')?.textContent ?? '',
        title: card.querySelector('h3')?.textContent ?? '',
        meta: card.querySelector('small')?.textContent ?? '',
      })),
    );
  }

  async types() {
    return (await this.results()).map((result) => result.type);
  }

  async state() {
    return {
      query: await this.query.inputValue(),
      message: await this.message.textContent(),
      count: Number(await this.count.textContent()),
      loaded: (await this.loadedSource.count()) ? await this.loadedSource.textContent() : null,
    };
  }
}
