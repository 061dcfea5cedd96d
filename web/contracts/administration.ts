import { z } from './zodMini';
import {
  ConsentKind,
  DeviceEnrollmentStatus,
  DevicePlatform,
  InvitationStatus,
  LegalDocumentKind,
  LegalDocumentStatus,
  LlmTier,
  Locale,
  MembershipStatus,
  RateLimitScope,
  SourceHealthState,
} from './enums';
import {
  AreaId,
  ConsentId,
  DeviceEnrollmentId,
  DeviceSessionId,
  InvitationId,
  LegalDocumentId,
  PersonId,
  RateLimitPolicyId,
  SecretSlotRef,
  SourceConnectionId,
  TenantId,
} from './identifiers';
import { boundedText, Email, Integer, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, strictRecord, withRules } from './record';

// Read-only administration snapshots (organisation console, health report), operations settings
// (rate limits, backups), people and devices (invitations, enrollments, sessions), locales, legal
// documents and consents. Several records state honestly what is not measured or not provided: their
// only valid values are fixed words, which clients show as they are.

const count = () => Integer.check(z.gte(0));

/** One area of the organisation's area tree. */
export const AreaTreeNode = strictRecord({
  id: AreaId,
  name: NonEmptyText,
  parent_area_id: optional(AreaId),
});
export type AreaTreeNode = z.infer<typeof AreaTreeNode>;

/** Counts of the organisation and its area tree. */
export const OrgSummary = strictRecord({
  areas: count(),
  teams: count(),
  positions: count(),
  persons: count(),
  memberships: count(),
  area_tree: z._default(z.array(AreaTreeNode), []),
});
export type OrgSummary = z.infer<typeof OrgSummary>;

/** A role name and the action names it may perform. */
export const RolePermissions = strictRecord({
  role: NonEmptyText,
  actions: z._default(z.array(NonEmptyText), []),
});
export type RolePermissions = z.infer<typeof RolePermissions>;

/** One membership as the administration console lists it. */
export const MembershipSummary = strictRecord({
  person_id: PersonId,
  roles: z._default(z.array(Text), []),
  status: MembershipStatus,
});
export type MembershipSummary = z.infer<typeof MembershipSummary>;

/** The tenant's administration console at one moment. */
export const AdminConsoleSnapshot = strictRecord({
  tenant_id: TenantId,
  org: OrgSummary,
  roles: z._default(z.array(RolePermissions), []),
  memberships: z._default(z.array(MembershipSummary), []),
  generated_at: Timestamp,
});
export type AdminConsoleSnapshot = z.infer<typeof AdminConsoleSnapshot>;

/** What is not measured yet: exactly `{"state": "unknown"}`, nothing more. */
export const UnknownState = strictRecord({ state: z.literal('unknown') });
export type UnknownState = z.infer<typeof UnknownState>;

/** Outbox counts as measured. */
export const MeasuredOutboxHealth = strictRecord({
  state: z.literal('measured'),
  pending: count(),
  failed: count(),
  applied: count(),
});
export type MeasuredOutboxHealth = z.infer<typeof MeasuredOutboxHealth>;

/** The outbox's health, chosen by `state`: measured counts or the declared "unknown". */
export const OutboxHealth = z.discriminatedUnion('state', [MeasuredOutboxHealth, UnknownState]);
export type OutboxHealth = z.infer<typeof OutboxHealth>;

/** One source as the health report lists it. */
export const HealthReportSource = strictRecord({
  connection_id: SourceConnectionId,
  name: NonEmptyText,
  kind: NonEmptyText,
  effective_state: SourceHealthState,
});
export type HealthReportSource = z.infer<typeof HealthReportSource>;

/** One LLM slot as the health report lists it: whether it has a secret reference, never the secret. */
export const LlmSlotHealth = strictRecord({
  provider: NonEmptyText,
  tier: LlmTier,
  alias: NonEmptyText,
  secret_ref_present: z.boolean(),
  state: z.literal('measured'),
});
export type LlmSlotHealth = z.infer<typeof LlmSlotHealth>;

/** The tenant's health at one moment; whatever is not measured is reported as "unknown". */
export const TenantHealthReport = strictRecord({
  tenant_id: TenantId,
  sources: z.array(HealthReportSource),
  outbox: OutboxHealth,
  llm_providers: z.union([z.array(LlmSlotHealth), UnknownState]),
  queues: UnknownState,
  errors: UnknownState,
  generated_at: Timestamp,
});
export type TenantHealthReport = z.infer<typeof TenantHealthReport>;

