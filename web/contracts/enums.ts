import { z } from './zodMini';

// Every enumeration of the contracts, its values in declared order (`.options` lists them).
// TenantRole, PolicyRequirementLevel, PolicyDenialReason and MeasurementState belong to the
// platform's vocabulary without any record field that uses them.

// Actors, roles, risk and confidence

export const ActorKind = z.enum(['human', 'agent']);
export type ActorKind = z.infer<typeof ActorKind>;
export const AgentName = z.enum(['rex', 'merlin', 'gestor', 'coordinator', 'mcp', 'zevizarod']);
export type AgentName = z.infer<typeof AgentName>;
export const TenantRole = z.enum(['empleado', 'supervisor', 'gerente', 'director', 'admin_tenant', 'owner']);
export type TenantRole = z.infer<typeof TenantRole>;
export const RiskClass = z.enum(['R0', 'R1', 'R2', 'R3', 'R4']);
export type RiskClass = z.infer<typeof RiskClass>;
export const PolicyRequirementLevel = z.enum(['none', 'configurable', 'required', 'blocked']);
export type PolicyRequirementLevel = z.infer<typeof PolicyRequirementLevel>;
export const PolicyDenialReason = z.enum([
  'cross_tenant_denied',
  'risk_r4_forbidden',
  'role_permission_denied',
  'human_gate_required',
]);
export type PolicyDenialReason = z.infer<typeof PolicyDenialReason>;
export const Confidence = z.enum(['none', 'low', 'medium', 'high']);
export type Confidence = z.infer<typeof Confidence>;
export const ScopeLevel = z.enum(['company', 'area', 'team', 'person']);
export type ScopeLevel = z.infer<typeof ScopeLevel>;

// Sources, devices and the outbox

export const SourceHealthState = z.enum([
  'live',
  'snapshot',
  'manual',
  'pending',
  'stale',
  'error',
  'disconnected',
]);
export type SourceHealthState = z.infer<typeof SourceHealthState>;
export const SyncState = z.enum(['synced', 'pending', 'outbox_queued', 'sync_failed']);
export type SyncState = z.infer<typeof SyncState>;
export const MeasurementState = z.enum(['measured', 'unknown']);
export type MeasurementState = z.infer<typeof MeasurementState>;
export const OutboxKind = z.enum([
  'evidence',
  'voice',
  'shift',
  'status',
  'approval',
  'safety',
  'field_event',
]);
export type OutboxKind = z.infer<typeof OutboxKind>;
export const OutboxPriority = z.enum(['normal', 'critical']);
export type OutboxPriority = z.infer<typeof OutboxPriority>;
export const OutboxState = z.enum([
  'local_draft',
  'queued',
  'syncing',
  'synced',
  'duplicate_acknowledged',
  'failed_retryable',
  'failed_needs_user',
]);
export type OutboxState = z.infer<typeof OutboxState>;
export const OutboxReceiptStatus = z.enum(['received', 'applied', 'duplicate']);
export type OutboxReceiptStatus = z.infer<typeof OutboxReceiptStatus>;

// Organisation and planning

export const MembershipStatus = z.enum(['active', 'suspended', 'invited']);
export type MembershipStatus = z.infer<typeof MembershipStatus>;
export const PeriodKind = z.enum([
  'daily',
  'weekly',
  'monthly',
  'bimonthly',
  'quarterly',
  'four_monthly',
  'biannual',
  'annual',
]);
export type PeriodKind = z.infer<typeof PeriodKind>;
export const GoalStatus = z.enum(['draft', 'active', 'closed']);
export type GoalStatus = z.infer<typeof GoalStatus>;
export const KpiDirection = z.enum(['increase', 'decrease', 'maintain']);
export type KpiDirection = z.infer<typeof KpiDirection>;
export const CheckpointStatus = z.enum(['open', 'closed']);
export type CheckpointStatus = z.infer<typeof CheckpointStatus>;
export const PlanStatus = z.enum(['draft', 'proposed', 'approved']);
export type PlanStatus = z.infer<typeof PlanStatus>;
export const DriftClass = z.enum(['none', 'negative', 'neutral', 'positive', 'uncertain']);
export type DriftClass = z.infer<typeof DriftClass>;

