import { z } from './zodMini';
import { ActorKind, WorkItemEventType, WorkItemPriority, WorkItemStatus } from './enums';
import {
  AreaId,
  AssignmentId,
  GoalId,
  PersonId,
  PlanId,
  TenantId,
  WorkItemEventId,
  WorkItemExecutionSpecId,
  WorkItemId,
} from './identifiers';
import { Integer, JsonMap, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record } from './record';
import { SourceHealth } from './shared';

/** One unit of work (an "actividad" on the Spanish screens). Both timestamps are required. */
export const WorkItem = record({
  id: WorkItemId,
  tenant_id: TenantId,
  plan_id: optional(PlanId),
  goal_id: optional(GoalId),
  area_id: optional(AreaId),
  title: NonEmptyText,
  objective: optional(Text),
  close_criteria: optional(Text),
  priority: z._default(WorkItemPriority, 'medium'),
  status: z._default(WorkItemStatus, 'assigned'),
  progress_pct: z._default(Integer.check(z.gte(0), z.lte(100)), 0),
  created_at: Timestamp,
  updated_at: Timestamp,
});
export type WorkItem = z.infer<typeof WorkItem>;

/** One numbered step of an execution specification. */
export const ExecutionStep = record({
  n: Integer.check(z.gt(0)),
  text: NonEmptyText,
});
export type ExecutionStep = z.infer<typeof ExecutionStep>;

/** How and when a work item is to be carried out. */
export const WorkItemExecutionSpec = record({
  id: WorkItemExecutionSpecId,
  tenant_id: TenantId,
  work_item_id: WorkItemId,
  scheduled_start: optional(Timestamp),
  scheduled_end: optional(Timestamp),
  time_estimate_min: optional(Integer.check(z.gte(0))),
  time_actual_min: optional(Integer.check(z.gte(0))),
  steps: z._default(z.array(ExecutionStep), []),
  instructions: optional(Text),
  area_label: optional(Text),
  characteristics: optional(Text),
  expected_evidence_note: optional(Text),
  created_at: Timestamp,
  updated_at: Timestamp,
});
export type WorkItemExecutionSpec = z.infer<typeof WorkItemExecutionSpec>;

/** A work item given to a person, and by whom. */
export const Assignment = record({
  id: AssignmentId,
  tenant_id: TenantId,
  work_item_id: WorkItemId,
  assignee_person_id: PersonId,
  assigned_by_person_id: optional(PersonId),
  assigned_at: Timestamp,
});
export type Assignment = z.infer<typeof Assignment>;

/**
 * One entry of a work item's event log. `idempotency_key` is plain text of any length here, not an
 * `IdempotencyKey`.
 */
export const WorkItemEvent = record({
  id: WorkItemEventId,
  tenant_id: TenantId,
  work_item_id: WorkItemId,
  event_type: WorkItemEventType,
  actor_id: Uuid,
  actor_kind: ActorKind,
  payload: z._default(JsonMap, {}),
  source_health: optional(SourceHealth),
  idempotency_key: optional(Text),
  created_at: Timestamp,
});
export type WorkItemEvent = z.infer<typeof WorkItemEvent>;
