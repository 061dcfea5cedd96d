import { workspaceTomorrowContent } from '@solvane/contracts';
import { SourceContextPanel } from './SourceContextPanel';
import { SourceControlCard } from './SourceControlCard';
import { SourceWorkCard } from './SourceWorkCard';
import { tomorrowInsight } from './workspaceMarks';

const { actions, introCards, insightPeople, workCard } = workspaceTomorrowContent;

/** Tomorrow's plan: Merlin's insights per person, kept apart from the formal plan, and the planned card. */
export function TomorrowPlanPanel() {
  return (
    <>
      <SourceControlCard
        title="Mis planes de mañana"
        kicker="Espejo editable del plan del día; las sugerencias IA no son tareas hasta creación humana."
        actions={actions}
        date="09/06/2026"
      />
      <SourceContextPanel
        eyebrow="PREPARACION"
        title="Plan de mañana antes de ejecutar"
        subtitle="Borradores humanos y sugerencias IA viven separados hasta que gerencia los baja al plan formal. Sirve para llegar mañana con prioridades claras."
        cards={introCards}
      />
      <section className="source-panel">
        <div className="source-panel-header">
          <h2>Insights Merlin para mañana</h2>
          <button type="button" className="primary-button">
            Actualizar Merlin
          </button>
        </div>
        <div className="source-insight-grid">
          {insightPeople.map((name, position) => {
            const { line, pill } = tomorrowInsight(name, position);
            return (
              <article key={name} className="source-insight-card">
                <strong>{line}</strong>
                <span className={`state-pill ${pill.tone}`}>{pill.text}</span>
                <p>
                  Conviene operar con secuencia y foco; protege el primer bloque y confirma evidencia
                  esperada.
                </p>
              </article>
            );
          })}
        </div>
      </section>
      <SourceWorkCard row={workCard} />
    </>
  );
}
