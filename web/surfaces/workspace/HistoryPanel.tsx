import { workspaceHistoryContent } from '@solvane/contracts';
import { SourceCollapsedRow } from './SourceCollapsedRow';
import { SourceContextPanel } from './SourceContextPanel';
import { SourceControlCard } from './SourceControlCard';
import { SourceWorkCard } from './SourceWorkCard';

const { actions, introCards, workCard, collapsedRows } = workspaceHistoryContent;

/** Closed days, with the same anatomy as the plan of the day. */
export function HistoryPanel() {
  return (
    <>
      <SourceControlCard
        title="Mi resultado historico"
        kicker="Espejo del plan del día para fechas cerradas: ayer hacia atrás."
        actions={actions}
        date="07/06/2026"
      />
      <SourceContextPanel
        eyebrow="MEMORIA OPERATIVA"
        title="Historico como espejo del dia"
        subtitle="El pasado queda consultable con la misma anatomía del plan: quien hizo qué, qué evidencia dejó y qué se puede aprender para el siguiente ciclo."
        cards={introCards}
      />
      <SourceWorkCard row={workCard} />
      {collapsedRows.map((row) => (
        <SourceCollapsedRow key={row.id} row={row} />
      ))}
    </>
  );
}
