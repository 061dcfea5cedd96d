import { z } from './zodMini';
import { AgentName, Confidence, EvaluationDimension, GeneratedBy } from './enums';
import { EvaluationSnapshotId, PersonId, TeamId, TenantId } from './identifiers';
import { Text, Timestamp } from './primitives';
import { optional, record, withRules } from './record';
import { SourceHealth } from './shared';

/** The shape of a 0..100 score for a person or a team over a period in one dimension. */
export const EvaluationSnapshotShape = record({
  id: EvaluationSnapshotId,
  tenant_id: TenantId,
  person_id: optional(PersonId),
  team_id: optional(TeamId),
  period_start: Timestamp,
  period_end: Timestamp,
  dimension: EvaluationDimension,
  score: z.number().check(z.gte(0), z.lte(100)),
  note: optional(Text),
  confidence: Confidence,
  source_health: SourceHealth,
  created_by_agent: z._default(AgentName, 'rex'),
  generated_by: z._default(GeneratedBy, 'ai_draft'),
  created_at: Timestamp,
});
export type EvaluationSnapshotShape = z.infer<typeof EvaluationSnapshotShape>;

/** An evaluation snapshot that names at least one subject, a person or a team. */
export const EvaluationSnapshot = withRules(EvaluationSnapshotShape, [
  {
    path: 'person_id',
    message: 'un snapshot de evaluación exige al menos un sujeto: person_id o team_id',
    violatedBy: (snapshot) => snapshot.person_id === null && snapshot.team_id === null,
  },
]);
export type EvaluationSnapshot = z.infer<typeof EvaluationSnapshot>;
