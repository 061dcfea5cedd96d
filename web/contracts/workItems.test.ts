import { describe, expect, it } from 'vitest';
import { Assignment, ExecutionStep, WorkItem, WorkItemEvent, WorkItemExecutionSpec } from './workItems';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME };

describe('WorkItem', () => {
  const workItem = { ...owned, id: SAMPLE_IDS.other, title: 'Visita 1042', updated_at: SAMPLE_TIME };

  it('fills progress 0, priority medium and status assigned when absent', () => {
    expect(WorkItem.parse(workItem)).toMatchObject({
      plan_id: null,
      goal_id: null,
      area_id: null,
      objective: null,
      close_criteria: null,
      priority: 'medium',
      status: 'assigned',
      progress_pct: 0,
    });
  });

  it('accepts progress 100', () => {
    expect(WorkItem.parse({ ...workItem, progress_pct: 100 }).progress_pct).toBe(100);
  });

  it.each([
    ['progress 101', { ...workItem, progress_pct: 101 }, ['progress_pct']],
    ['progress -1', { ...workItem, progress_pct: -1 }, ['progress_pct']],
    ['progress 50.5', { ...workItem, progress_pct: 50.5 }, ['progress_pct']],
    ['progress null', { ...workItem, progress_pct: null }, ['progress_pct']],
    ['a missing updated_at', without(workItem, 'updated_at'), ['updated_at']],
    ['an unknown status', { ...workItem, status: 'paused' }, ['status']],
    ['an empty title', { ...workItem, title: '' }, ['title']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(WorkItem, value)).toEqual(paths);
  });
});

describe('ExecutionStep and WorkItemExecutionSpec', () => {
  const spec = { ...owned, id: SAMPLE_IDS.other, work_item_id: SAMPLE_IDS.fourth, updated_at: SAMPLE_TIME };

  it('gives a specification without steps an empty list and null optionals', () => {
    expect(WorkItemExecutionSpec.parse(spec)).toMatchObject({
      steps: [],
      scheduled_start: null,
      time_estimate_min: null,
      expected_evidence_note: null,
    });
  });

  it.each([
    ['n 0', { n: 0, text: 'Llegar' }, ['n']],
    ['n 1.5', { n: 1.5, text: 'Llegar' }, ['n']],
    ['empty text', { n: 1, text: '' }, ['text']],
  ])('refuses a step with %s', (_label, step, paths) => {
    expect(issuePaths(ExecutionStep, step)).toEqual(paths);
  });

  it('reports a bad step under its index', () => {
    const steps = [
      { n: 1, text: 'Llegar' },
      { n: 0, text: 'Registrar' },
    ];
    expect(issuePaths(WorkItemExecutionSpec, { ...spec, steps })).toEqual(['steps.1.n']);
  });

  it('refuses a negative time estimate', () => {
    expect(issuePaths(WorkItemExecutionSpec, { ...spec, time_estimate_min: -5 })).toEqual([
      'time_estimate_min',
    ]);
  });
});

describe('Assignment', () => {
  it('requires the assignee and makes the assigner optional', () => {
    const assignment = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      work_item_id: SAMPLE_IDS.fourth,
      assignee_person_id: SAMPLE_IDS.person,
      assigned_at: SAMPLE_TIME,
    };
    expect(Assignment.parse(assignment).assigned_by_person_id).toBeNull();
    expect(issuePaths(Assignment, without(assignment, 'assignee_person_id'))).toEqual(['assignee_person_id']);
  });
});

describe('WorkItemEvent', () => {
  const event = {
    ...owned,
    id: SAMPLE_IDS.other,
    work_item_id: SAMPLE_IDS.fourth,
    event_type: 'evidence_attached',
    actor_id: SAMPLE_IDS.person,
    actor_kind: 'human',
  };

  it('defaults the payload to an empty map and keeps a given one', () => {
    expect(WorkItemEvent.parse(event)).toMatchObject({
      payload: {},
      source_health: null,
      idempotency_key: null,
    });
    const payload = { evidence_id: SAMPLE_IDS.fifth, nested: [null, 1] };
    expect(WorkItemEvent.parse({ ...event, payload }).payload).toEqual(payload);
  });

  it('accepts an idempotency key of any length, since it is plain text here', () => {
    expect(WorkItemEvent.parse({ ...event, idempotency_key: 'k' }).idempotency_key).toBe('k');
  });

  it.each([
    ['a payload given as a list', { payload: [] }, ['payload']],
    ['a payload given as null', { payload: null }, ['payload']],
    ['an event type outside the enumeration', { event_type: 'closed' }, ['event_type']],
    [
      'a source health with an unknown state',
      { source_health: { ...SAMPLE_HEALTH, state: 'fixture' } },
      ['source_health.state'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(WorkItemEvent, { ...event, ...change })).toEqual(paths);
  });
});
