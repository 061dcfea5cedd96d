// The record each surface hands to its source-health strip, and the built-in statuses the
// fixture surfaces show. A status is always "settled": its trust and its LIVE flag are derived from
// its mode and source health, never set by hand, so no strip can claim more than the evidence.

import {
  confidenceCeilingFor,
  fixtureDisconnectedHealth,
  fixtureManualHealth,
  fixturePendingHealth,
  fixtureSnapshotHealth,
  isLiveAllowed,
  resolveDataMode,
  type BackendState,
  type Confidence,
  type DataMode,
  type ReadState,
  type SourceHealth,
} from '../settings/sourceHealth';

export type SurfaceKey =
  'activation' | 'chat' | 'workspace' | 'field' | 'scenarios' | 'log' | 'manager' | 'evaluation';

export interface SurfaceStatus {
  surface: SurfaceKey;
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

/** What a status is made from; the derived fields are filled in by settling. */
export type SurfaceStatusInput = Omit<
  SurfaceStatus,
  'confidenceCeiling' | 'liveAllowed' | 'endpointCount'
> & {
  endpointCount?: number;
};

/** Derives trust and the LIVE flag; a "live" mode without live evidence is brought down. */
export function settleSurfaceStatus(status: SurfaceStatusInput): SurfaceStatus {
  const mode = status.mode === 'live' ? resolveDataMode('live', status.sourceHealth) : status.mode;
  return {
    ...status,
    mode,
    endpointCount: status.endpointCount ?? 0,
    confidenceCeiling: confidenceCeilingFor(status.sourceHealth.state),
    liveAllowed: isLiveAllowed(mode, status.sourceHealth),
  };
}

type BuiltIn = readonly [
  label: string,
  detail: string,
  backendState: BackendState,
  mode: DataMode,
  readState: ReadState,
  health: SourceHealth,
  endpointCount: number,
  emptyLabel: string,
  errorLabel: string,
];

const builtIns: Readonly<Record<SurfaceKey, BuiltIn>> = {
  activation: [
    'Welcome · fuente',
    'Welcome Activation · fixture/snapshot hasta Auth real.',
    'connectable_endpoint',
    'fixture',
    'pending',
    fixturePendingHealth,
    2,
    'Sin sesión de activación.',
    'Activation endpoint pendiente o sin respuesta.',
  ],
  chat: [
    'Chat · fuente',
    'fixture',
    'connectable_endpoint',
    'fixture',
    'ready',
    fixtureSnapshotHealth,
    1,
    'Sin turnos en este chat.',
    'No se pudo leer /v1/turns; respuesta fixture visible.',
  ],
  workspace: [
    'Workspace · fuente',
    'Cards desktop pendientes.',
    'pending_endpoint',
    'fixture',
    'ready',
    fixtureSnapshotHealth,
    6,
    'Sin work-cards para este filtro.',
    'Workspace endpoint pendiente o sin respuesta.',
  ],
  field: [
    'Field Core · fuente',
    'Mobile-9 fixture; eventos pendientes.',
    'connectable_endpoint',
    'fixture',
    'ready',
    fixtureManualHealth,
    5,
    'Sin eventos de campo para esta family.',
    'Field Core endpoint pendiente o sin respuesta.',
  ],
  scenarios: [
    'Escenarios · fuente',
    'Plan/Merlin fixture; tablero snapshot.',
    'connectable_endpoint',
    'snapshot',
    'ready',
    fixtureSnapshotHealth,
    2,
    'Sin escenarios para esta lente.',
    'Escenarios endpoint pendiente o sin respuesta.',
  ],
  log: [
    'Bitácora · fuente',
    'Ledger/reportes pendientes.',
    'pending_endpoint',
    'fixture',
    'ready',
    fixtureManualHealth,
    2,
    'Sin eventos en la ventana seleccionada.',
    'Bitácora endpoint pendiente o sin respuesta.',
  ],
  manager: [
    'Gestor · fuente',
    'Grants/secret slots pendientes.',
    'pending_endpoint',
    'fixture',
    'pending',
    fixtureDisconnectedHealth,
    3,
    'Sin grants activos.',
    'Gestor endpoint pendiente o sin respuesta.',
  ],
  evaluation: [
    'Evaluación · fuente',
    'Snapshots de evaluación pendientes.',
    'pending_endpoint',
    'snapshot',
    'ready',
    fixtureSnapshotHealth,
    3,
    'Sin snapshots de evaluación.',
    'Evaluación endpoint pendiente o sin respuesta.',
  ],
};

function builtInStatus(surface: SurfaceKey): SurfaceStatus {
  const [label, detail, backendState, mode, readState, sourceHealth, endpointCount, emptyLabel, errorLabel] =
    builtIns[surface];
  return Object.freeze(
    settleSurfaceStatus({
      surface,
      label,
      detail,
      emptyLabel,
      errorLabel,
      backendState,
      mode,
      readState,
      sourceHealth,
      endpointCount,
    }),
  );
}

/** The built-in status of every surface, settled; none of them is live. */
export const surfaceStatuses: Readonly<Record<SurfaceKey, SurfaceStatus>> = Object.freeze({
  activation: builtInStatus('activation'),
  chat: builtInStatus('chat'),
  workspace: builtInStatus('workspace'),
  field: builtInStatus('field'),
  scenarios: builtInStatus('scenarios'),
  log: builtInStatus('log'),
  manager: builtInStatus('manager'),
  evaluation: builtInStatus('evaluation'),
});

/** A copy of `status` with overrides applied and the read state set, settled again. */
export function withReadState(
  status: SurfaceStatusInput,
  readState: ReadState,
  overrides: Partial<SurfaceStatusInput> = {},
): SurfaceStatus {
  return settleSurfaceStatus({ ...status, ...overrides, readState });
}

/** A surface's status while its request is under way or its endpoint is still pending. */
export function pendingSurfaceStatus(surface: SurfaceKey): SurfaceStatus {
  return withReadState(surfaceStatuses[surface], 'pending', {
    detail: 'Endpoint pendiente; fixture/snapshot.',
    sourceHealth: fixturePendingHealth,
  });
}
