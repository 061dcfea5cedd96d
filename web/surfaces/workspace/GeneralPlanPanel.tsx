import { workspaceGeneralContent } from '@solvane/contracts';
import { Plus } from 'lucide-react';
import { SourceCollapsedRow } from './SourceCollapsedRow';
import { SourceContextPanel } from './SourceContextPanel';
import { SourceControlCard } from './SourceControlCard';
import { SourceMetric } from './SourceMetric';

const { actions, introCards, metrics, pendingRows } = workspaceGeneralContent;

/** The general plan: metrics and pending work. Only the pending list's "Crear actividad" opens the dialog. */
export function GeneralPlanPanel({ onCreateGoal }: { onCreateGoal: () => void }) {
  return (
    <>
      <SourceControlCard
        title="Plan general"
        kicker="Actividades abiertas y concluidas con mini tableros consultables."
        actions={actions}
      />
      <SourceContextPanel
        eyebrow="DIRECCION OPERATIVA"
        title="Plan general con mini tableros consultables"
        subtitle="Vista ejecutiva del plan: abiertas, terminadas por validar, verificadas y deuda sugerida por IA. Nada cuenta como avance si no alcanza evidencia suficiente."
        cards={introCards}
      />
      <div className="source-metric-grid">
        {metrics.map((metric) => (
          <SourceMetric key={metric.label} metric={metric} />
        ))}
      </div>
      <section className="source-panel">
        <div className="source-panel-header">
          <h2>Actividades pendientes</h2>
          <button type="button" className="primary-button" onClick={onCreateGoal}>
            <Plus size={16} aria-hidden="true" />
            Crear actividad
          </button>
        </div>
        <div className="source-collapsed-list">
          {pendingRows.map((row) => (
            <SourceCollapsedRow key={row.id} row={row} />
          ))}
        </div>
      </section>
    </>
  );
}