// Work items and evidence

export const WorkItemStatus = z.enum(['assigned', 'in_progress', 'blocked', 'done', 'cancelled']);
export type WorkItemStatus = z.infer<typeof WorkItemStatus>;
export const WorkItemPriority = z.enum(['low', 'medium', 'high']);
export type WorkItemPriority = z.infer<typeof WorkItemPriority>;
export const WorkItemEventType = z.enum([
  'assigned',
  'started',
  'evidence_attached',
  'status_changed',
  'checkin',
  'checkout',
  'rex_reviewed',
  'merlin_projected',
  'approval_requested',
  'approval_resolved',
  'incident_raised',
]);
export type WorkItemEventType = z.infer<typeof WorkItemEventType>;
export const EvidenceFormat = z.enum([
  'jpeg',
  'jpg',
  'png',
  'mp4',
  'pdf_native',
  'pdf_scanned',
  'csv',
  'xlsx',
  'xls',
  'docx',
  'txt',
  'audio',
  'text_fallback',
]);
export type EvidenceFormat = z.infer<typeof EvidenceFormat>;
export const EvidenceSubLevel = z.enum(['p0_direct', 'p0_best_effort', 'p0_preserve_no_pretend']);
export type EvidenceSubLevel = z.infer<typeof EvidenceSubLevel>;
export const EvidenceState = z.enum([
  'received',
  'classified',
  'interpreted',
  'sufficiency_checked',
  'validated',
  'needs_revision',
  'rejected_or_replaced',
]);
export type EvidenceState = z.infer<typeof EvidenceState>;
export const EvidenceLocalState = z.enum([
  'captured',
  'queued',
  'uploaded',
  'extraction_pending',
  'sufficiency_pending',
  'accepted',
  'needs_revision',
]);
export type EvidenceLocalState = z.infer<typeof EvidenceLocalState>;
export const VoiceCaptureState = z.enum([
  'idle',
  'recording',
  'transcribing',
  'awaiting_human_confirmation',
  'submitted',
  'failed',
]);
export type VoiceCaptureState = z.infer<typeof VoiceCaptureState>;

// Field operations

export const FieldFamilyKey = z.enum(['attendance', 'logistics', 'sales', 'service']);
export type FieldFamilyKey = z.infer<typeof FieldFamilyKey>;
export const RegistrationPointKind = z.enum(['branch', 'client', 'yard', 'logistic_point', 'external']);
export type RegistrationPointKind = z.infer<typeof RegistrationPointKind>;
export const RegistrationPointStatus = z.enum(['active', 'archived']);
export type RegistrationPointStatus = z.infer<typeof RegistrationPointStatus>;
export const CoordinatesSource = z.enum(['google_maps', 'manual', 'mobile_capture']);
export type CoordinatesSource = z.infer<typeof CoordinatesSource>;
export const FieldAction = z.enum([
  'check_in',
  'check_out',
  'arrival',
  'departure',
  'pause',
  'resume',
  'incident',
  'evidence_uploaded',
  'activity_started',
  'activity_progress',
  'activity_close_requested',
  'safety_signal',
  'location_ping_event_based',
]);
export type FieldAction = z.infer<typeof FieldAction>;
export const FieldEventStatus = z.enum(['accepted', 'flagged']);
export type FieldEventStatus = z.infer<typeof FieldEventStatus>;
export const FieldFlagReason = z.enum([
  'out_of_range',
  'out_of_window',
  'point_inactive',
  'family_action_not_allowed',
  'conflict_duplicate',
  'missing_location',
]);
export type FieldFlagReason = z.infer<typeof FieldFlagReason>;
export const ShiftStatus = z.enum(['not_started', 'active', 'paused_or_exception', 'ended']);
export type ShiftStatus = z.infer<typeof ShiftStatus>;
export const ShiftEventType = z.enum([
  'started',
  'paused',
  'resumed',
  'exception',
  'ended',
  'location_reported',
]);
export type ShiftEventType = z.infer<typeof ShiftEventType>;

