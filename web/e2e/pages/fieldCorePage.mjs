// Page object of the Field Core surface.
import { SurfacePage } from './surfacePage.mjs';

export class FieldCorePage extends SurfacePage {
  constructor(shell) {
    super(shell, 'section.field-core-surface', 'Field Core · fuente');
    this.tabs = this.root.getByRole('tablist', { name: 'Aplicaciones Field Core', exact: true });
    this.brief = this.root.locator('.field-family-brief');
    this.rail = this.root.getByRole('region', {
      name: 'Reglas operativas de la familia activa',
      exact: true,
    });
    this.map = this.root.getByRole('group', { name: 'Mapa operativo simulado', exact: true });
    this.mapFooter = this.root.locator('.field-map-footer');
    this.mobileCard = this.root.locator('.field-mobile-card');
    this.mobileButton = this.mobileCard.locator('.mobile-check-button');
    this.eventRows = this.root.locator('.field-event-list .field-event-row');
    this.setup = this.root.getByRole('group', {
      name: 'Configurar coordenadas del punto de check',
      exact: true,
    });
    this.templates = this.root.locator('.field-template-grid .field-template-card');
  }

  tab(label) {
    return this.tabs.getByRole('tab', { name: new RegExp(`^${label}`) });
  }

  /** Labels of the tabs marked selected (both by aria-selected and by the active class). */
  selectedTabs() {
    return this.tabs
      .getByRole('tab')
      .evaluateAll((tabs) =>
        tabs
          .filter((tab) => tab.getAttribute('aria-selected') === 'true' || tab.classList.contains('active'))
          .map(
            (tab) =>
              `${tab.querySelector('strong').textContent}|${tab.getAttribute('aria-selected')}|${tab.className}`,
          ),
      );
  }

  overline() {
    return this.brief.locator('.overline').textContent();
  }

  /** Each metric tile as [value, label]. */
  metrics() {
    return this.brief
      .locator('.field-metric')
      .evaluateAll((tiles) =>
        tiles.map((tile) => [tile.children[0].textContent, tile.children[1].textContent]),
      );
  }

  mobileHeading() {
    return this.mobileCard.locator('h2').textContent();
  }

  async mobileButtonTone() {
    return (await this.mobileButton.getAttribute('class')).replace('mobile-check-button', '').trim();
  }

  /** Actor, event line and pill of each event row. */
  events() {
    return this.eventRows.evaluateAll((rows) =>
      rows.map((row) => ({
        actor: row.querySelector('strong').textContent,
        line: row.firstElementChild.lastElementChild.textContent,
        status: row.querySelector('.state-pill').textContent,
      })),
    );
  }

  /** Title, badge and active mark of each template card. */
  templateCards() {
    return this.templates.evaluateAll((cards) =>
      cards.map((card) => [
        card.querySelector('strong').textContent,
        card.querySelector('span').textContent,
        card.classList.contains('active'),
      ]),
    );
  }

  /** What the map and the point configuration show. */
  async pointView() {
    return {
      map: await this.map.innerText(),
      footer: await this.mapFooter.innerText(),
      setup: await this.setupValues(),
    };
  }

  setupField(name) {
    return this.setup.getByRole(name === 'Radio perimetral' ? 'combobox' : 'textbox', { name, exact: true });
  }

  async setupValues() {
    const names = ['Google Maps o lat,long', 'Radio perimetral', 'Ventana de registro', 'Llave gerente'];
    const values = {};
    for (const name of names) values[name] = await this.setupField(name).inputValue();
    return values;
  }
}
