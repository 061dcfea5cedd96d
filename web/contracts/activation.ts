import { z } from './zodMini';
import {
  ActivationSourceKind,
  ActivationStage,
  ActivationStatus,
  ContextArtifactKind,
  ContextArtifactStatus,
  MemorySourceKind,
  RecommendationKind,
  RecommendationStatus,
  SourceHealthState,
} from './enums';
import {
  ActivationRecommendationId,
  ActivationSessionId,
  ActivationStepId,
  ContextArtifactId,
  PersonId,
  SourceConnectionId,
  TenantId,
} from './identifiers';
import { JsonMap, NonEmptyText, Text, Timestamp } from './primitives';
import { optional, strictRecord, withRules } from './record';
import { rejectSecretKeys } from './secretKeys';
import { SourceHealth } from './shared';

// The guided onboarding of a tenant's owner: the session with its current stage and memory sources,
// one step per stage, the context documents brought in (by reference and fingerprint, never the raw
// file) and the recommendations drafted along the way, which a human decides on before they apply.

/** Where tenant memory for the activation is kept, with its health. */
export const MemorySource = strictRecord({
  kind: MemorySourceKind,
  label: NonEmptyText,
  reference: NonEmptyText,
  source_health_state: z._default(SourceHealthState, 'pending'),
});
export type MemorySource = z.infer<typeof MemorySource>;

/** The onboarding of one tenant. */
export const ActivationSession = strictRecord({
  id: ActivationSessionId,
  tenant_id: TenantId,
  owner_person_id: optional(PersonId),
  status: z._default(ActivationStatus, 'not_started'),
  current_stage: z._default(ActivationStage, 'owner_account'),
  desired_outcome: optional(Text),
  company_context_summary: optional(Text),
  memory_sources: z._default(z.array(MemorySource), []),
  source_health: SourceHealth,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type ActivationSession = z.infer<typeof ActivationSession>;

/** The work done for one stage of a session. */
export const ActivationStep = strictRecord({
  id: ActivationStepId,
  tenant_id: TenantId,
  session_id: ActivationSessionId,
  stage: ActivationStage,
  status: z._default(ActivationStatus, 'not_started'),
  source_kind: ActivationSourceKind,
  prompt: optional(Text),
  user_input_summary: optional(Text),
  generated_suggestion: optional(Text),
  human_confirmed: z._default(z.boolean(), false),
  source_health: SourceHealth,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type ActivationStep = z.infer<typeof ActivationStep>;

/** A piece of context brought into the activation, held by reference and fingerprint. */
export const ContextArtifact = strictRecord({
  id: ContextArtifactId,
  tenant_id: TenantId,
  activation_session_id: optional(ActivationSessionId),
  kind: ContextArtifactKind,
  title: NonEmptyText,
  storage_ref: optional(NonEmptyText),
  content_fingerprint: optional(NonEmptyText),
  source_connection_id: optional(SourceConnectionId),
  status: z._default(ContextArtifactStatus, 'uploaded'),
  extracted_summary: optional(Text),
  source_health: SourceHealth,
  created_by: optional(PersonId),
  created_at: Timestamp,
});
export type ContextArtifact = z.infer<typeof ContextArtifact>;

/**
 * A free-form proposal payload. Any field name, at any depth, that looks like it holds a secret is
 * refused with its own issue: activation records carry references and fingerprints, never secrets.
 */
export const ActivationPayload = withRules(JsonMap, [
  (payload, issues) => rejectSecretKeys(payload, issues, []),
]);
export type ActivationPayload = z.infer<typeof ActivationPayload>;

/** Something the platform proposes at a stage; a human decides before it is applied. */
export const ActivationRecommendation = strictRecord({
  id: ActivationRecommendationId,
  tenant_id: TenantId,
  session_id: ActivationSessionId,
  stage: ActivationStage,
  recommendation_kind: RecommendationKind,
  title: NonEmptyText,
  rationale: optional(Text),
  proposed_payload: z._default(ActivationPayload, {}),
  status: z._default(RecommendationStatus, 'draft'),
  human_gate_required: z._default(z.boolean(), true),
  source_health: SourceHealth,
  created_at: Timestamp,
  decided_by: optional(PersonId),
  decided_at: optional(Timestamp),
});
export type ActivationRecommendation = z.infer<typeof ActivationRecommendation>;
