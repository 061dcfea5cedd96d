import { fieldFamilyBriefs, type FieldFamilyKey } from '@solvane/contracts';

interface FieldApplicationsCardProps {
  activeKey: FieldFamilyKey;
}

/** The application templates, one per family; the active family's template reads "Vista activa". */
export function FieldApplicationsCard({ activeKey }: FieldApplicationsCardProps) {
  return (
    <section className="mockup-card field-applications-card">
      <div className="mockup-card-header">
        <div>
          <span className="overline">FAMILIES · PLANTILLAS</span>
          <h2>Plantillas por aplicación</h2>
        </div>
        <div className="mockup-actions">
          <button type="button" className="secondary-button">
            Duplicar plantilla
          </button>
          <button type="button" className="secondary-button">
            Guardar configuración
          </button>
        </div>
      </div>
      <div className="field-template-grid">
        {fieldFamilyBriefs.map((brief) => {
          const active = brief.key === activeKey;
          return (
            <article
              key={brief.key}
              className={active ? 'field-template-card active' : 'field-template-card'}
            >
              <strong>{brief.title}</strong>
              <p>{brief.copy}</p>
              <span>{active ? 'Vista activa' : 'Disponible'}</span>
            </article>
          );
        })}
      </div>
    </section>
  );
}
