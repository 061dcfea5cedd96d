import {
  BotMessageSquare,
  Building2,
  ChevronRight,
  CircleCheck,
  DatabaseZap,
  FileUp,
  KeyRound,
  ShieldCheck,
  UsersRound,
  type LucideIcon,
} from 'lucide-react';
import { toneForLabel } from '@solvane/contracts';
import {
  activationStageLabels,
  activationStages,
  activationSuggestion,
  authStatusLabel,
  currentStageIndex,
  stageClass,
  stageStateLabel,
} from '../../services/activation/stages';
import type { ActivationResponse } from '../../services/backend/activationSession';
import { entriesOf, sessionOf, shown } from './responseView';

export const welcomeChatRequest =
  'Ayudame a configurar mi empresa en Solvane: owner, puestos, permisos, contexto, Field Core y metas.';

export const activationIntakeTiles: readonly (readonly [LucideIcon, string, string])[] = [
  [Building2, 'Empresa', 'Identidad, sedes, areas y objetivos.'],
  [UsersRound, 'Equipo', 'Puestos, seats, vistas y permisos.'],
  [KeyRound, 'Llaves', 'Secret slots para LLM/MCP; valor nunca visible.'],
  [FileUp, 'Contexto', 'PDF, Excel, fotos, manuales y coordenadas.'],
  [DatabaseZap, 'Memoria', 'Supabase/Letta/Obsidian como referencias.'],
  [ShieldCheck, 'Human Gate', 'Solvane propone; direccion firma.'],
];

interface HeroProps {
  response: ActivationResponse;
  onOpenChat: (text: string) => void;
  onOpenWorkspace: () => void;
}

/** The command card and the activation status card. */
export function ActivationHero({ response, onOpenChat, onOpenWorkspace }: HeroProps) {
  const session = sessionOf(response);
  const summary = shown(session?.company_context_summary) || activationSuggestion(response);
  const authResolved = response.auth_status === 'membership_resolved';
  return (
    <div className="activation-hero-grid">
      <section className="mockup-card activation-command-card">
        <span className="overline">Solvane Welcome · Tenant en blanco</span>
        <h2>Configura la empresa sin imponer un organigrama predeterminado.</h2>
        <p>
          El owner alimenta contexto, llaves, seats, puestos, permisos, puntos Field Core y metas. Solvane
          convierte esa informacion en borradores aplicables bajo Human Gate.
        </p>
        <div className="mockup-actions">
          <button type="button" className="primary-button" onClick={() => onOpenChat(welcomeChatRequest)}>
            <BotMessageSquare size={16} aria-hidden="true" />
            Hablar con Solvane
          </button>
          <button type="button" className="secondary-button" onClick={onOpenWorkspace}>
            Ir a Workspace
            <ChevronRight size={16} aria-hidden="true" />
          </button>
        </div>
      </section>
      <section className="mockup-card activation-status-card" aria-label="Estado de activacion">
        <span className="overline">Estado de activacion</span>
        <strong>{shown(session?.status) || 'not_started'}</strong>
        <p>{summary}</p>
        <div className="mockup-actions">
          {response.memory_status === 'refs_recorded' ? (
            <span className="state-pill green">Memoria referida</span>
          ) : (
            <span className="state-pill amber">Memoria pendiente</span>
          )}
          <span className={`state-pill ${authResolved ? 'green' : 'amber'}`}>
            {authStatusLabel(response.auth_status)}
          </span>
        </div>
      </section>
    </div>
  );
}

/** The nine onboarding stages, marked done, current or pending. */
export function ActivationStageRail({ response }: { response: ActivationResponse }) {
  const current = currentStageIndex(response);
  return (
    <ol className="activation-stage-rail" aria-label="Pasos de activacion">
      {activationStages.map((stage, index) => (
        <li key={stage} className={stageClass(index, current)}>
          <span>{index + 1}</span>
          <strong>{activationStageLabels[stage]}</strong>
          <small>{stageStateLabel(index, current)}</small>
        </li>
      ))}
    </ol>
  );
}

/** Intake, recommendations and memory: the three activation cards. */
export function ActivationCards({ response }: { response: ActivationResponse }) {
  const recommendations = entriesOf(response.recommendations, 3);
  const artifacts = entriesOf(response.artifacts, 3);
  const memorySources = entriesOf(sessionOf(response)?.memory_sources);
  return (
    <div className="activation-grid">
      <section className="mockup-card activation-intake-card">
        <div className="mockup-card-header">
          <div>
            <span className="overline">Entrada del owner</span>
            <h2>Lo que Solvane necesita para operar bien</h2>
          </div>
          <span className="state-pill cyan">Prueba controlada</span>
        </div>
        <div className="activation-intake-grid">
          {activationIntakeTiles.map(([Icon, label, detail]) => (
            <article key={label}>
              <Icon size={18} aria-hidden="true" />
              <strong>{label}</strong>
              <span>{detail}</span>
            </article>
          ))}
        </div>
      </section>
      <section className="mockup-card activation-recommendations-card">
        <div className="mockup-card-header">
          <div>
            <span className="overline">Borradores del Zevizarod</span>
            <h2>Recomendaciones listas para firma</h2>
          </div>
          <CircleCheck size={20} aria-hidden="true" />
        </div>
        <ul className="activation-list" aria-label="Recomendaciones">
          {recommendations.map((item, index) => (
            <li key={`${index}-${shown(item.id)}`}>
              <strong>{shown(item.title)}</strong>
              <span>{shown(item.rationale) || shown(item.recommendation_kind)}</span>
              {item.human_gate_required === true ? (
                <span className="state-pill amber">Human Gate</span>
              ) : (
                <span className={`state-pill ${toneForLabel(shown(item.status))}`}>{shown(item.status)}</span>
              )}
            </li>
          ))}
        </ul>
      </section>
      <section className="mockup-card activation-memory-card">
        <div className="mockup-card-header">
          <div>
            <span className="overline">Memoria y contexto</span>
            <h2>Referencias conectadas</h2>
          </div>
          <DatabaseZap size={20} aria-hidden="true" />
        </div>
        <ul className="activation-list compact" aria-label="Referencias">
          {memorySources.map((source, index) => (
            <li key={`memory-${index}`} className="memory-source-row">
              <strong>{shown(source.label)}</strong>
              <span>{`${shown(source.kind)} · ${shown(source.reference)}`}</span>
              <span className="state-pill amber">{shown(source.source_health_state)}</span>
            </li>
          ))}
          {artifacts.map((artifact, index) => (
            <li key={`artifact-${index}`} className="context-artifact-row">
              <strong>{shown(artifact.title)}</strong>
              <span>{`${shown(artifact.kind)} · ${shown(artifact.extracted_summary)}`}</span>
              <span className="state-pill cyan">{shown(artifact.status)}</span>
            </li>
          ))}
        </ul>
      </section>
    </div>
  );
}
