import { evaluationContent } from '@solvane/contracts';
import { Activity } from 'lucide-react';
import { ModuleBar } from '../../core/ui/ModuleBar';
import { SourceHealthStrip } from '../../core/ui/SourceHealthStrip';
import { surfaceStatuses } from '../../core/ui/surfaceStatus';
import { DecisionRow } from './DecisionRow';
import './evaluacion.css';

/** Operational quality: one card per person and the recurring drifts; a static mock-up. */
export function EvaluacionSurface() {
  return (
    <section className="page-surface mockup-page">
      <ModuleBar
        icon={Activity}
        context="Evaluación"
        label="Calidad operativa"
        chips={evaluationContent.chips}
        actions={
          <>
            <button type="button" className="secondary-button">
              Ver drifts
            </button>
            <button type="button" className="primary-button">
              Crear coaching
            </button>
          </>
        }
      />
      <SourceHealthStrip status={surfaceStatuses.evaluation} />
      <div className="evaluation-grid">
        {evaluationContent.cards.map((card) => (
          <article key={card.person} className="evaluation-card">
            <div>
              <h3>{card.person}</h3>
              <span>{card.quality}</span>
            </div>
            <strong>{card.score}</strong>
            <p>{card.coaching}</p>
          </article>
        ))}
      </div>
      <section className="evaluation-drift-panel" aria-label="Drifts recurrentes">
        <div className="evaluation-drift-head">
          <span className="overline">Calidad · snapshot</span>
          <h3>Drifts recurrentes</h3>
        </div>
        {evaluationContent.drifts.map((drift) => (
          <DecisionRow key={drift.action} {...drift} />
        ))}
      </section>
    </section>
  );
}
