import { z } from './zodMini';
import {
  ActorKind,
  CoordinatesSource,
  EvidenceFormat,
  FieldAction,
  FieldEventStatus,
  FieldFamilyKey,
  FieldFlagReason,
  RegistrationPointKind,
  RegistrationPointStatus,
  ShiftEventType,
  ShiftStatus,
} from './enums';
import {
  FieldEventId,
  FieldFamilyId,
  PersonId,
  RegistrationPointId,
  SecretSlotRef,
  ShiftEventId,
  ShiftId,
  TenantId,
} from './identifiers';
import { IdempotencyKey, Integer, Latitude, Longitude, NonEmptyText, Timestamp, Uuid } from './primitives';
import { optional, record } from './record';
import { GeoPoint, SourceHealth, TimeWindow } from './shared';

/**
 * A tenant's configuration of one family of field registration: labels per locale, the device's
 * capture layout, the geofence radius given to new points, and when, what, with which evidence and
 * at which kinds of points the family registers.
 */
export const FieldFamily = record({
  id: FieldFamilyId,
  tenant_id: TenantId,
  key: FieldFamilyKey,
  label_i18n: z._default(z.record(z.string(), NonEmptyText), {}),
  layout_profile: NonEmptyText,
  allowed_actions: z._default(z.array(FieldAction), []),
  default_radius_m: Integer.check(z.gt(0)),
  time_windows: z._default(z.array(TimeWindow), []),
  evidence_profile: z._default(z.array(EvidenceFormat), []),
  registration_point_kinds: z._default(z.array(RegistrationPointKind), []),
  active: z._default(z.boolean(), true),
  created_at: Timestamp,
});
export type FieldFamily = z.infer<typeof FieldFamily>;

/**
 * A place where field actions are registered: a geofence, weekly windows, allowed actions and an
 * optional manager gate. `manager_key_ref` names the secret slot of the manager key, never the key.
 */
export const RegistrationPoint = record({
  id: RegistrationPointId,
  tenant_id: TenantId,
  family_key: FieldFamilyKey,
  name: NonEmptyText,
  kind: RegistrationPointKind,
  lat: Latitude,
  lng: Longitude,
  radius_m: Integer.check(z.gt(0)),
  time_windows: z._default(z.array(TimeWindow), []),
  allowed_actions: z._default(z.array(FieldAction), []),
  manager_key_ref: optional(SecretSlotRef),
  coordinates_source: z._default(CoordinatesSource, 'manual'),
  manager_gate_required: z._default(z.boolean(), false),
  source_health: SourceHealth,
  status: z._default(RegistrationPointStatus, 'active'),
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type RegistrationPoint = z.infer<typeof RegistrationPoint>;

/** A person's working shift, opened with a check-in and closed with a check-out. */
export const Shift = record({
  id: ShiftId,
  tenant_id: TenantId,
  person_id: PersonId,
  status: z._default(ShiftStatus, 'not_started'),
  started_at: optional(Timestamp),
  ended_at: optional(Timestamp),
  check_in_location: optional(GeoPoint),
  check_out_location: optional(GeoPoint),
  created_at: Timestamp,
});
export type Shift = z.infer<typeof Shift>;

/** One entry of a shift's event log. */
export const ShiftEvent = record({
  id: ShiftEventId,
  tenant_id: TenantId,
  shift_id: ShiftId,
  event_type: ShiftEventType,
  actor_id: Uuid,
  actor_kind: ActorKind,
  location: optional(GeoPoint),
  source_health: optional(SourceHealth),
  created_at: Timestamp,
});
export type ShiftEvent = z.infer<typeof ShiftEvent>;

/** The geofence part of a field rule evaluation. */
export const GeofenceEvaluation = record({
  distance_m: Integer.check(z.gte(0)),
  radius_m: Integer.check(z.gt(0)),
  in_range: z.boolean(),
});
export type GeofenceEvaluation = z.infer<typeof GeofenceEvaluation>;

/** The time-window part of a field rule evaluation; `matched` must be present, null when no window held the event. */
export const WindowEvaluation = record({
  in_window: z.boolean(),
  matched: z.nullable(TimeWindow),
});
export type WindowEvaluation = z.infer<typeof WindowEvaluation>;

/** The outcome of the platform's checks on one field event; a part is null when its check did not apply. */
export const FieldRuleEvaluation = record({
  geofence: optional(GeofenceEvaluation),
  window: optional(WindowEvaluation),
});
export type FieldRuleEvaluation = z.infer<typeof FieldRuleEvaluation>;

/**
 * The canonical, append-only record of one field action, stored "accepted" or "flagged" with the
 * reasons. `idempotency_key` is a checked `IdempotencyKey` here.
 */
export const FieldEvent = record({
  id: FieldEventId,
  tenant_id: TenantId,
  person_id: PersonId,
  family: FieldFamilyKey,
  event_type: FieldAction,
  point_id: optional(RegistrationPointId),
  shift_id: optional(ShiftId),
  location: optional(GeoPoint),
  device_id: NonEmptyText,
  occurred_at: Timestamp,
  offline_created_at: optional(Timestamp),
  synced_at: Timestamp,
  status: FieldEventStatus,
  flag_reasons: z._default(z.array(FieldFlagReason), []),
  rule: FieldRuleEvaluation,
  evidence_refs: z._default(z.array(Uuid), []),
  source_health: SourceHealth,
  idempotency_key: optional(IdempotencyKey),
  approval_request_id: optional(Uuid),
  created_at: Timestamp,
});
export type FieldEvent = z.infer<typeof FieldEvent>;