// Reviews, reports, approvals and RH

export const RexVerdict = z.enum([
  'approved',
  'approved_with_changes',
  'needs_more_evidence',
  'needs_human',
  'stop_work',
]);
export type RexVerdict = z.infer<typeof RexVerdict>;
export const ScenarioKind = z.enum(['base', 'risk', 'opportunity']);
export type ScenarioKind = z.infer<typeof ScenarioKind>;
export const AiReportState = z.enum([
  'ai_drafted',
  'auto_accepted_low_risk',
  'human_review_required',
  'ratified',
  'rejected',
  'needs_more_evidence',
]);
export type AiReportState = z.infer<typeof AiReportState>;
export const SubjectKind = z.enum(['person', 'case', 'work_item', 'other']);
export type SubjectKind = z.infer<typeof SubjectKind>;
export const GeneratedBy = z.enum(['human', 'ai_draft']);
export type GeneratedBy = z.infer<typeof GeneratedBy>;
export const ApprovalStatus = z.enum(['requested', 'approved', 'rejected', 'changes_requested']);
export type ApprovalStatus = z.infer<typeof ApprovalStatus>;
export const RatificationDecision = z.enum(['ratified', 'rejected', 'needs_more_evidence']);
export type RatificationDecision = z.infer<typeof RatificationDecision>;
export const EvaluationDimension = z.enum(['quality', 'productivity', 'coaching', 'drift']);
export type EvaluationDimension = z.infer<typeof EvaluationDimension>;
export const RhDossierStatus = z.enum(['active', 'under_review', 'closed']);
export type RhDossierStatus = z.infer<typeof RhDossierStatus>;
export const Trend = z.enum(['improving', 'flat', 'worsening', 'unknown']);
export type Trend = z.infer<typeof Trend>;
export const RhCaseType = z.enum([
  'falta_cumplimiento',
  'reporte_supervisor',
  'insubordinacion',
  'bajo_rendimiento',
  'otra',
]);
export type RhCaseType = z.infer<typeof RhCaseType>;
export const RhCaseSeverity = z.enum(['low', 'medium', 'high', 'critical']);
export type RhCaseSeverity = z.infer<typeof RhCaseSeverity>;
export const RhCaseStatus = z.enum([
  'draft',
  'review',
  'approved',
  'closed',
  'open',
  'in_review',
  'pending_approval',
  'resolved',
  'dismissed',
]);
export type RhCaseStatus = z.infer<typeof RhCaseStatus>;
export const RhCaseEventType = z.enum(['opened', 'status_changed', 'resolution_applied']);
export type RhCaseEventType = z.infer<typeof RhCaseEventType>;

// Access, governance and administration

