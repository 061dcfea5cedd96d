import { z } from './zodMini';
import { ScopeLevel, SourceHealthState, SyncState } from './enums';
import { AreaId, PersonId, SourceConnectionId, TeamId, TenantId } from './identifiers';
import {
  ClockTime,
  IdempotencyKey,
  Integer,
  Latitude,
  Longitude,
  NonEmptyText,
  Text,
  Timestamp,
  Uuid,
} from './primitives';
import { optional, record } from './record';

/** Where a piece of data comes from and how fresh it is. */
export const SourceHealth = record({
  state: SourceHealthState,
  as_of: Timestamp,
  freshness_seconds: optional(Integer.check(z.gte(0))),
  connection_id: optional(SourceConnectionId),
});
export type SourceHealth = z.infer<typeof SourceHealth>;

/** A captured location. */
export const GeoPoint = record({
  lat: Latitude,
  lng: Longitude,
  accuracy_m: optional(z.number().check(z.gte(0))),
  captured_at: Timestamp,
  source_health: SourceHealth,
});
export type GeoPoint = z.infer<typeof GeoPoint>;

/** A weekly window during which a field action is allowed; `dow` 0..6 is the day of the week. */
export const TimeWindow = record({
  dow: Integer.check(z.gte(0), z.lte(6)),
  start: ClockTime,
  end: ClockTime,
});
export type TimeWindow = z.infer<typeof TimeWindow>;

/** The organisational level a conversation or turn is about. */
export const Scope = record({
  level: ScopeLevel,
  area_id: optional(AreaId),
  team_id: optional(TeamId),
  person_id: optional(PersonId),
});
export type Scope = z.infer<typeof Scope>;

/** Device metadata carried by a mobile submission. */
export const DeviceContext = record({
  tenant_id: TenantId,
  actor_id: Uuid,
  device_id: NonEmptyText,
  client_generated_at: Timestamp,
  idempotency_key: optional(IdempotencyKey),
  source_health: SourceHealth,
  sync_state: SyncState,
  local_outbox_id: optional(Text),
  reported_location: optional(GeoPoint),
});
export type DeviceContext = z.infer<typeof DeviceContext>;
