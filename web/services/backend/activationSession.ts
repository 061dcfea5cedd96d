// The activation session the Welcome surface shows: read or started on the backend, and the
// built-in answer used whenever the backend gives none, so the surface is never without data.

import type { BackendSettings } from '../settings/backendSettings';
import { fixturePendingHealth, type SourceHealth, type SourceHealthState } from '../settings/sourceHealth';
import { backendRequest, type BackendResult } from './backendRequest';
import { platformCalls } from './platformInterface';
import { surfaceStatuses, withReadState, type SurfaceStatus } from './surfaceStatus';

export interface MemorySourceView {
  kind: string;
  label: string;
  reference: string;
  source_health_state: SourceHealthState | string;
}

export interface ActivationSessionView {
  id: string;
  status: string;
  current_stage: string;
  desired_outcome?: string | null;
  company_context_summary?: string | null;
  memory_sources?: MemorySourceView[];
  source_health?: SourceHealth;
}

export interface ActivationStepView {
  id: string;
  stage: string;
  status: string;
  source_kind: string;
  prompt?: string | null;
  generated_suggestion?: string | null;
  human_confirmed?: boolean;
}

export interface ContextArtifactView {
  id: string;
  kind: string;
  title: string;
  status: string;
  extracted_summary?: string | null;
}

export interface ActivationRecommendationView {
  id: string;
  stage: string;
  recommendation_kind: string;
  title: string;
  rationale?: string | null;
  status: string;
  human_gate_required?: boolean;
  proposed_payload?: Record<string, unknown>;
}

/**
 * The activation answer as the Welcome surface reads it. A backend answer is not validated against
 * the activation records: every part may be missing, and the surface reads missing lists as empty.
 */
export interface ActivationResponse {
  endpoint_status?: string;
  blocker?: string;
  auth_status?: string;
  memory_status?: string;
  session?: ActivationSessionView | null;
  steps?: ActivationStepView[];
  artifacts?: ContextArtifactView[];
  recommendations?: ActivationRecommendationView[];
}

export interface ActivationRead {
  data: ActivationResponse;
  status: SurfaceStatus;
}

export const activationFixture: ActivationResponse = Object.freeze({
  endpoint_status: 'pending',
  blocker: 'backend_url_not_configured',
  auth_status: 'pending_supabase_auth',
  memory_status: 'pending_refs',
  session: {
    id: 'activation-fixture',
    status: 'in_progress',
    current_stage: 'company_profile',
    desired_outcome: 'Preparar Solvane para kickoff operativo sin plantilla fija.',
    company_context_summary:
      'Welcome activo: el owner debe alimentar empresa, puestos, permisos, fuentes y Field Core.',
    memory_sources: [
      {
        kind: 'supabase',
        label: 'activation-store',
        reference: 'sop_activation_sessions',
        source_health_state: 'pending',
      },
      {
        kind: 'letta',
        label: 'tenant-memory',
        reference: 'pending_memory_ref',
        source_health_state: 'pending',
      },
    ],
    source_health: fixturePendingHealth,
  },
  steps: [
    {
      id: 'activation-step-owner',
      stage: 'owner_account',
      status: 'in_progress',
      source_kind: 'welcome_chat',
      prompt: 'Define el owner, su cuenta empresarial y la forma de pago.',
      generated_suggestion: 'Resolver Auth, billing y seats antes de invitar equipo.',
      human_confirmed: false,
    },
    {
      id: 'activation-step-context',
      stage: 'context_upload',
      status: 'not_started',
      source_kind: 'document_upload',
      prompt: 'Carga documentos y puntos operativos cuando existan.',
      generated_suggestion: 'Usar referencias/fingerprints; nunca secretos ni archivos crudos en contrato.',
      human_confirmed: false,
    },
  ],
  artifacts: [
    {
      id: 'context-artifact-pending',
      kind: 'operations',
      title: 'Contexto pendiente',
      status: 'skipped',
      extracted_summary: 'Ajustes debe permitir completar documentos, coordenadas y manuales despues.',
    },
  ],
  recommendations: [
    {
      id: 'activation-recommendation-permissions',
      stage: 'org_roles_permissions',
      recommendation_kind: 'permission_profile',
      title: 'Crear perfiles de permiso propios del tenant',
      rationale: 'Solvane abre espacios configurables; no impone organigrama predeterminado.',
      status: 'draft',
      human_gate_required: true,
      proposed_payload: {
        mode: 'draft_from_owner_context',
        applies_to: ['positions', 'views', 'field_core', 'workspace'],
      },
    },
  ],
});

export interface ActivationStartInput {
  current_stage?: string;
  desired_outcome?: string;
  status?: string;
  company_context_summary?: string;
}

const activationStartDefaults: Required<ActivationStartInput> = {
  current_stage: 'company_profile',
  desired_outcome:
    'Configurar Solvane desde Welcome para operar Workspace, Field Core y memoria persistente.',
  status: 'in_progress',
  company_context_summary:
    'Owner configura empresa, seats, roles, permisos, llaves por referencia, contexto y puntos operativos.',
};

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The surface's data and status for one activation call's result. */
export function activationReadOf(result: BackendResult): ActivationRead {
  const builtIn = surfaceStatuses.activation;
  if (result.ok) {
    return {
      data: isObject(result.data) ? (result.data as ActivationResponse) : activationFixture,
      status: withReadState(builtIn, result.readState, {
        backendState: 'connectable_endpoint',
        detail: result.mode,
        mode: result.mode,
        sourceHealth: result.sourceHealth,
      }),
    };
  }
  return {
    data: activationFixture,
    status: withReadState(builtIn, result.readState, {
      backendState: result.status === null ? 'not_connected' : 'connectable_endpoint',
      detail: result.error ?? '',
      mode: result.mode,
      sourceHealth: result.sourceHealth,
    }),
  };
}

export async function readActivationSession(settings?: BackendSettings): Promise<ActivationRead> {
  const { method, path } = platformCalls.readActivationSession;
  return activationReadOf(await backendRequest(path, { method }, settings));
}

export async function startActivationSession(
  input: ActivationStartInput = {},
  settings?: BackendSettings,
): Promise<ActivationRead> {
  const { method, path } = platformCalls.startActivationSession;
  const body = { ...activationStartDefaults, ...input };
  return activationReadOf(await backendRequest(path, { method, body }, settings));
}
