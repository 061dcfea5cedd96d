import { workspaceTodayContent } from '@solvane/contracts';
import { SourceCollapsedRow } from './SourceCollapsedRow';
import { SourceContextPanel } from './SourceContextPanel';
import { SourceControlCard } from './SourceControlCard';
import { SourceWorkCard } from './SourceWorkCard';

const { actions, introCards, rexErrorPeople, rexOkPeople, merlinWorkCard, primaryWorkCard, collapsedRows } =
  workspaceTodayContent;

/** The user's plan of the day: Rex alerts, Merlin's suggestion, the open work card and the rest folded. */
export function TodayPlanPanel() {
  return (
    <>
      <SourceControlCard
        title="Mi Plan del día"
        kicker="Las actividades de muestra son mini tableros de trabajo; la deuda heredada queda separada como sugerencia."
        actions={actions}
      />
      <SourceContextPanel
        eyebrow="EJECUCION DE HOY"
        title="Mi Plan del día con evidencia visible"
        subtitle="Cada actividad vive como tablero: objetivo, horario, reporte, adjuntos, Rex, Merlin y acciones. El empleado ve lo que debe ejecutar y cómo cerrarlo."
        cards={introCards}
      />
      <section className="source-panel">
        <div className="source-panel-header">
          <div>
            <h2>Alerta Rex por persona</h2>
            <p>Visible al empleado; actualización disponible solo para gerencia/dirección.</p>
          </div>
          <button type="button" className="secondary-button">
            Actualizar Rex
          </button>
        </div>
        <div className="source-alert-grid">
          {rexErrorPeople.map((name) => (
            <article key={name} className="source-rex-alert">
              <strong>{`${name} · Rex detecta requisitos operativos pendientes.`}</strong>
              <span className="state-pill red">ERROR</span>
              <p>
                Corrige el registro operativo antes de solicitar verificación; la actividad debe tener
                evidencia y trazabilidad.
              </p>
            </article>
          ))}
          {rexOkPeople.map((name) => (
            <article key={name} className="source-rex-alert ok">
              <strong>{`${name} · Rex no detecta incumplimientos críticos para este filtro.`}</strong>
              <span className="state-pill green">Muestra</span>
            </article>
          ))}
        </div>
      </section>
      <section className="source-panel">
        <div className="source-panel-header">
          <div>
            <h2>Plan recomendado por Merlin</h2>
            <p>Sugerencias semiautomáticas por empleado; no se activan hasta que gerencia las firme.</p>
          </div>
          <button type="button" className="primary-button">
            Actualizar Merlin
          </button>
        </div>
        <div className="merlin-source-grid">
          <SourceWorkCard row={merlinWorkCard} compact />
          <div className="source-empty-person">
            <strong>Persona B</strong>
            <span className="state-pill cyan">1 sugerencia(s)</span>
          </div>
        </div>
      </section>
      <SourceWorkCard row={primaryWorkCard} />
      <div className="source-collapsed-list">
        {collapsedRows.map((row) => (
          <SourceCollapsedRow key={row.id} row={row} />
        ))}
      </div>
    </>
  );
}