/** A per-minute limit for users, devices or API keys. */
export const RateLimitPolicy = strictRecord({
  id: RateLimitPolicyId,
  tenant_id: TenantId,
  scope: RateLimitScope,
  max_per_minute: Integer.check(z.gt(0)),
  enabled: z._default(z.boolean(), true),
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type RateLimitPolicy = z.infer<typeof RateLimitPolicy>;

/** The declared state of backups: not provisioned, restore never tested, a declared placeholder. */
export const BackupStatus = strictRecord({
  backups: z.literal('not_provisioned'),
  restore_tested: z.literal(false),
  state: z.literal('declared_placeholder'),
});
export type BackupStatus = z.infer<typeof BackupStatus>;

/** An invitation to join the tenant; the token is held only by its fingerprint. */
export const Invitation = strictRecord({
  id: InvitationId,
  tenant_id: TenantId,
  email: Email,
  token_fingerprint: NonEmptyText,
  pre_assigned_roles: z.array(NonEmptyText),
  pre_assigned_area_id: optional(AreaId),
  status: InvitationStatus,
  expires_at: Timestamp,
  created_by: Uuid,
  created_at: Timestamp,
  accepted_at: optional(Timestamp),
  revoked_at: optional(Timestamp),
});
export type Invitation = z.infer<typeof Invitation>;

/** A person's enrolled device; the device token lives in the referenced secret slot. */
export const DeviceEnrollment = strictRecord({
  id: DeviceEnrollmentId,
  tenant_id: TenantId,
  person_id: PersonId,
  device_id: NonEmptyText,
  platform: DevicePlatform,
  token_secret_ref: optional(SecretSlotRef),
  status: DeviceEnrollmentStatus,
  enrolled_at: Timestamp,
  revoked_at: optional(Timestamp),
});
export type DeviceEnrollment = z.infer<typeof DeviceEnrollment>;

/** A session issued to a person, optionally on an enrolled device. */
export const DeviceSession = strictRecord({
  id: DeviceSessionId,
  tenant_id: TenantId,
  person_id: PersonId,
  device_enrollment_id: optional(DeviceEnrollmentId),
  issued_at: Timestamp,
  expires_at: Timestamp,
  revoked_at: optional(Timestamp),
  revocation_reason: optional(Text),
});
export type DeviceSession = z.infer<typeof DeviceSession>;

/** The tenant's default locale. */
export const TenantLocaleSettings = strictRecord({
  tenant_id: TenantId,
  default_locale: Locale,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type TenantLocaleSettings = z.infer<typeof TenantLocaleSettings>;

/** A person's chosen locale. */
export const PersonLocalePreference = strictRecord({
  tenant_id: TenantId,
  person_id: PersonId,
  locale: Locale,
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type PersonLocalePreference = z.infer<typeof PersonLocalePreference>;

/** A locale that is declared but not enabled. */
export const LocaleDeclaration = strictRecord({
  locale: boundedText(2),
  enabled: z.literal(false),
});
export type LocaleDeclaration = z.infer<typeof LocaleDeclaration>;

/** The declared, disabled locales, validated when the contracts load. Only "es" and "en" are usable. */
export const DISABLED_LOCALES: readonly Readonly<LocaleDeclaration>[] = Object.freeze(
  ['zh', 'ja', 'de', 'fr', 'it', 'pt', 'nl', 'ru', 'hi'].map((locale) =>
    Object.freeze(LocaleDeclaration.parse({ locale, enabled: false })),
  ),
);

/**
 * A version of the terms or the privacy notice in one locale. `tenant_id` (null: no tenant) and
 * `effective_at` (null: not in effect yet) must both be present.
 */
export const LegalDocument = strictRecord({
  id: LegalDocumentId,
  tenant_id: z.nullable(TenantId),
  kind: LegalDocumentKind,
  version: NonEmptyText,
  locale: Locale,
  status: LegalDocumentStatus,
  effective_at: z.nullable(Timestamp),
  created_at: Timestamp,
});
export type LegalDocument = z.infer<typeof LegalDocument>;

export const CONSENT_DOC_VERSION_REQUIRED =
  'doc_version es obligatorio para consents de documento (terms/privacy) — espejo del CHECK de sop_consents';

const CONSENT_KINDS_WITHOUT_DOCUMENT: ReadonlySet<string> = new Set(['field_gps', 'rh_data']);

/**
 * A person's consent, granted or refused. Consents to a document name the document version;
 * consents to field location tracking and to RH data processing name none.
 */
export const Consent = withRules(
  strictRecord({
    id: ConsentId,
    tenant_id: TenantId,
    person_id: PersonId,
    kind: ConsentKind,
    doc_version: z.nullable(NonEmptyText),
    granted: z.boolean(),
    granted_at: Timestamp,
    recorded_by_actor_id: Uuid,
  }),
  [
    {
      path: 'doc_version',
      message: CONSENT_DOC_VERSION_REQUIRED,
      violatedBy: (consent) =>
        !CONSENT_KINDS_WITHOUT_DOCUMENT.has(consent.kind) && consent.doc_version === null,
    },
  ],
);
export type Consent = z.infer<typeof Consent>;
