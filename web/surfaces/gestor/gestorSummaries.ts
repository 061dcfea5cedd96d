import {
  FIXTURE_KEY_PREFIX,
  fixtureSnapshot,
  managerContent,
  type ManagerGrantView,
} from '@solvane/contracts';

// What the Gestor shows of the external agent's access grant and of the decision core. The grant is
// shown by reference and fingerprint only: no record here ever holds a secret.

export interface AgentGrantSummary {
  readonly accessType: string;
  readonly keyRef: string;
  readonly mcpUrl: string;
  readonly restBase: string;
  readonly scopes: string;
  readonly secretPolicy: string;
}

export interface DecisionCoreSummary {
  readonly auditState: string;
  readonly backendPatch: string;
  readonly dispatchState: string;
  readonly ownerSignature: string;
  readonly tenantState: string;
  readonly participants: readonly string[];
  readonly dimensions: readonly string[];
  readonly gates: readonly string[];
  readonly summary: string;
}

/**
 * The key reference behind a fixture key: the fixture prefix dropped and the first "_" turned back
 * into the ":" the fingerprint had.
 */
export function keyReference(fixtureKey: string): string {
  const rest = fixtureKey.startsWith(FIXTURE_KEY_PREFIX)
    ? fixtureKey.slice(FIXTURE_KEY_PREFIX.length)
    : fixtureKey;
  return `AgentAccessGrant · ${rest.replace('_', ':')}`;
}

/** Permission entries of a text written space-separated or one per line, with or without "-" bullets. */
export function permissionEntries(text: string): readonly string[] {
  return text
    .split(/\s+/)
    .map((entry) => (entry.startsWith('-') ? entry.slice(1) : entry))
    .filter((entry) => entry.length > 0);
}

export function grantSummaryOf(grant: ManagerGrantView): AgentGrantSummary {
  return Object.freeze({
    accessType: grant.accessType,
    keyRef: keyReference(grant.key),
    mcpUrl: grant.mcpUrl,
    restBase: grant.restBase,
    scopes: grant.scopes,
    secretPolicy: 'secret_slot_ref visible; secreto nunca visible',
  });
}

export const agentGrantSummary: AgentGrantSummary = grantSummaryOf(fixtureSnapshot.manager);

export const agentPermissionList: readonly string[] = Object.freeze(
  permissionEntries(managerContent.agentPermissions),
);

export const decisionCoreSummary: DecisionCoreSummary = Object.freeze({
  auditState: 'PATCH A-D PASS',
  backendPatch: 'switch default HOLD',
  dispatchState: 'Corvatel post-patch pre-LIVE',
  ownerSignature: 'NOT SIGNED',
  tenantState: 'NO LIVE tenant',
  participants: Object.freeze(['Solvane', 'Rex', 'Merlin', 'Gestor']),
  dimensions: Object.freeze(['Empresa', 'Area', 'Equipo', 'Persona']),
  gates: Object.freeze(['Human Gate', 'Capability Layer', 'source_health', 'audit_ref']),
  summary:
    'Decision Core queda trazable para control, pero no se presenta como consola IA paralela ni como tenant conectado.',
});
