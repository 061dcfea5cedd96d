import { ShieldCheck, Waypoints } from 'lucide-react';
import { decisionCoreSummary as core } from './gestorSummaries';

function ChipRow({ chips }: { chips: readonly string[] }) {
  return (
    <div className="decision-chip-row">
      {chips.map((chip) => (
        <span key={chip}>{chip}</span>
      ))}
    </div>
  );
}

/** The decision core's traceability state: audit, signature and tenant pills over four cards. */
export function DecisionCorePanel() {
  return (
    <section className="mockup-card decision-core-panel" aria-label="Control Decision Core">
      <div className="decision-core-head">
        <div>
          <span className="overline">DECISION CORE · CORVATEL</span>
          <h2>Control de trazabilidad sin tenant live</h2>
          <p>{core.summary}</p>
        </div>
        <div className="decision-core-state-stack">
          <span className="state-pill amber">{core.auditState}</span>
          <span className="state-pill red">{core.ownerSignature}</span>
          <span className="state-pill red">{core.tenantState}</span>
        </div>
      </div>
      <div className="decision-core-grid">
        <article className="decision-core-card">
          <span className="decision-core-icon" aria-hidden="true">
            <Waypoints size={18} strokeWidth={2.4} />
          </span>
          <strong>{core.dispatchState}</strong>
          <p>{core.backendPatch}</p>
        </article>
        <article className="decision-core-card">
          <span className="decision-core-icon" aria-hidden="true">
            <ShieldCheck size={18} strokeWidth={2.4} />
          </span>
          <strong>Participantes frontstage</strong>
          <ChipRow chips={core.participants} />
        </article>
        <article className="decision-core-card">
          <strong>Navegación dimensional</strong>
          <ChipRow chips={core.dimensions} />
        </article>
        <article className="decision-core-card">
          <strong>Guardas visibles</strong>
          <ChipRow chips={core.gates} />
        </article>
      </div>
    </section>
  );
}
