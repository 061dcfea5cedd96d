import { describe, expect, it } from 'vitest';
import { MerlinProjection, ProjectionScenario, RexReview, Scenario } from './reviews';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME, source_health: SAMPLE_HEALTH };
const scenario = { kind: 'base', narrative: 'El día cierra bajo plan.', confidence: 'medium' };

describe('RexReview', () => {
  const review = {
    ...owned,
    id: SAMPLE_IDS.other,
    verdict: 'needs_more_evidence',
    confidence: 'low',
    explanation: 'Falta la firma.',
  };

  it('defaults drift class, missing evidence and the reviewing agent', () => {
    expect(RexReview.parse(review)).toMatchObject({
      work_item_id: null,
      drift_class: 'none',
      missing_evidence: [],
      recommended_action: null,
      created_by_agent: 'rex',
    });
  });

  it.each([
    ['an unknown verdict', { verdict: 'maybe' }, ['verdict']],
    ['an empty explanation', { explanation: '' }, ['explanation']],
    ['an agent outside the enumeration', { created_by_agent: 'oracle' }, ['created_by_agent']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(RexReview, { ...review, ...change })).toEqual(paths);
  });
});

describe('MerlinProjection', () => {
  const projection = { ...owned, id: SAMPLE_IDS.other, scenarios: [scenario], confidence: 'medium' };

  it('defaults sources and agent, and the scenario assumptions', () => {
    expect(MerlinProjection.parse(projection)).toMatchObject({
      scenarios: [{ ...scenario, assumptions: [] }],
      sources_used: [],
      created_by_agent: 'merlin',
    });
  });

  it.each([
    ['an empty scenario list', { scenarios: [] }, ['scenarios']],
    ['a missing scenario list', { scenarios: undefined }, ['scenarios']],
    [
      'a scenario of unknown kind',
      { scenarios: [scenario, { ...scenario, kind: 'worst' }] },
      ['scenarios.1.kind'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(MerlinProjection, JSON.parse(JSON.stringify({ ...projection, ...change })))).toEqual(
      paths,
    );
  });

  it('refuses a projection scenario with an empty narrative', () => {
    expect(issuePaths(ProjectionScenario, { ...scenario, narrative: '' })).toEqual(['narrative']);
  });
});

describe('Scenario', () => {
  it('stands alone with its projection optional', () => {
    const stored = { ...owned, ...scenario, id: SAMPLE_IDS.other, kind: 'risk' };
    expect(Scenario.parse(stored)).toMatchObject({
      merlin_projection_id: null,
      assumptions: [],
      created_by_agent: 'merlin',
    });
    expect(issuePaths(Scenario, { ...stored, merlin_projection_id: 'proj-1' })).toEqual([
      'merlin_projection_id',
    ]);
  });
});
