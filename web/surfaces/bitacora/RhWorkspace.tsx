import { logContent, type RhCaseCard } from '@solvane/contracts';
import { HrCaseGrid, LogCardHead, LogScore, RhTimelineItem } from './logParts';

// Only the first person is shown; the others wait for review.
const personLine = (index: number) => (index === 0 ? '18 eventos · 3 anomalías' : 'Pendiente de revisión');

/** Mode "xray": the person index, the person's profile, the human gate and the open cases. */
export function RhWorkspace({ cases }: { cases: readonly RhCaseCard[] }) {
  return (
    <div className="log-rh-workspace">
      <section className="mockup-card rh-person-index">
        <LogCardHead
          overline="EXPEDIENTE PERSONA"
          title="Radiografía RH"
          action={
            <button type="button" className="secondary-button">
              Cambiar persona
            </button>
          }
        />
        {logContent.personIndex.map((name, index) => (
          <button key={name} type="button" className={index === 0 ? 'active' : undefined}>
            <strong>{name}</strong>
            <span>{personLine(index)}</span>
          </button>
        ))}
      </section>
      <section className="mockup-card rh-profile-card">
        <div className="rh-profile-head">
          <div>
            <span className="overline">PERSONA H · LOGÍSTICA</span>
            <h2>Patrón de cierre documental tardío</h2>
            <p>
              La IA agrupa checks, reportes, evidencia de actividades y comentarios de supervisión para
              revisión humana.
            </p>
          </div>
          <span className="state-pill amber">Observación</span>
        </div>
        <div className="rh-score-row">
          {logContent.rhScores.map((score) => (
            <LogScore key={score.label} {...score} />
          ))}
        </div>
        <div className="rh-timeline">
          {logContent.timeline.map((item) => (
            <RhTimelineItem key={`${item.time}|${item.title}`} {...item} />
          ))}
        </div>
      </section>
      <section className="mockup-card rh-human-gate-card">
        <span className="overline">HUMAN GATE</span>
        <h2>Lectura antes de acción</h2>
        <p>No hay sanción automática. Solvane prepara expediente, evidencia y preguntas para gerente/RH.</p>
        <div className="rh-action-grid">
          <button type="button" className="primary-button">
            Generar expediente
          </button>
          <button type="button" className="secondary-button">
            Solicitar entrevista
          </button>
          <button type="button" className="secondary-button">
            Cerrar sin sanción
          </button>
        </div>
      </section>
      <section className="mockup-card rh-case-section">
        <LogCardHead overline="CASOS ABIERTOS" title="Anomalías con fuente" />
        <HrCaseGrid cases={cases} />
      </section>
    </div>
  );
}
