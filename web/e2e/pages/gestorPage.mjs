// Page object of the Gestor surface: the agent key card, decision core and secret slots.

export class GestorPage {
  /** @param {import('playwright-core').Page} page */
  constructor(page) {
    this.page = page;
    this.root = page.locator('section.manager-surface');
    this.keyCard = page.getByRole('region', { name: 'AgentAccessGrant para agente externo' });
    this.permissions = this.keyCard.getByRole('list', { name: 'Permisos del agente' });
    this.decisionCore = page.getByRole('region', { name: 'Control Decision Core' });
    this.slotInputs = this.root.locator('.secret-slot-grid input');
  }

  slot(title) {
    return this.root.getByLabel(title, { exact: true });
  }

  /** The key card's output row as {caption: value}. */
  outputs() {
    return this.keyCard
      .locator('.agent-key-output > *')
      .evaluateAll((cells) =>
        Object.fromEntries(
          cells.map((cell) => [cell.firstElementChild.textContent, cell.lastElementChild.textContent]),
        ),
      );
  }
}
