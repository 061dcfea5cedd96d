// Page object of the Escenarios surface.
/* global getComputedStyle */
import { SurfacePage } from './surfacePage.mjs';

export class EscenariosPage extends SurfacePage {
  constructor(shell) {
    super(shell, 'section.scenarios-surface', 'Escenarios · fuente');
    this.options = this.root.locator('.scenario-option-grid .scenario-option-card');
    this.sources = this.root.locator('.scenario-source-grid .scenario-source');
  }

  /** Code, tone class and computed border colours of each option card. */
  optionCards() {
    return this.options.evaluateAll((cards) =>
      cards.map((card) => {
        const style = getComputedStyle(card);
        return {
          code: card.querySelector('span').textContent,
          tone: [...card.classList].filter((name) => name !== 'scenario-option-card').join(' '),
          border: [
            style.borderTopColor,
            style.borderRightColor,
            style.borderBottomColor,
            style.borderLeftColor,
          ],
        };
      }),
    );
  }

  /** The value shown in the source tile of `label`. */
  sourceValue(label) {
    return this.sources
      .filter({ has: this.page.locator('span', { hasText: new RegExp(`^${label}$`) }) })
      .locator('strong')
      .textContent();
  }
}
