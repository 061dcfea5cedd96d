import { describe, expect, it } from 'vitest';
import { Area, Membership, Person, Position, Team, Tenant } from './organisation';
import { Checkpoint, Goal, Kpi, Plan } from './planning';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME };

describe('Tenant', () => {
  const tenant = { id: SAMPLE_IDS.tenant, name: 'Solvane Demo', slug: 'son-demo', created_at: SAMPLE_TIME };

  it('drops an extra field from the validated record', () => {
    expect(Tenant.parse({ ...tenant, plan: 'pro' })).toEqual(tenant);
  });

  it.each([
    ['an empty slug', { slug: '' }, ['slug']],
    ['an id without hyphens', { id: SAMPLE_IDS.tenant.replaceAll('-', '') }, ['id']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(Tenant, { ...tenant, ...change })).toEqual(paths);
  });
});

describe('Person', () => {
  const person = { ...owned, id: SAMPLE_IDS.person, full_name: 'Ana López' };

  it.each([
    ['absent', person],
    ['null', { ...person, email: null }],
  ])('accepts an email %s, as null', (_label, value) => {
    expect(Person.parse(value)).toMatchObject({ email: null, area_id: null, position_id: null });
  });

  it('keeps a valid email', () => {
    expect(Person.parse({ ...person, email: 'ana@solvane.mx' }).email).toBe('ana@solvane.mx');
  });

  it.each([
    ['an email without a domain label', { email: 'ana@solvane' }, ['email']],
    ['an empty full name', { full_name: '' }, ['full_name']],
    ['a position id that is not a UUID', { position_id: 'pos-1' }, ['position_id']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(Person, { ...person, ...change })).toEqual(paths);
  });
});

describe('Membership', () => {
  const membership = { ...owned, id: SAMPLE_IDS.other, person_id: SAMPLE_IDS.person };

  it('defaults roles to an empty list and status to active, accepting free role names', () => {
    expect(Membership.parse(membership)).toMatchObject({ roles: [], status: 'active' });
    expect(Membership.parse({ ...membership, roles: ['field_operator'] }).roles).toEqual(['field_operator']);
  });

  it.each([
    ['roles given as null', { roles: null }, ['roles']],
    ['a status outside the enumeration', { status: 'banned' }, ['status']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(Membership, { ...membership, ...change })).toEqual(paths);
  });
});

describe('Area, Team and Position', () => {
  it('turn absent area references into null', () => {
    expect(Area.parse({ ...owned, id: SAMPLE_IDS.other, name: 'Operaciones' }).parent_area_id).toBeNull();
    expect(Team.parse({ ...owned, id: SAMPLE_IDS.other, name: 'Ruta norte' }).area_id).toBeNull();
    expect(Position.parse({ ...owned, id: SAMPLE_IDS.other, title: 'Supervisor' }).area_id).toBeNull();
  });

  it('refuse an empty name or title', () => {
    expect(issuePaths(Area, { ...owned, id: SAMPLE_IDS.other, name: '' })).toEqual(['name']);
    expect(issuePaths(Position, { ...owned, id: SAMPLE_IDS.other, title: '' })).toEqual(['title']);
  });
});

describe('Goal', () => {
  const goal = { ...owned, id: SAMPLE_IDS.other, title: 'Visitas', period_kind: 'monthly' };

  it('defaults status to draft when absent', () => {
    expect(Goal.parse(goal)).toMatchObject({ status: 'draft', area_id: null, description: null });
  });

  it.each([
    ['status null (the default applies only to an absent field)', { status: null }, ['status']],
    ['an unknown period kind', { period_kind: 'semester' }, ['period_kind']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(Goal, { ...goal, ...change })).toEqual(paths);
  });
});

describe('Kpi', () => {
  const kpi = {
    ...owned,
    id: SAMPLE_IDS.other,
    goal_id: SAMPLE_IDS.fourth,
    name: 'Visitas',
    unit: 'visitas',
    target_value: 12.5,
    direction: 'increase',
  };

  it('accepts a fractional target and refuses a missing goal or a target given as text', () => {
    expect(Kpi.parse(kpi).target_value).toBe(12.5);
    expect(issuePaths(Kpi, without(kpi, 'goal_id'))).toEqual(['goal_id']);
    expect(issuePaths(Kpi, { ...kpi, target_value: '12' })).toEqual(['target_value']);
  });
});

describe('Checkpoint', () => {
  const checkpoint = {
    ...owned,
    id: SAMPLE_IDS.other,
    goal_id: SAMPLE_IDS.fourth,
    period_kind: 'daily',
    period_start: '2026-06-08T00:00Z',
    period_end: '2026-06-08T23:59Z',
    expected_value: 12,
    source_health: SAMPLE_HEALTH,
  };

  it('accepts a missing actual value as null, with drift class none and status open', () => {
    expect(Checkpoint.parse(checkpoint)).toMatchObject({
      actual_value: null,
      drift_class: 'none',
      status: 'open',
      rex_review_id: null,
      merlin_projection_id: null,
    });
  });

  it.each([
    ['a missing source health', without(checkpoint, 'source_health'), ['source_health']],
    ['an impossible period end', { ...checkpoint, period_end: '2026-06-31T00:00Z' }, ['period_end']],
    ['a review id that is not a UUID', { ...checkpoint, rex_review_id: 'rex-1' }, ['rex_review_id']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(Checkpoint, value)).toEqual(paths);
  });
});

describe('Plan', () => {
  const plan = {
    ...owned,
    id: SAMPLE_IDS.other,
    title: 'Plan semanal',
    horizon_start: SAMPLE_TIME,
    horizon_end: '2026-06-14T23:59Z',
  };

  it('defaults status to draft and drafted_by to human', () => {
    expect(Plan.parse(plan)).toMatchObject({ goal_id: null, status: 'draft', drafted_by: 'human' });
  });

  it('refuses a drafter that is not an actor kind', () => {
    expect(issuePaths(Plan, { ...plan, drafted_by: 'rex' })).toEqual(['drafted_by']);
  });
});
