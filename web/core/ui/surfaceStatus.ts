import { confidenceCeilingFor, type Confidence, type SourceHealthState } from '@solvane/contracts';
import type { StatusTone } from './statusTone';

// The provenance every surface declares under its module bar. The built-in statuses are stamped with
// one fixed reference time, so what the fixture screens show never depends on the clock.

export type DataMode = 'live' | 'snapshot' | 'fixture';
export type ReadState = 'pending' | 'loading' | 'ready' | 'empty' | 'error';
export type BackendState = 'connectable_endpoint' | 'fixture_adapter' | 'pending_endpoint' | 'not_connected';
export type StatusSurface =
  'activation' | 'chat' | 'workspace' | 'field' | 'scenarios' | 'log' | 'manager' | 'evaluation';

/** Where a piece of data comes from and how fresh it is. */
export interface StatusSourceHealth {
  readonly state: SourceHealthState;
  readonly as_of: string;
  readonly freshness_seconds: number | null;
  readonly connection_id: string | null;
}

/** The record a surface hands to `SourceHealthStrip`. */
export interface SurfaceStatus {
  readonly surface: StatusSurface;
  readonly label: string;
  readonly detail: string;
  readonly emptyLabel: string;
  readonly errorLabel: string;
  readonly backendState: BackendState;
  readonly mode: DataMode;
  readonly readState: ReadState;
  readonly sourceHealth: StatusSourceHealth;
  readonly endpointCount: number;
  readonly confidenceCeiling: Confidence;
  readonly liveAllowed: boolean;
}

export const fixtureAsOf = '2026-06-09T18:00:00.000Z';

const fixtureHealth = (state: SourceHealthState): StatusSourceHealth =>
  Object.freeze({ state, as_of: fixtureAsOf, freshness_seconds: null, connection_id: null });

export const sourceStateLabel = (state: SourceHealthState): string => state.toUpperCase();

export const sourceStateTones: Readonly<Record<SourceHealthState, StatusTone>> = {
  live: 'green',
  snapshot: 'cyan',
  manual: 'amber',
  pending: 'amber',
  stale: 'amber',
  error: 'red',
  disconnected: 'red',
};

export const backendStateLabels: Readonly<Record<BackendState, string>> = {
  connectable_endpoint: 'endpoint mapped',
  fixture_adapter: 'fixture adapter',
  pending_endpoint: 'endpoint pending',
  not_connected: 'not connected',
};

type StatusInput = Omit<SurfaceStatus, 'surface' | 'sourceHealth' | 'confidenceCeiling' | 'liveAllowed'> & {
  readonly health: SourceHealthState;
};

// A built-in status, settled: no built-in status is live, so the mode stays as given and LIVE is
// never allowed; the trust follows the source state.
function builtIn(surface: StatusSurface, { health, ...rest }: StatusInput): SurfaceStatus {
  const sourceHealth = fixtureHealth(health);
  const liveAllowed = rest.mode === 'live' && sourceHealth.state === 'live';
  return Object.freeze({
    ...rest,
    surface,
    sourceHealth,
    confidenceCeiling: confidenceCeilingFor(sourceHealth.state),
    liveAllowed,
  });
}

/** The built-in status of each surface. */
export const surfaceStatuses: Readonly<Record<StatusSurface, SurfaceStatus>> = Object.freeze({
  activation: builtIn('activation', {
    label: 'Welcome · fuente',
    detail: 'Welcome Activation · fixture/snapshot hasta Auth real.',
    backendState: 'connectable_endpoint',
    mode: 'fixture',
    readState: 'pending',
    health: 'pending',
    endpointCount: 2,
    emptyLabel: 'Sin sesión de activación.',
    errorLabel: 'Activation endpoint pendiente o sin respuesta.',
  }),
  chat: builtIn('chat', {
    label: 'Chat · fuente',
    detail: 'fixture',
    backendState: 'connectable_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 1,
    emptyLabel: 'Sin turnos en este chat.',
    errorLabel: 'No se pudo leer /v1/turns; respuesta fixture visible.',
  }),
  workspace: builtIn('workspace', {
    label: 'Workspace · fuente',
    detail: 'Cards desktop pendientes.',
    backendState: 'pending_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 6,
    emptyLabel: 'Sin work-cards para este filtro.',
    errorLabel: 'Workspace endpoint pendiente o sin respuesta.',
  }),
  field: builtIn('field', {
    label: 'Field Core · fuente',
    detail: 'Mobile-9 fixture; eventos pendientes.',
    backendState: 'connectable_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'manual',
    endpointCount: 5,
    emptyLabel: 'Sin eventos de campo para esta family.',
    errorLabel: 'Field Core endpoint pendiente o sin respuesta.',
  }),
  scenarios: builtIn('scenarios', {
    label: 'Escenarios · fuente',
    detail: 'Plan/Merlin fixture; tablero snapshot.',
    backendState: 'connectable_endpoint',
    mode: 'snapshot',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 2,
    emptyLabel: 'Sin escenarios para esta lente.',
    errorLabel: 'Escenarios endpoint pendiente o sin respuesta.',
  }),
  log: builtIn('log', {
    label: 'Bitácora · fuente',
    detail: 'Ledger/reportes pendientes.',
    backendState: 'pending_endpoint',
    mode: 'fixture',
    readState: 'ready',
    health: 'manual',
    endpointCount: 2,
    emptyLabel: 'Sin eventos en la ventana seleccionada.',
    errorLabel: 'Bitácora endpoint pendiente o sin respuesta.',
  }),
  manager: builtIn('manager', {
    label: 'Gestor · fuente',
    detail: 'Grants/secret slots pendientes.',
    backendState: 'pending_endpoint',
    mode: 'fixture',
    readState: 'pending',
    health: 'disconnected',
    endpointCount: 3,
    emptyLabel: 'Sin grants activos.',
    errorLabel: 'Gestor endpoint pendiente o sin respuesta.',
  }),
  evaluation: builtIn('evaluation', {
    label: 'Evaluación · fuente',
    detail: 'Snapshots de evaluación pendientes.',
    backendState: 'pending_endpoint',
    mode: 'snapshot',
    readState: 'ready',
    health: 'snapshot',
    endpointCount: 3,
    emptyLabel: 'Sin snapshots de evaluación.',
    errorLabel: 'Evaluación endpoint pendiente o sin respuesta.',
  }),
});
