import { z } from './zodMini';
import {
  AccessType,
  ActorKind,
  AgentName,
  GrantStatus,
  GrantValidity,
  ImportMappingStatus,
  RiskClass,
  SourceHealthState,
  TenantScope,
} from './enums';
import {
  AgentAccessGrantId,
  AgentGrantEventId,
  AuditEventId,
  ImportMappingId,
  PersonId,
  SecretSlotRef,
  SourceConnectionId,
  SourceHealthChangeId,
  TenantId,
} from './identifiers';
import { Integer, JsonMap, NonEmptyText, Text, Timestamp, Url, Uuid } from './primitives';
import { optional, record, strictRecord } from './record';

// Who asks for what (policy), what external agents may touch (access grants and their history),
// where data comes from (source connections and their health history, import mappings) and what
// was done (the append-only audit trail and its query).

/** Who performs an action: a human or an agent, with its tenant and role names. */
export const PolicyActor = record({
  id: Uuid,
  kind: ActorKind,
  agent: optional(AgentName),
  tenant_id: TenantId,
  roles: z._default(z.array(Text), []),
});
export type PolicyActor = z.infer<typeof PolicyActor>;

/** An action submitted for a policy decision, with the tenant that owns the resource. */
export const PolicyRequest = record({
  action: NonEmptyText,
  risk_class: RiskClass,
  actor: PolicyActor,
  resource_tenant_id: TenantId,
});
export type PolicyRequest = z.infer<typeof PolicyRequest>;

/**
 * Access given to an external agent or tool. The key itself is never part of the record: only the
 * secret slot that holds it and a fingerprint for display.
 */
export const AgentAccessGrant = strictRecord({
  id: AgentAccessGrantId,
  tenant_id: TenantId,
  name: NonEmptyText,
  access_type: AccessType,
  tenant_scope: z._default(z.array(TenantScope), []),
  permissions: z._default(z.array(NonEmptyText), []),
  risk_class: RiskClass,
  validity: GrantValidity,
  expires_at: optional(Timestamp),
  secret_slot_ref: SecretSlotRef,
  key_fingerprint: NonEmptyText,
  mcp_url: optional(Url),
  rest_base: optional(Url),
  status: z._default(GrantStatus, 'active'),
  created_by: PersonId,
  created_at: Timestamp,
  revoked_at: optional(Timestamp),
});
export type AgentAccessGrant = z.infer<typeof AgentAccessGrant>;

export const AgentGrantEventKind = z.enum(['created', 'revoked', 'validated', 'rejected']);
export type AgentGrantEventKind = z.infer<typeof AgentGrantEventKind>;

/** One entry of a grant's history. */
export const AgentGrantEvent = strictRecord({
  id: AgentGrantEventId,
  tenant_id: TenantId,
  grant_id: AgentAccessGrantId,
  event: AgentGrantEventKind,
  actor_id: Uuid,
  note: optional(Text),
  created_at: Timestamp,
});
export type AgentGrantEvent = z.infer<typeof AgentGrantEvent>;

/** A data source connected to the tenant; new connections start "disconnected". */
export const SourceConnection = record({
  id: SourceConnectionId,
  tenant_id: TenantId,
  name: NonEmptyText,
  kind: NonEmptyText,
  current_health: z._default(SourceHealthState, 'disconnected'),
  created_at: Timestamp,
});
export type SourceConnection = z.infer<typeof SourceConnection>;

/** One recorded change of a connection's health state. */
export const SourceHealthChange = record({
  id: SourceHealthChangeId,
  tenant_id: TenantId,
  connection_id: SourceConnectionId,
  state: SourceHealthState,
  previous_state: optional(SourceHealthState),
  freshness_seconds: optional(Integer.check(z.gte(0))),
  note: optional(Text),
  created_at: Timestamp,
});
export type SourceHealthChange = z.infer<typeof SourceHealthChange>;

/** How the columns of an imported table map onto the fields of a target entity. */
export const ImportMapping = record({
  id: ImportMappingId,
  tenant_id: TenantId,
  source_connection_id: optional(SourceConnectionId),
  name: NonEmptyText,
  target_entity: NonEmptyText,
  column_map: z._default(z.record(z.string(), Text), {}),
  status: z._default(ImportMappingStatus, 'draft'),
  created_at: Timestamp,
});
export type ImportMapping = z.infer<typeof ImportMapping>;

/** One entry of the tenant's append-only audit trail. */
export const AuditEvent = record({
  id: AuditEventId,
  tenant_id: TenantId,
  actor_id: Uuid,
  actor_kind: ActorKind,
  action: NonEmptyText,
  risk_class: optional(RiskClass),
  audit_ref: NonEmptyText,
  payload: z._default(JsonMap, {}),
  created_at: Timestamp,
});
export type AuditEvent = z.infer<typeof AuditEvent>;

export const AUDIT_QUERY_MAX_LIMIT = 500;

/** A query of the audit trail by time range and action-name prefix, at most 500 entries. */
export const AuditQuery = strictRecord({
  tenant_id: TenantId,
  from: Timestamp,
  to: Timestamp,
  action_prefix: optional(NonEmptyText),
  limit: z._default(Integer.check(z.gte(1), z.lte(AUDIT_QUERY_MAX_LIMIT)), AUDIT_QUERY_MAX_LIMIT),
});
export type AuditQuery = z.infer<typeof AuditQuery>;