export const AccessType = z.enum(['mcp', 'rest', 'mcp_rest', 'signed_webhook']);
export type AccessType = z.infer<typeof AccessType>;
export const TenantScope = z.enum(['workspace', 'bitacora_rh', 'field_core', 'read_global']);
export type TenantScope = z.infer<typeof TenantScope>;
export const GrantValidity = z.enum(['24h', '7d', '30d', 'manual_rotation']);
export type GrantValidity = z.infer<typeof GrantValidity>;
export const GrantStatus = z.enum(['active', 'revoked']);
export type GrantStatus = z.infer<typeof GrantStatus>;
export const ImportMappingStatus = z.enum(['draft', 'validated']);
export type ImportMappingStatus = z.infer<typeof ImportMappingStatus>;
export const RateLimitScope = z.enum(['user', 'device', 'api_key']);
export type RateLimitScope = z.infer<typeof RateLimitScope>;
export const InvitationStatus = z.enum(['pending', 'accepted', 'expired', 'revoked']);
export type InvitationStatus = z.infer<typeof InvitationStatus>;
export const DevicePlatform = z.enum(['ios', 'android', 'macos', 'windows', 'web']);
export type DevicePlatform = z.infer<typeof DevicePlatform>;
export const DeviceEnrollmentStatus = z.enum(['enrolled', 'revoked']);
export type DeviceEnrollmentStatus = z.infer<typeof DeviceEnrollmentStatus>;
export const Locale = z.enum(['es', 'en']);
export type Locale = z.infer<typeof Locale>;
export const LegalDocumentKind = z.enum(['terms', 'privacy']);
export type LegalDocumentKind = z.infer<typeof LegalDocumentKind>;
export const LegalDocumentStatus = z.enum(['draft', 'published', 'superseded']);
export type LegalDocumentStatus = z.infer<typeof LegalDocumentStatus>;
export const ConsentKind = z.enum(['terms', 'privacy', 'field_gps', 'rh_data']);
export type ConsentKind = z.infer<typeof ConsentKind>;

// Conversation and dispatch

export const ThreadKind = z.enum(['welcome', 'principal', 'individual']);
export type ThreadKind = z.infer<typeof ThreadKind>;
export const TurnChannel = z.enum(['desktop', 'mobile', 'mcp']);
export type TurnChannel = z.infer<typeof TurnChannel>;
export const CascadeLevel = z.enum(['C1', 'C2', 'C3', 'C4', 'C5', 'C6']);
export type CascadeLevel = z.infer<typeof CascadeLevel>;
export const DerivedActionStatus = z.enum(['proposed', 'gated', 'executed', 'rejected']);
export type DerivedActionStatus = z.infer<typeof DerivedActionStatus>;
export const LlmTier = z.enum(['cheap', 'premium', 'max']);
export type LlmTier = z.infer<typeof LlmTier>;

// Activation (owner onboarding)

export const ActivationStage = z.enum([
  'owner_account',
  'company_profile',
  'billing_plan',
  'llm_keys',
  'context_upload',
  'org_roles_permissions',
  'field_core_setup',
  'goals',
  'kickoff',
]);
export type ActivationStage = z.infer<typeof ActivationStage>;
export const ActivationStatus = z.enum(['not_started', 'in_progress', 'skipped', 'blocked', 'completed']);
export type ActivationStatus = z.infer<typeof ActivationStatus>;
export const ActivationSourceKind = z.enum([
  'welcome_chat',
  'manual_form',
  'document_upload',
  'import',
  'system',
]);
export type ActivationSourceKind = z.infer<typeof ActivationSourceKind>;
export const MemorySourceKind = z.enum(['letta', 'obsidian', 'supabase', 'manual']);
export type MemorySourceKind = z.infer<typeof MemorySourceKind>;
export const ContextArtifactKind = z.enum([
  'pdf',
  'excel',
  'image',
  'manual',
  'financial',
  'quality',
  'location',
  'hr',
  'operations',
  'other',
]);
export type ContextArtifactKind = z.infer<typeof ContextArtifactKind>;
export const ContextArtifactStatus = z.enum(['uploaded', 'extracting', 'extracted', 'rejected', 'skipped']);
export type ContextArtifactStatus = z.infer<typeof ContextArtifactStatus>;
export const RecommendationKind = z.enum([
  'position',
  'permission_profile',
  'field_point',
  'field_family',
  'goal',
  'work_item',
  'memory_note',
  'policy',
  'billing_plan',
  'source_connection',
]);
export type RecommendationKind = z.infer<typeof RecommendationKind>;
export const RecommendationStatus = z.enum(['draft', 'accepted', 'rejected', 'applied']);
export type RecommendationStatus = z.infer<typeof RecommendationStatus>;
