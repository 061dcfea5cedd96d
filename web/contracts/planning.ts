import { z } from './zodMini';
import {
  ActorKind,
  CheckpointStatus,
  DriftClass,
  GoalStatus,
  KpiDirection,
  PeriodKind,
  PlanStatus,
} from './enums';
import { AreaId, CheckpointId, GoalId, KpiId, PersonId, PlanId, TenantId } from './identifiers';
import { NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record } from './record';
import { SourceHealth } from './shared';

/** A goal of the tenant over a period. */
export const Goal = record({
  id: GoalId,
  tenant_id: TenantId,
  area_id: optional(AreaId),
  owner_person_id: optional(PersonId),
  title: NonEmptyText,
  description: optional(Text),
  period_kind: PeriodKind,
  status: z._default(GoalStatus, 'draft'),
  created_at: Timestamp,
});
export type Goal = z.infer<typeof Goal>;

/** An indicator of a goal, with its target and the direction in which it should move. */
export const Kpi = record({
  id: KpiId,
  tenant_id: TenantId,
  goal_id: GoalId,
  name: NonEmptyText,
  unit: NonEmptyText,
  target_value: z.number(),
  direction: KpiDirection,
  created_at: Timestamp,
});
export type Kpi = z.infer<typeof Kpi>;

/**
 * A measurement of a goal over one period: expected and actual value, the drift class read from
 * them, and the Rex review and Merlin projection that read it (plain UUIDs).
 */
export const Checkpoint = record({
  id: CheckpointId,
  tenant_id: TenantId,
  goal_id: GoalId,
  kpi_id: optional(KpiId),
  period_kind: PeriodKind,
  period_start: Timestamp,
  period_end: Timestamp,
  expected_value: z.number(),
  actual_value: optional(z.number()),
  drift_class: z._default(DriftClass, 'none'),
  rex_review_id: optional(Uuid),
  merlin_projection_id: optional(Uuid),
  source_health: SourceHealth,
  status: z._default(CheckpointStatus, 'open'),
  created_at: Timestamp,
});
export type Checkpoint = z.infer<typeof Checkpoint>;

/** A plan of work over a horizon; `drafted_by` tells whether a human or an agent drafted it. */
export const Plan = record({
  id: PlanId,
  tenant_id: TenantId,
  goal_id: optional(GoalId),
  title: NonEmptyText,
  horizon_start: Timestamp,
  horizon_end: Timestamp,
  status: z._default(PlanStatus, 'draft'),
  drafted_by: z._default(ActorKind, 'human'),
  created_at: Timestamp,
});
export type Plan = z.infer<typeof Plan>;
