import { z } from './zodMini';
import { AgentName, Confidence, DriftClass, RexVerdict, ScenarioKind } from './enums';
import {
  CheckpointId,
  EvidenceId,
  GoalId,
  MerlinProjectionId,
  RexReviewId,
  ScenarioId,
  TenantId,
  WorkItemId,
} from './identifiers';
import { NonEmptyText, Text, Timestamp } from './primitives';
import { optional, record } from './record';
import { SourceHealth } from './shared';

/** An agent's review of a work item, checkpoint or evidence item: verdict, drift class and what is missing. */
export const RexReview = record({
  id: RexReviewId,
  tenant_id: TenantId,
  work_item_id: optional(WorkItemId),
  checkpoint_id: optional(CheckpointId),
  evidence_id: optional(EvidenceId),
  verdict: RexVerdict,
  drift_class: z._default(DriftClass, 'none'),
  confidence: Confidence,
  missing_evidence: z._default(z.array(Text), []),
  explanation: NonEmptyText,
  recommended_action: optional(Text),
  source_health: SourceHealth,
  created_by_agent: z._default(AgentName, 'rex'),
  created_at: Timestamp,
});
export type RexReview = z.infer<typeof RexReview>;

/** One scenario inside a projection. */
export const ProjectionScenario = record({
  kind: ScenarioKind,
  narrative: NonEmptyText,
  assumptions: z._default(z.array(Text), []),
  confidence: Confidence,
});
export type ProjectionScenario = z.infer<typeof ProjectionScenario>;

/** A projection of a goal or checkpoint under at least one scenario, with the sources it used. */
export const MerlinProjection = record({
  id: MerlinProjectionId,
  tenant_id: TenantId,
  goal_id: optional(GoalId),
  checkpoint_id: optional(CheckpointId),
  scenarios: z.array(ProjectionScenario).check(z.minLength(1)),
  recommended_action: optional(Text),
  sources_used: z._default(z.array(Text), []),
  confidence: Confidence,
  source_health: SourceHealth,
  created_by_agent: z._default(AgentName, 'merlin'),
  created_at: Timestamp,
});
export type MerlinProjection = z.infer<typeof MerlinProjection>;

/** One scenario stored as a record of its own, optionally tied to the projection it came from. */
export const Scenario = record({
  id: ScenarioId,
  tenant_id: TenantId,
  merlin_projection_id: optional(MerlinProjectionId),
  goal_id: optional(GoalId),
  checkpoint_id: optional(CheckpointId),
  kind: ScenarioKind,
  narrative: NonEmptyText,
  assumptions: z._default(z.array(Text), []),
  confidence: Confidence,
  source_health: SourceHealth,
  created_by_agent: z._default(AgentName, 'merlin'),
  created_at: Timestamp,
});
export type Scenario = z.infer<typeof Scenario>;
