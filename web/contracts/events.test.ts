import { describe, expect, it } from 'vitest';
import { DOMAIN_EVENT_TYPES, DomainEvent, type DomainEventType } from './events';
import { issuesOf, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const id = SAMPLE_IDS.other;
const device = {
  tenant_id: SAMPLE_IDS.tenant,
  actor_id: SAMPLE_IDS.person,
  device_id: 'device-operator-01',
  client_generated_at: SAMPLE_TIME,
  source_health: SAMPLE_HEALTH,
  sync_state: 'outbox_queued',
};

// The fields after the envelope of one valid event of each type.
const FIELDS: Record<DomainEventType, Record<string, unknown>> = {
  'work_item.assigned': { work_item_id: id, assignee_person_id: SAMPLE_IDS.person },
  'work_item.status_changed': { work_item_id: id, from: 'assigned', to: 'in_progress' },
  'work_item.event_created': { work_item_id: id, work_item_event_id: id, event_type: 'checkin' },
  'shift.started': { shift_id: id, person_id: SAMPLE_IDS.person, device },
  'shift.ended': { shift_id: id, person_id: SAMPLE_IDS.person, device },
  'shift.event_created': { shift_id: id, shift_event_id: id, event_type: 'paused' },
  'evidence.captured': { evidence_id: id, work_item_id: id, device },
  'evidence.uploaded': { evidence_id: id, asset_id: id, device },
  'evidence.sync_failed': { evidence_id: id, idempotency_key: 'k', reason: 'timeout', device },
  'evidence.extraction_completed': { evidence_id: id, extraction_id: id, confidence: 'high' },
  'evidence.extraction_failed': { evidence_id: id, reason: 'unreadable' },
  'evidence.sufficiency_passed': { evidence_id: id, check_id: id },
  'evidence.sufficiency_failed': { evidence_id: id, check_id: id, missing: ['firma'] },
  'voice_report.transcribed': { voice_capture_id: id, confidence: 'medium', device },
  'report.ai_drafted': { ai_report_draft_id: id, subject_ref: `work_item:${id}` },
  'report.human_ratified': { ai_report_draft_id: id, ratification_id: id, decision: 'ratified' },
  'rex.review.created': { rex_review_id: id, verdict: 'needs_human', drift_class: 'negative' },
  'drift.raised': { checkpoint_id: id, drift_class: 'uncertain' },
  'drift.resolved': { work_item_id: id },
  'merlin.projection.ready': { merlin_projection_id: id, goal_id: id },
  'approval.requested': { approval_request_id: id, risk_class: 'R2', action: 'support.request' },
  'approval.resolved': { approval_request_id: id, status: 'changes_requested' },
  'gestor.proposal.created': { action: 'plan.generate' },
  'source.health_changed': { connection_id: id, state: 'stale', previous_state: 'live' },
  'field.event_recorded': {
    field_event_id: id,
    family: 'attendance',
    event_type: 'check_in',
    status: 'flagged',
    device,
  },
};

const envelope = (type: string) => ({ type, tenant_id: SAMPLE_IDS.tenant, occurred_at: SAMPLE_TIME });

describe('DomainEvent', () => {
  it('accepts exactly the 25 event types, in declared order', () => {
    expect(DOMAIN_EVENT_TYPES).toHaveLength(25);
    expect(DOMAIN_EVENT_TYPES).toEqual(Object.keys(FIELDS));
  });

  it.each(DOMAIN_EVENT_TYPES)('accepts a valid "%s" event', (type) => {
    expect(issuesOf(DomainEvent, { ...envelope(type), ...FIELDS[type] })).toEqual([]);
  });

  it.each([
    ['an unknown type', { ...envelope('work_item.deleted'), work_item_id: 'not-a-uuid' }],
    ['a missing type', { tenant_id: 'x', occurred_at: 'yesterday' }],
    ['a type that is not text', { ...envelope('x'), type: 7 }],
    ['a type differing only in case', envelope('Drift.Resolved')],
  ])('refuses %s with a single issue at type listing the accepted names', (_label, value) => {
    const issues = issuesOf(DomainEvent, value);
    expect(issues).toHaveLength(1);
    expect(issues[0]?.path).toBe('type');
    for (const type of DOMAIN_EVENT_TYPES) expect(issues[0]?.message).toContain(`"${type}"`);
  });

  it.each([null, 'drift.resolved', ['drift.resolved'], 3])(
    'refuses the non-object %j with one issue at the root',
    (value) => {
      const issues = issuesOf(DomainEvent, value);
      expect(issues.map((issue) => issue.path)).toEqual(['']);
    },
  );

  it('validates only against the chosen type, envelope included', () => {
    const issues = issuesOf(DomainEvent, {
      ...envelope('approval.resolved'),
      tenant_id: 'acme',
      occurred_at: '2026-06-08T08:00:00+02:00',
      approval_request_id: id,
      status: 'pending',
    });
    expect(issues.map((issue) => issue.path)).toEqual(['tenant_id', 'occurred_at', 'status']);
  });

  it('reads a bare "drift.resolved" with both references null', () => {
    expect(DomainEvent.parse(envelope('drift.resolved'))).toEqual({
      ...envelope('drift.resolved'),
      checkpoint_id: null,
      work_item_id: null,
    });
  });

  it('accepts an empty reason and idempotency key on "evidence.sync_failed"', () => {
    const event = {
      ...envelope('evidence.sync_failed'),
      evidence_id: id,
      idempotency_key: '',
      reason: '',
      device,
    };
    expect(DomainEvent.parse(event)).toMatchObject({ idempotency_key: '', reason: '' });
  });

  it.each([
    'shift.started',
    'shift.ended',
    'evidence.captured',
    'evidence.uploaded',
    'evidence.sync_failed',
    'voice_report.transcribed',
    'field.event_recorded',
  ] as const)('refuses a device-borne "%s" without device', (type) => {
    const { device: _device, ...fields } = FIELDS[type];
    expect(issuesOf(DomainEvent, { ...envelope(type), ...fields }).map((issue) => issue.path)).toEqual([
      'device',
    ]);
  });

  it('needs no device for "shift.event_created"', () => {
    expect(
      issuesOf(DomainEvent, { ...envelope('shift.event_created'), ...FIELDS['shift.event_created'] }),
    ).toEqual([]);
  });

  it('defaults the missing list of "evidence.sufficiency_failed" to empty', () => {
    const event = { ...envelope('evidence.sufficiency_failed'), evidence_id: id, check_id: id };
    expect(DomainEvent.parse(event)).toMatchObject({ missing: [] });
  });

  it('does not judge status transitions', () => {
    const event = {
      ...envelope('work_item.status_changed'),
      work_item_id: id,
      from: 'done',
      to: 'in_progress',
    };
    expect(DomainEvent.parse(event)).toMatchObject({ from: 'done', to: 'in_progress' });
  });

  it('drops unlisted fields and keeps the envelope first', () => {
    const parsed = DomainEvent.parse({
      ...envelope('evidence.extraction_failed'),
      ...FIELDS['evidence.extraction_failed'],
      extra: 1,
    });
    expect(Object.keys(parsed)).toEqual(['type', 'tenant_id', 'occurred_at', 'evidence_id', 'reason']);
  });

  it.each([
    [
      'a device with an empty device id',
      'shift.started',
      { device: { ...device, device_id: '' } },
      ['device.device_id'],
    ],
    ['an unknown field action', 'field.event_recorded', { event_type: 'teleport' }, ['event_type']],
    [
      'a confidence outside Confidence',
      'evidence.extraction_completed',
      { confidence: 'certain' },
      ['confidence'],
    ],
    ['a null required reason', 'evidence.extraction_failed', { reason: null }, ['reason']],
  ] as const)('refuses %s', (_label, type, change, paths) => {
    const issues = issuesOf(DomainEvent, { ...envelope(type), ...FIELDS[type], ...change });
    expect(issues.map((issue) => issue.path)).toEqual(paths);
  });
});
