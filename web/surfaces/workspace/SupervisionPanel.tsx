import { workspaceSupervisionContent } from '@solvane/contracts';
import { SourceControlCard } from './SourceControlCard';
import { supervisionAlertPill } from './workspaceMarks';

const { actions, people, evidenceCards, rexPeople } = workspaceSupervisionContent;

/** The supervisor's reading: Rex per person, the linked evidence and one Rex alert per person. */
export function SupervisionPanel() {
  return (
    <>
      <SourceControlCard
        title="Supervisión"
        kicker="Lectura gerencial separada del plan vivo; no modifica actividades sin intervención humana."
        actions={actions}
      />
      <section className="supervision-orlind-grid">
        <section className="source-panel supervision-people-panel">
          <div className="source-panel-header">
            <div>
              <span className="overline">LECTURA POR PERSONA</span>
              <h2>Respuesta Rex y decisión humana</h2>
            </div>
            <button type="button" className="secondary-button">
              Contraer todo
            </button>
          </div>
          {people.map((person) => (
            <article key={person.name} className={`supervision-person-card ${person.tone}`}>
              <h3>
                {person.name}
                <span>{person.status}</span>
              </h3>
              <p>{person.rex}</p>
              <button type="button" className="secondary-button">
                {person.action}
              </button>
            </article>
          ))}
        </section>
        <aside className="source-panel supervision-evidence-panel">
          <div className="source-panel-header">
            <div>
              <span className="overline">CARDS ORIGINALES</span>
              <h2>Evidencia enlazada</h2>
            </div>
          </div>
          {evidenceCards.map((card) => (
            <div key={card.index} className="supervision-evidence-card">
              <span>{card.index}</span>
              <div>
                <h3>{card.title}</h3>
                <p>{card.detail}</p>
              </div>
              <button type="button" className="secondary-button">
                Abrir card
              </button>
            </div>
          ))}
        </aside>
      </section>
      <section className="source-panel">
        <div className="source-panel-header">
          <div>
            <h2>Alertas Rex por persona</h2>
            <p>Se evalúan como sugerencia; no modifican el plan hasta aprobación.</p>
          </div>
          <button type="button" className="secondary-button">
            Filtrar críticas
          </button>
        </div>
        <div className="rex-alert-grid supervision-alert-grid">
          {rexPeople.map((name) => {
            const pill = supervisionAlertPill(name);
            return (
              <article key={name} className="rex-alert-card">
                <span className={`state-pill ${pill.tone}`}>{pill.text}</span>
                <strong>Alerta Rex por persona</strong>
                <span>{`${name} · Mover meta/KPI: Cierre de tienda Qro`}</span>
                <button type="button" className="secondary-button">
                  Evaluar sugerencia
                </button>
              </article>
            );
          })}
        </div>
      </section>
    </>
  );
}
