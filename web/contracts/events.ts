import { z } from './zodMini';
import {
  ApprovalStatus,
  Confidence,
  DriftClass,
  FieldAction,
  FieldEventStatus,
  FieldFamilyKey,
  RatificationDecision,
  RexVerdict,
  RiskClass,
  ShiftEventType,
  SourceHealthState,
  WorkItemEventType,
  WorkItemStatus,
} from './enums';
import {
  AiReportDraftId,
  ApprovalRequestId,
  CheckpointId,
  EvidenceAssetId,
  EvidenceId,
  ExtractionId,
  FieldEventId,
  GoalId,
  HumanRatificationId,
  MerlinProjectionId,
  PersonId,
  RexReviewId,
  ShiftEventId,
  ShiftId,
  SourceConnectionId,
  SufficiencyCheckId,
  TenantId,
  VoiceCaptureId,
  WorkItemEventId,
  WorkItemId,
} from './identifiers';
import { Text, Timestamp } from './primitives';
import { optional, record } from './record';
import { DeviceContext } from './shared';

// Domain events: something happened to one of the platform's records. Each event carries the ids of
// the records it concerns and the few values a consumer needs without fetching them. No event is
// strict; unlisted fields are dropped.

/** An event of one type: the envelope (type, tenant, time) followed by the type's own fields. */
function domainEvent<const Type extends string, Shape extends z.core.$ZodLooseShape>(
  type: Type,
  fields: Shape,
) {
  return record({ type: z.literal(type), tenant_id: TenantId, occurred_at: Timestamp, ...fields });
}

const eventSchemas = [
  domainEvent('work_item.assigned', { work_item_id: WorkItemId, assignee_person_id: PersonId }),
  domainEvent('work_item.status_changed', {
    work_item_id: WorkItemId,
    from: WorkItemStatus,
    to: WorkItemStatus,
  }),
  domainEvent('work_item.event_created', {
    work_item_id: WorkItemId,
    work_item_event_id: WorkItemEventId,
    event_type: WorkItemEventType,
  }),
  domainEvent('shift.started', { shift_id: ShiftId, person_id: PersonId, device: DeviceContext }),
  domainEvent('shift.ended', { shift_id: ShiftId, person_id: PersonId, device: DeviceContext }),
  domainEvent('shift.event_created', {
    shift_id: ShiftId,
    shift_event_id: ShiftEventId,
    event_type: ShiftEventType,
  }),
  domainEvent('evidence.captured', {
    evidence_id: EvidenceId,
    work_item_id: optional(WorkItemId),
    device: DeviceContext,
  }),
  domainEvent('evidence.uploaded', {
    evidence_id: EvidenceId,
    asset_id: EvidenceAssetId,
    device: DeviceContext,
  }),
  domainEvent('evidence.sync_failed', {
    evidence_id: EvidenceId,
    idempotency_key: Text,
    reason: Text,
    device: DeviceContext,
  }),
  domainEvent('evidence.extraction_completed', {
    evidence_id: EvidenceId,
    extraction_id: ExtractionId,
    confidence: Confidence,
  }),
  domainEvent('evidence.extraction_failed', { evidence_id: EvidenceId, reason: Text }),
  domainEvent('evidence.sufficiency_passed', { evidence_id: EvidenceId, check_id: SufficiencyCheckId }),
  domainEvent('evidence.sufficiency_failed', {
    evidence_id: EvidenceId,
    check_id: SufficiencyCheckId,
    missing: z._default(z.array(Text), []),
  }),
  domainEvent('voice_report.transcribed', {
    voice_capture_id: VoiceCaptureId,
    confidence: Confidence,
    device: DeviceContext,
  }),
  domainEvent('report.ai_drafted', { ai_report_draft_id: AiReportDraftId, subject_ref: Text }),
  domainEvent('report.human_ratified', {
    ai_report_draft_id: AiReportDraftId,
    ratification_id: HumanRatificationId,
    decision: RatificationDecision,
  }),
  domainEvent('rex.review.created', {
    rex_review_id: RexReviewId,
    verdict: RexVerdict,
    drift_class: DriftClass,
  }),
  domainEvent('drift.raised', {
    checkpoint_id: optional(CheckpointId),
    work_item_id: optional(WorkItemId),
    drift_class: DriftClass,
  }),
  domainEvent('drift.resolved', {
    checkpoint_id: optional(CheckpointId),
    work_item_id: optional(WorkItemId),
  }),
  domainEvent('merlin.projection.ready', {
    merlin_projection_id: MerlinProjectionId,
    goal_id: optional(GoalId),
  }),
  domainEvent('approval.requested', {
    approval_request_id: ApprovalRequestId,
    risk_class: RiskClass,
    action: Text,
  }),
  domainEvent('approval.resolved', { approval_request_id: ApprovalRequestId, status: ApprovalStatus }),
  domainEvent('gestor.proposal.created', { approval_request_id: optional(ApprovalRequestId), action: Text }),
  domainEvent('source.health_changed', {
    connection_id: SourceConnectionId,
    state: SourceHealthState,
    previous_state: optional(SourceHealthState),
  }),
  domainEvent('field.event_recorded', {
    field_event_id: FieldEventId,
    family: FieldFamilyKey,
    event_type: FieldAction,
    status: FieldEventStatus,
    device: DeviceContext,
  }),
] as const;

export type DomainEventType = z.output<(typeof eventSchemas)[number]['shape']['type']>;

/** The 25 event type names, in their declared order: each schema's one `type` literal. */
export const DOMAIN_EVENT_TYPES = eventSchemas.map(
  (schema) => schema.shape.type.def.values[0] as DomainEventType,
);

const unknownTypeMessage = `Unknown event type: expected one of ${DOMAIN_EVENT_TYPES.map((type) => `"${type}"`).join(', ')}`;

/**
 * Any domain event, chosen by its `type`. A missing or unknown `type` yields one issue at `type`
 * listing the accepted names, and no other field is examined; a value that is not an object yields
 * one issue at the root.
 */
export const DomainEvent = z.discriminatedUnion('type', eventSchemas, {
  error: (issue) => (issue.code === 'invalid_union' ? unknownTypeMessage : undefined),
});
export type DomainEvent = z.infer<typeof DomainEvent>;

/** The event of one type. */
export type DomainEventOf<Type extends DomainEventType> = Extract<DomainEvent, { type: Type }>;
