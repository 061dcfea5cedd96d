import { workspaceGoalsContent } from '@solvane/contracts';
import { SourceContextPanel } from './SourceContextPanel';
import { SourceControlCard } from './SourceControlCard';
import { SourceMetric } from './SourceMetric';

const { actions, introCards, metrics, progressRows, approvedCards } = workspaceGoalsContent;

/** Goals and KPIs: the dashboard, progress by level and period, and the approved goals. */
export function GoalsPanel() {
  return (
    <>
      <SourceControlCard
        title="Metas y KPIs"
        kicker="Metas de muestra ligadas a actividades verificables. Dirección puede crear metas directas; Merlin propone y humanos aceptan."
        actions={actions}
      />
      <SourceContextPanel
        eyebrow="METAS VIVAS"
        title="Metas ligadas a actividades verificables"
        subtitle="La meta solo sirve si baja a trabajo real. Esta vista separa metas aprobadas, propuestas Merlin y actividad asociada para no inflar avance."
        cards={introCards}
      />
      <div className="source-goal-dashboard">
        <section className="source-panel">
          <h2>Dashboard Metas/KPIs</h2>
          <div className="source-metric-grid compact">
            {metrics.map((metric) => (
              <SourceMetric key={metric.label} metric={metric} />
            ))}
          </div>
        </section>
        <section className="source-panel">
          {progressRows.map((row) => (
            <div key={row.label} className="source-progress-row">
              <strong>{row.label}</strong>
              <span>
                {/* The percentage text is the fill's width as it stands. */}
                <i style={{ width: row.value }} />
              </span>
              <em>{row.value}</em>
            </div>
          ))}
        </section>
      </div>
      <section className="source-panel">
        <h2>Metas aprobadas</h2>
        <div className="approved-source-grid">
          {approvedCards.map((name) => (
            <article key={name} className="approved-source-card">
              <strong>{name}</strong>
              <p>Meta activa con actividad asociada y evidencia esperada.</p>
              <span className="state-pill green">Aprobada muestra</span>
            </article>
          ))}
        </div>
      </section>
    </>
  );
}
