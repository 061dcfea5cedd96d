import { z } from './zodMini';
import {
  ActorKind,
  AgentName,
  AiReportState,
  ApprovalStatus,
  Confidence,
  GeneratedBy,
  RatificationDecision,
  RiskClass,
  SubjectKind,
} from './enums';
import { AiReportDraftId, ApprovalRequestId, HumanRatificationId, PersonId, TenantId } from './identifiers';
import { JsonMap, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record, withRules } from './record';
import { SourceHealth } from './shared';

/**
 * The shape of a report written by an agent (or a human) about `subject_ref`, citing evidence by
 * id. The validated form `AiReportDraft` adds the human-gate rules.
 */
export const AiReportDraftShape = record({
  id: AiReportDraftId,
  tenant_id: TenantId,
  subject_ref: NonEmptyText,
  state: z._default(AiReportState, 'ai_drafted'),
  body: NonEmptyText,
  evidence_refs: z._default(z.array(Uuid), []),
  source_health: SourceHealth,
  confidence: Confidence,
  missing_evidence: z._default(z.array(Text), []),
  recommended_action: optional(Text),
  subject_kind: z._default(SubjectKind, 'other'),
  required_human_review: z._default(z.boolean(), true),
  generated_by: z._default(GeneratedBy, 'ai_draft'),
  ratification_id: optional(HumanRatificationId),
  created_by_agent: AgentName,
  audit_ref: NonEmptyText,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type AiReportDraftShape = z.infer<typeof AiReportDraftShape>;

/**
 * A report draft that keeps AI output behind a human gate: it must cite evidence, a draft about a
 * person or case or with low or no confidence always requires human review, what requires review is
 * never auto-accepted, and a ratified draft names its ratification.
 */
export const AiReportDraft = withRules(AiReportDraftShape, [
  {
    path: 'evidence_refs',
    message: 'un reporte RH sin evidencia citada es inválido (evidence_refs >= 1)',
    violatedBy: (draft) => draft.evidence_refs.length === 0,
  },
  {
    path: 'required_human_review',
    message: 'la revisión humana NO es desactivable cuando el sujeto es persona o caso',
    violatedBy: (draft) =>
      (draft.subject_kind === 'person' || draft.subject_kind === 'case') &&
      draft.required_human_review !== true,
  },
  {
    path: 'required_human_review',
    message: 'confianza low|none fuerza required_human_review===true',
    violatedBy: (draft) =>
      (draft.confidence === 'low' || draft.confidence === 'none') && draft.required_human_review !== true,
  },
  {
    path: 'ratification_id',
    message: 'un draft ratificado exige la referencia a su ratificación',
    violatedBy: (draft) => draft.state === 'ratified' && draft.ratification_id === null,
  },
  {
    path: 'state',
    message: 'required_human_review excluye auto_accepted_low_risk: lo que exige humano no se auto-acepta',
    violatedBy: (draft) => draft.required_human_review === true && draft.state === 'auto_accepted_low_risk',
  },
]);
export type AiReportDraft = z.infer<typeof AiReportDraft>;

/**
 * A request for a human decision on an action of a given risk class, and once resolved, who
 * resolved it and when.
 */
export const ApprovalRequest = record({
  id: ApprovalRequestId,
  tenant_id: TenantId,
  action: NonEmptyText,
  risk_class: RiskClass,
  status: z._default(ApprovalStatus, 'requested'),
  requested_by_actor_id: Uuid,
  requested_by_kind: ActorKind,
  reason: NonEmptyText,
  affected: optional(Text),
  proposed_change: optional(JsonMap),
  evidence_used: z._default(z.array(Text), []),
  approver_role: optional(Text),
  resolved_by_person_id: optional(PersonId),
  resolved_at: optional(Timestamp),
  created_at: Timestamp,
});
export type ApprovalRequest = z.infer<typeof ApprovalRequest>;

/** A person's decision on an AI report draft, optionally through an approval request. */
export const HumanRatification = record({
  id: HumanRatificationId,
  tenant_id: TenantId,
  ai_report_draft_id: optional(AiReportDraftId),
  approval_request_id: optional(ApprovalRequestId),
  ratified_by_person_id: PersonId,
  decision: RatificationDecision,
  note: optional(Text),
  created_at: Timestamp,
});
export type HumanRatification = z.infer<typeof HumanRatification>;
