import { z } from './zodMini';
import { MembershipStatus } from './enums';
import { AreaId, MembershipId, PersonId, PositionId, TeamId, TenantId } from './identifiers';
import { Email, NonEmptyText, Text, Timestamp } from './primitives';
import { optional, record } from './record';

/** A company using the platform. */
export const Tenant = record({
  id: TenantId,
  name: NonEmptyText,
  slug: NonEmptyText,
  created_at: Timestamp,
});
export type Tenant = z.infer<typeof Tenant>;

/** A person of the tenant. */
export const Person = record({
  id: PersonId,
  tenant_id: TenantId,
  full_name: NonEmptyText,
  email: optional(Email),
  area_id: optional(AreaId),
  position_id: optional(PositionId),
  created_at: Timestamp,
});
export type Person = z.infer<typeof Person>;

/** A person's membership of the tenant; `roles` are free role names, not limited to `TenantRole`. */
export const Membership = record({
  id: MembershipId,
  tenant_id: TenantId,
  person_id: PersonId,
  roles: z._default(z.array(Text), []),
  status: z._default(MembershipStatus, 'active'),
  created_at: Timestamp,
});
export type Membership = z.infer<typeof Membership>;

/** An organisational area; areas nest through `parent_area_id` (null at the roots). */
export const Area = record({
  id: AreaId,
  tenant_id: TenantId,
  name: NonEmptyText,
  parent_area_id: optional(AreaId),
  created_at: Timestamp,
});
export type Area = z.infer<typeof Area>;

/** A team, optionally inside an area. */
export const Team = record({
  id: TeamId,
  tenant_id: TenantId,
  area_id: optional(AreaId),
  name: NonEmptyText,
  created_at: Timestamp,
});
export type Team = z.infer<typeof Team>;

/** A job position, optionally inside an area. */
export const Position = record({
  id: PositionId,
  tenant_id: TenantId,
  title: NonEmptyText,
  area_id: optional(AreaId),
  created_at: Timestamp,
});
export type Position = z.infer<typeof Position>;
