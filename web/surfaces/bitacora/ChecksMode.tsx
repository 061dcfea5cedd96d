import { fieldEventFeed, fieldFamilyCards, logContent, rhCaseCards } from '@solvane/contracts';
import { FileCheck2, MapPin, ShieldCheck, TriangleAlert } from 'lucide-react';
import { HrCaseGrid, LogCardHead, LogCheckRecord, LogFlowStep, LogScore, type FlowStep } from './logParts';

const railBoxes = [
  {
    caption: 'Checks',
    title: 'Field Core por family',
    line: 'Eventos, regla, evidencia y fuente del punto.',
  },
  {
    caption: 'Radiografía RH',
    title: 'Solo si hay anomalía',
    line: 'Expediente humano separado de la señal de campo.',
  },
  {
    caption: 'Reportes IA',
    title: 'Salida con Human Gate',
    line: 'Borradores y cola, no sanciones automáticas.',
  },
] as const;

const fileCircuit: readonly FlowStep[] = [
  { icon: MapPin, title: 'Señal de campo', text: 'Check, ubicación, hora, perímetro, outbox y fuente.' },
  { icon: FileCheck2, title: 'Evidencia asociada', text: 'Foto, nota, folio, remisión, supervisor o card.' },
  {
    icon: TriangleAlert,
    title: 'Anomalía detectada',
    text: 'Incumplimiento, bajo rendimiento o reporte humano.',
  },
  {
    icon: ShieldCheck,
    title: 'Human Gate',
    text: 'Revisión, entrevista, acción correctiva o cierre sin sanción.',
  },
];

// The filter pills are shown, not applied: the ledger always lists every family.
const filterPills = ['Todas', ...fieldFamilyCards.map((card) => card.shortLabel)];

/** Mode "checks": the operational rail, the ledger beside the person X-ray, HR cases, the file circuit. */
export function ChecksMode() {
  return (
    <>
      <section className="log-operational-rail" aria-label="Carriles de bitácora">
        {railBoxes.map((box, index) => (
          <article key={box.caption} className={index === 0 ? 'active' : undefined}>
            <span>{box.caption}</span>
            <strong>{box.title}</strong>
            <p>{box.line}</p>
          </article>
        ))}
      </section>
      <div className="log-main-grid">
        <section className="mockup-card log-ledger-card">
          <LogCardHead
            overline="FIELD CORE · CHECKS"
            title="Registro por family"
            action={
              <button type="button" className="secondary-button">
                Exportar CSV
              </button>
            }
          />
          <div className="log-filter-strip">
            {filterPills.map((pill, index) => (
              <button key={pill} type="button" className={index === 0 ? 'active' : undefined}>
                {pill}
              </button>
            ))}
          </div>
          <div className="log-ledger-list">
            {fieldEventFeed.map((entry) => (
              <LogCheckRecord key={`${entry.familyKey}|${entry.actor}|${entry.time}`} entry={entry} />
            ))}
          </div>
        </section>
        <aside className="mockup-card log-xray-card">
          <span className="overline">RADIOGRAFÍA RH · PERSONA</span>
          <div className="xray-profile">
            <div>
              <h2>Persona H</h2>
              <p>Logística · Gerencia QRO · ventana 08-jun</p>
            </div>
            <span className="state-pill amber">Observación</span>
          </div>
          <div className="xray-score-grid">
            {logContent.scores.map((score) => (
              <LogScore key={score.label} {...score} />
            ))}
          </div>
          <div className="xray-note">
            <span>Lectura Solvane</span>
            <p>
              Patrón de cierre documental tardío. Revisión humana con folios visibles antes de cualquier
              acción.
            </p>
          </div>
        </aside>
      </div>
      <section className="mockup-card hr-case-section">
        <LogCardHead
          overline="EVIDENCIAS Y REPORTES · RADIOGRAFÍA RH"
          title="Anomalías que sí merecen expediente"
          action={
            <button type="button" className="primary-button">
              Crear reporte RH
            </button>
          }
        />
        <HrCaseGrid cases={rhCaseCards} />
      </section>
      <section className="mockup-card log-report-card">
        <div>
          <span className="overline">HUMAN GATE</span>
          <h2>Circuito de expediente</h2>
        </div>
        <div className="report-flow">
          {fileCircuit.map((step) => (
            <LogFlowStep key={step.title} {...step} />
          ))}
        </div>
      </section>
    </>
  );
}
