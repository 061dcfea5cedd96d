import { describe, expect, it } from 'vitest';
import { EvaluationSnapshot, EvaluationSnapshotShape } from './evaluation';
import { issuesOf, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const RULE = 'un snapshot de evaluación exige al menos un sujeto: person_id o team_id';

const snapshot = {
  id: SAMPLE_IDS.other,
  tenant_id: SAMPLE_IDS.tenant,
  period_start: '2026-06-08T00:00Z',
  period_end: '2026-06-08T23:59Z',
  dimension: 'quality',
  score: 82,
  confidence: 'medium',
  source_health: SAMPLE_HEALTH,
  created_at: SAMPLE_TIME,
};

describe('EvaluationSnapshot', () => {
  it('refuses a snapshot with neither person nor team, at person_id', () => {
    expect(issuesOf(EvaluationSnapshot, snapshot)).toEqual([
      { path: 'person_id', code: 'custom', message: RULE },
    ]);
    expect(issuesOf(EvaluationSnapshot, { ...snapshot, person_id: null, team_id: null })).toHaveLength(1);
  });

  it.each([
    ['a team alone', { team_id: SAMPLE_IDS.fourth }],
    ['a person alone', { person_id: SAMPLE_IDS.person }],
  ])('accepts %s', (_label, change) => {
    expect(EvaluationSnapshot.parse({ ...snapshot, ...change })).toMatchObject({
      created_by_agent: 'rex',
      generated_by: 'ai_draft',
    });
  });

  it.each([
    [99.5, true],
    [100, true],
    [0, true],
    [100.5, false],
    [-0.5, false],
  ])('score %s accepted %s', (score, accepted) => {
    expect(EvaluationSnapshot.safeParse({ ...snapshot, team_id: SAMPLE_IDS.fourth, score }).success).toBe(
      accepted,
    );
  });

  it('reports a range fault together with the rule', () => {
    expect(issuesOf(EvaluationSnapshot, { ...snapshot, score: 100.5 }).map((issue) => issue.path)).toEqual([
      'score',
      'person_id',
    ]);
  });

  it('skips the rule when the dimension is outside its enumeration', () => {
    expect(
      issuesOf(EvaluationSnapshot, { ...snapshot, dimension: 'speed' }).map((issue) => issue.path),
    ).toEqual(['dimension']);
  });

  it('as a shape accepts a snapshot without subject', () => {
    expect(EvaluationSnapshotShape.parse(snapshot)).toMatchObject({ person_id: null, team_id: null });
  });
});
