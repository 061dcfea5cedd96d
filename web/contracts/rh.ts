import { z } from './zodMini';
import {
  ActorKind,
  AiReportState,
  RhCaseEventType,
  RhCaseSeverity,
  RhCaseStatus,
  RhCaseType,
  RhDossierStatus,
  Trend,
} from './enums';
import {
  AiReportDraftId,
  ApprovalRequestId,
  PersonId,
  RhCaseEventId,
  RhCaseId,
  RhDossierId,
  TenantId,
} from './identifiers';
import { Integer, JsonMap, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record } from './record';
import { SourceHealth } from './shared';

/** The latest reading held inside a dossier, optionally tied to the report draft it came from. */
export const DossierReading = record({
  text: NonEmptyText,
  ai_report_draft_id: optional(AiReportDraftId),
  state: optional(AiReportState),
});
export type DossierReading = z.infer<typeof DossierReading>;

const rhDossierShape = {
  id: RhDossierId,
  tenant_id: TenantId,
  person_id: PersonId,
  period_start: Timestamp,
  period_end: Timestamp,
  events_count: z._default(Integer.check(z.gte(0)), 0),
  anomalies_count: z._default(Integer.check(z.gte(0)), 0),
  evidence_sufficiency_pct: optional(z.number().check(z.gte(0), z.lte(100))),
  solvane_reading: NonEmptyText,
  latest_solvane_reading: optional(DossierReading),
  trend: z._default(Trend, 'unknown'),
  open_cases_count: z._default(Integer.check(z.gte(0)), 0),
  status: z._default(RhDossierStatus, 'active'),
  source_health: SourceHealth,
  approval_request_id: optional(ApprovalRequestId),
  created_at: Timestamp,
};

/** The RH dossier of one person over one period, with the platform's reading of the situation. */
export const RhDossier = record(rhDossierShape);
export type RhDossier = z.infer<typeof RhDossier>;

/** The same dossier with `solvane_reading` optional; the field keeps its place in the order. */
export const RhDossierWithoutReading = record({ ...rhDossierShape, solvane_reading: optional(NonEmptyText) });
export type RhDossierWithoutReading = z.infer<typeof RhDossierWithoutReading>;

/** How an RH case was closed, and through which approval. */
export const RhCaseResolution = record({
  outcome: z.enum(['resolved', 'dismissed']),
  text: NonEmptyText,
  resolved_by: PersonId,
  approval_request_id: ApprovalRequestId,
});
export type RhCaseResolution = z.infer<typeof RhCaseResolution>;

/**
 * An RH case about one person, anchored to a dossier. `evidence_refs` are free text references,
 * while `source_event_ids` and `supervisor_report_ids` are UUIDs.
 */
export const RhCase = record({
  id: RhCaseId,
  tenant_id: TenantId,
  dossier_id: RhDossierId,
  person_id: PersonId,
  case_type: RhCaseType,
  summary: NonEmptyText,
  status: z._default(RhCaseStatus, 'draft'),
  evidence_refs: z._default(z.array(Text), []),
  severity: z._default(RhCaseSeverity, 'medium'),
  source_event_ids: z._default(z.array(Uuid), []),
  supervisor_report_ids: z._default(z.array(Uuid), []),
  human_gate_required: z._default(z.boolean(), true),
  assigned_role: optional(Text),
  resolution: optional(RhCaseResolution),
  idempotency_key: optional(Text),
  approval_request_id: optional(ApprovalRequestId),
  source_health: SourceHealth,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type RhCase = z.infer<typeof RhCase>;

/** One entry of an RH case's event log. */
export const RhCaseEvent = record({
  id: RhCaseEventId,
  tenant_id: TenantId,
  case_id: RhCaseId,
  event_type: RhCaseEventType,
  actor_id: Uuid,
  actor_kind: ActorKind,
  payload: z._default(JsonMap, {}),
  approval_request_id: optional(ApprovalRequestId),
  created_at: Timestamp,
});
export type RhCaseEvent = z.infer<typeof RhCaseEvent>;
