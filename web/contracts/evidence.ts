import { z } from './zodMini';
import {
  Confidence,
  EvidenceFormat,
  EvidenceLocalState,
  EvidenceState,
  EvidenceSubLevel,
  VoiceCaptureState,
} from './enums';
import {
  EvidenceAssetId,
  EvidenceId,
  EvidenceRequirementId,
  ExtractionId,
  PersonId,
  SufficiencyCheckId,
  TenantId,
  VoiceCaptureId,
  WorkItemId,
} from './identifiers';
import { HexDigest, Integer, JsonMap, NonEmptyText, Text, Timestamp } from './primitives';
import { optional, record } from './record';
import { SourceHealth } from './shared';

/** Evidence that a work item must (or, when `required` is false, may) produce. */
export const EvidenceRequirement = record({
  id: EvidenceRequirementId,
  tenant_id: TenantId,
  work_item_id: WorkItemId,
  description: NonEmptyText,
  expected_formats: z._default(z.array(EvidenceFormat), []),
  min_count: z._default(Integer.check(z.gt(0)), 1),
  required: z._default(z.boolean(), true),
  created_at: Timestamp,
});
export type EvidenceRequirement = z.infer<typeof EvidenceRequirement>;

/**
 * One piece of evidence. `state` is the platform's processing state and `local_state` the capturing
 * device's, independent of each other. `idempotency_key` is plain text.
 */
export const Evidence = record({
  id: EvidenceId,
  tenant_id: TenantId,
  work_item_id: optional(WorkItemId),
  requirement_id: optional(EvidenceRequirementId),
  submitted_by_person_id: PersonId,
  format: EvidenceFormat,
  sub_level: optional(EvidenceSubLevel),
  state: z._default(EvidenceState, 'received'),
  local_state: optional(EvidenceLocalState),
  source_health: SourceHealth,
  idempotency_key: optional(Text),
  captured_at: Timestamp,
  created_at: Timestamp,
});
export type Evidence = z.infer<typeof Evidence>;

/** The stored file behind an evidence item, with its SHA-256 digest in lower-case hexadecimal. */
export const EvidenceAsset = record({
  id: EvidenceAssetId,
  tenant_id: TenantId,
  evidence_id: EvidenceId,
  storage_path: NonEmptyText,
  mime_type: NonEmptyText,
  byte_size: Integer.check(z.gte(0)),
  file_hash: HexDigest,
  created_at: Timestamp,
});
export type EvidenceAsset = z.infer<typeof EvidenceAsset>;

/** The result of running a parser over an evidence item: extracted text and named fields. */
export const Extraction = record({
  id: ExtractionId,
  tenant_id: TenantId,
  evidence_id: EvidenceId,
  parser: NonEmptyText,
  extracted_text: optional(Text),
  fields: optional(JsonMap),
  confidence: Confidence,
  source_health: SourceHealth,
  created_at: Timestamp,
});
export type Extraction = z.infer<typeof Extraction>;

/** Whether an evidence item suffices, what is missing and why. */
export const SufficiencyCheck = record({
  id: SufficiencyCheckId,
  tenant_id: TenantId,
  evidence_id: EvidenceId,
  passed: z.boolean(),
  missing: z._default(z.array(Text), []),
  confidence: Confidence,
  source_health: SourceHealth,
  reasons: z._default(z.array(Text), []),
  created_at: Timestamp,
});
export type SufficiencyCheck = z.infer<typeof SufficiencyCheck>;

/** A spoken report and its transcription. */
export const VoiceCapture = record({
  id: VoiceCaptureId,
  tenant_id: TenantId,
  work_item_id: optional(WorkItemId),
  submitted_by_person_id: PersonId,
  state: z._default(VoiceCaptureState, 'idle'),
  transcript: optional(Text),
  confidence: optional(Confidence),
  provider_ref: optional(Text),
  duration_seconds: optional(z.number().check(z.gte(0))),
  source_health: SourceHealth,
  idempotency_key: optional(Text),
  created_at: Timestamp,
});
export type VoiceCapture = z.infer<typeof VoiceCapture>;
