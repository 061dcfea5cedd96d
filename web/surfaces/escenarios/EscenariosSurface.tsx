import { fixtureSnapshot, scenarioBoardContent } from '@solvane/contracts';
import { FileText, Sparkles } from 'lucide-react';
import { ModuleBar } from '../../core/ui/ModuleBar';
import { SourceHealthStrip } from '../../core/ui/SourceHealthStrip';
import { surfaceStatuses } from '../../core/ui/surfaceStatus';
import './escenarios.css';

const { chips, options, canvasBlocks, allowedBlocks, memorySources } = scenarioBoardContent;

/**
 * The scenario lab: the sources that feed the AI canvas, three decision scenarios for a human to sign,
 * the AI draft, the block kinds a canvas may hold and the memory sources. Static: it keeps no state and
 * every button is inert until a backend can regenerate or file the draft.
 */
export function EscenariosSurface() {
  return (
    <section className="page-surface scenarios-surface mockup-page">
      <ModuleBar
        label="Escenarios"
        context="Lienzo IA"
        icon={FileText}
        chips={chips}
        actions={
          <>
            <button type="button" className="secondary-button">
              Cambiar lente
            </button>
            <button type="button" className="primary-button">
              <Sparkles size={15} aria-hidden="true" />
              Regenerar
            </button>
          </>
        }
      />
      <SourceHealthStrip status={surfaceStatuses.scenarios} />

      <section className="mockup-card scenario-context-card">
        <div>
          <span className="overline">ENTRADA ACTIVA · TENANT</span>
          <h2>Contexto que alimenta el lienzo.</h2>
          <p>
            Señales cruzadas para que Solvane redacte escenarios con vocabulario y reglas propias del cliente.
          </p>
        </div>
        <div className="scenario-source-grid">
          {fixtureSnapshot.scenarioSources.map((source) => (
            <article key={source.label} className="scenario-source">
              <span>{source.label}</span>
              <strong>{source.value}</strong>
              <p>{source.detail}</p>
            </article>
          ))}
        </div>
      </section>

      <section className="mockup-card scenario-board">
        <div className="mockup-card-header scenario-board-header">
          <div>
            <span className="overline">SOLVANE GENERA · HUMANO FIRMA</span>
            <h2>Escenarios de decisión</h2>
          </div>
        </div>
        <div className="scenario-option-grid">
          {options.map((option) => (
            <article key={option.code} className={`scenario-option-card ${option.tone}`}>
              <span>{option.code}</span>
              <h3>{option.title}</h3>
              <p>{option.summary}</p>
              <div>
                <strong>{option.confidence}</strong>
                <small>confianza narrativa</small>
              </div>
              <em>{option.trigger}</em>
            </article>
          ))}
        </div>
      </section>

      <div className="scenario-lab-grid">
        <section className="mockup-card ai-canvas-card">
          <div className="canvas-note-head">
            <span className="overline">LIENZO SOLVANE · BORRADOR IA</span>
            <div className="mockup-actions">
              <button type="button" className="secondary-button">
                Guardar como nota
              </button>
              <button type="button" className="secondary-button">
                Enviar a Command Center
              </button>
              <button type="button" className="primary-button">
                Bajar a plan
              </button>
            </div>
          </div>
          <h2>Borrador editable</h2>
          <div className="ai-canvas-body">
            {canvasBlocks.map((block) => (
              <article key={block.label} className="canvas-block">
                <span>{block.label}</span>
                <h3>{block.title}</h3>
                <p>{block.copy}</p>
              </article>
            ))}
          </div>
        </section>

        <aside className="scenario-control-rail">
          <section className="mockup-card scenario-schema-card">
            <span className="overline">NO HARDCODE · BLOQUES PERMITIDOS</span>
            <h2>Bloques del lienzo</h2>
            <div className="scenario-block-list">
              {allowedBlocks.map((block) => (
                <span key={block}>{block}</span>
              ))}
            </div>
          </section>
          <section className="mockup-card memory-rail-card">
            <span className="overline">FUENTES DE CONTEXTO</span>
            {memorySources.map((source) => (
              <article key={source.name} className="memory-source">
                <div>
                  <strong>{source.name}</strong>
                  <span>{source.state}</span>
                </div>
                <p>{source.detail}</p>
              </article>
            ))}
          </section>
        </aside>
      </div>
    </section>
  );
}
