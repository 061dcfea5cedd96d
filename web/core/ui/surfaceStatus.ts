import {
  confidenceCeilingFor,
  type Confidence,
  type SourceHealth,
  type SourceHealthState,
} from '@solvane/contracts';
import type { StatusTone } from './statusTone';

// The provenance record each surface hands to its source-health strip, the labels and tones the strip
// shows for it, and the fixed statuses of the fixture-driven surfaces. Those statuses are stamped with
// one reference time, so what the fixture screens show never depends on the clock.

/** Which data a surface may claim to show. */
export type DataMode = 'live' | 'snapshot' | 'fixture';

/** How far the last read went. */
export type ReadState = 'pending' | 'loading' | 'ready' | 'empty' | 'error';

/** How far the backend side of a surface is mapped. */
export type BackendState = 'connectable_endpoint' | 'fixture_adapter' | 'pending_endpoint' | 'not_connected';

export type StatusSurface =
  'activation' | 'chat' | 'workspace' | 'field' | 'scenarios' | 'log' | 'manager' | 'evaluation';

export interface SurfaceStatus {
  surface: StatusSurface;
  label: string;
  detail: string;
  emptyLabel: string;
  errorLabel: string;
  backendState: BackendState;
  mode: DataMode;
  readState: ReadState;
  sourceHealth: SourceHealth;
  endpointCount: number;
  confidenceCeiling: Confidence;
  liveAllowed: boolean;
}

export const backendStateLabels: Readonly<Record<BackendState, string>> = {
  connectable_endpoint: 'endpoint mapped',
  fixture_adapter: 'fixture adapter',
  pending_endpoint: 'endpoint pending',
  not_connected: 'not connected',
};

export const sourceStateTones: Readonly<Record<SourceHealthState, StatusTone>> = {
  live: 'green',
  snapshot: 'cyan',
  manual: 'amber',
  pending: 'amber',
  stale: 'amber',
  error: 'red',
  disconnected: 'red',
};

/** The upper-case label of a source-health state ("SNAPSHOT", "DISCONNECTED"...). */
export function sourceStateLabel(state: SourceHealthState): string {
  return state.toUpperCase();
}

/** The reference time of every built-in status. */
export const fixtureAsOf = '2026-06-09T18:00:00.000Z';

const healthAt = (state: SourceHealthState): SourceHealth => ({
  state,
  as_of: fixtureAsOf,
  freshness_seconds: null,
  connection_id: null,
});

type StatusInput = Omit<SurfaceStatus, 'confidenceCeiling' | 'liveAllowed' | 'sourceHealth'> & {
  health: SourceHealthState;
};

/** A built-in status with its trust and LIVE flag derived from its mode and health. */
function settled({ health, ...status }: StatusInput): SurfaceStatus {
  const sourceHealth = healthAt(health);
  return {
    ...status,
    sourceHealth,
    confidenceCeiling: confidenceCeilingFor(health),
    liveAllowed: status.mode === 'live' && health === 'live',
  };
}

/** The fixed statuses of the fixture-driven surfaces built so far; none may be called LIVE. */
export const surfaceStatuses = {
  workspace: settled({
    surface: 'workspace',
    label: 'Workspace · fuente',
    detail: 'Cards desktop pendientes.',
    emptyLabel: 'Sin work-cards para este filtro.',
    errorLabel: 'Workspace endpoint pendiente o sin respuesta.',
    backendState: 'pending_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 6,
  }),
  field: settled({
    surface: 'field',
    label: 'Field Core · fuente',
    detail: 'Mobile-9 fixture; eventos pendientes.',
    emptyLabel: 'Sin eventos de campo para esta family.',
    errorLabel: 'Field Core endpoint pendiente o sin respuesta.',
    backendState: 'connectable_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'manual',
    endpointCount: 5,
  }),
  scenarios: settled({
    surface: 'scenarios',
    label: 'Escenarios · fuente',
    detail: 'Plan/Merlin fixture; tablero snapshot.',
    emptyLabel: 'Sin escenarios para esta lente.',
    errorLabel: 'Escenarios endpoint pendiente o sin respuesta.',
    backendState: 'connectable_endpoint',
    mode: 'snapshot',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 2,
  }),
} as const satisfies Partial<Record<StatusSurface, SurfaceStatus>>;
