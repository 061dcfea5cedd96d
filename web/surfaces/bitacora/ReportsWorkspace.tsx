import { logContent } from '@solvane/contracts';
import { FileCheck2, Search, ShieldCheck } from 'lucide-react';
import { LogCardHead, LogFlowStep, type FlowStep } from './logParts';

const agentSteps: readonly FlowStep[] = [
  { icon: Search, title: 'Consultar', text: 'Lee datos permitidos por scope del tenant.' },
  { icon: FileCheck2, title: 'Redactar', text: 'Genera dashboard, reporte, deck o análisis.' },
  { icon: ShieldCheck, title: 'Firmar', text: 'Human Gate aprueba antes de publicar.' },
];

/**
 * Mode "reports": the workbench, the output queue and the agent card. The queue follows the
 * workbench in the document but the grid places it at the left.
 */
export function ReportsWorkspace() {
  return (
    <div className="log-reports-workspace">
      <section className="mockup-card ai-report-workbench">
        <LogCardHead
          overline="REPORTES IA · FUENTES"
          title="Generador de reportes Solvane"
          action={
            <button type="button" className="primary-button">
              Generar reporte
            </button>
          }
        />
        <div className="report-source-grid">
          {logContent.reportSources.map((source) => (
            <span key={source}>{source}</span>
          ))}
        </div>
        <div className="report-draft-card">
          <span className="overline">BORRADOR</span>
          <h3>Resumen ejecutivo para dirección</h3>
          <p>
            Solvane detecta avance operativo verificable, tres cierres con evidencia incompleta y un caso RH
            que requiere Human Gate antes de acción.
          </p>
        </div>
      </section>
      <section className="mockup-card report-queue-card">
        <LogCardHead overline="COLA DE SALIDA" title="Reportes listos para agente" />
        <div className="report-queue-list">
          {logContent.reports.map((report) => (
            <div key={report.title} className="report-queue-row">
              <div>
                <strong>{report.title}</strong>
                <span>{report.source}</span>
              </div>
              <span>{report.output}</span>
              <button type="button" className="secondary-button">
                Abrir
              </button>
            </div>
          ))}
        </div>
      </section>
      <section className="mockup-card report-agent-card">
        <span className="overline">USO POR LLM CLI</span>
        <h2>El agente puede bajar contexto y producir artefactos</h2>
        <div className="report-agent-grid">
          {agentSteps.map((step) => (
            <LogFlowStep key={step.title} {...step} />
          ))}
        </div>
      </section>
    </div>
  );
}
