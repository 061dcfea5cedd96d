import type { AccessType } from '../enums';
import { deepFreeze } from './freeze';
import { describePoint } from './point';
import { demoSource, type ViewContentSource } from './source';
import { workItemCards } from './workItems';

// Values several surfaces share: the shell's side status rows, the Escenarios sources, the Field Core
// point summary and the Gestor's view of the demo agent grant.

export interface ScenarioSource {
  readonly label: string;
  readonly value: string;
  readonly detail: string;
}

export interface FieldPointSummary {
  /** "25.6866, -100.3161" */
  readonly coordinate: string;
  /** "320m tolerancia" */
  readonly radius: string;
  /** "320m" */
  readonly radiusOption: string;
  /** "07:20-09:10", or "Sin ventana" */
  readonly window: string;
}

export interface ManagerGrantView {
  /** "sol_tnt_fixture_" and the grant's fingerprint with its first ":" turned into "_". */
  readonly key: string;
  readonly mcpUrl: string;
  readonly restBase: string;
  readonly accessType: AccessType;
  /** The grant's scopes joined by " + ". */
  readonly scopes: string;
}

export interface FixtureSnapshot {
  readonly sideStatus: readonly string[];
  readonly scenarioSources: readonly ScenarioSource[];
  readonly field: FieldPointSummary;
  readonly manager: ManagerGrantView;
}

/** Prefix of the fixture key text the Gestor turns back into the grant's fingerprint. */
export const FIXTURE_KEY_PREFIX = 'sol_tnt_fixture_';

// Shown when the grant has no address of its own; never contacted.
const PLACEHOLDER_MCP_URL = 'https://mcp.example.com/tenant/demo';
const PLACEHOLDER_REST_BASE = 'https://api.example.com/v1';

export function buildFixtureSnapshot(source: ViewContentSource, workItemCount: number): FixtureSnapshot {
  const { agentAccessGrant: grant, checkpoint, evaluationSnapshot, kpi, registrationPoint } = source.fixtures;
  const point = describePoint(registrationPoint);
  // A checkpoint without a measured value says so rather than showing a made-up figure.
  const checkpointValue = checkpoint.actual_value === null ? 'Sin dato' : `${checkpoint.actual_value}%`;
  return deepFreeze({
    sideStatus: ['5 check-ins de muestra', '2 decisiones simuladas', '3 metas fixture'],
    scenarioSources: [
      { label: 'Histórico', value: '12 cierres', detail: 'Patrones y deuda acumulada' },
      { label: 'Día', value: `${workItemCount} cards`, detail: 'Avance, bloqueos y evidencia' },
      { label: 'Mañana', value: '6 borradores', detail: 'Continuidad sugerida' },
      { label: 'Metas', value: checkpointValue, detail: kpi.name },
      {
        label: 'Evaluación',
        value: `${evaluationSnapshot.score}%`,
        detail: evaluationSnapshot.note ?? 'Sin nota',
      },
      {
        label: 'Memoria',
        value: 'Letta + Obsidian + Supabase',
        detail: 'Contexto conversacional y operativo',
      },
    ],
    field: {
      coordinate: point.coordinates,
      radius: `${registrationPoint.radius_m}m tolerancia`,
      radiusOption: `${registrationPoint.radius_m}m`,
      window: point.windows,
    },
    manager: {
      key: FIXTURE_KEY_PREFIX + grant.key_fingerprint.replace(':', '_'),
      mcpUrl: grant.mcp_url ?? PLACEHOLDER_MCP_URL,
      restBase: grant.rest_base ?? PLACEHOLDER_REST_BASE,
      accessType: grant.access_type,
      scopes: grant.tenant_scope.join(' + '),
    },
  });
}

export const fixtureSnapshot: FixtureSnapshot = buildFixtureSnapshot(demoSource, workItemCards.length);
