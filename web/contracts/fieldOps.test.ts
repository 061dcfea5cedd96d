import { describe, expect, it } from 'vitest';
import {
  FieldEvent,
  FieldFamily,
  FieldRuleEvaluation,
  RegistrationPoint,
  Shift,
  ShiftEvent,
} from './fieldOps';
import { WorkItemEvent } from './workItems';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME };
const window = { dow: 1, start: '07:00', end: '19:00' };
const geo = { lat: 19.4326, lng: -99.1332, captured_at: SAMPLE_TIME, source_health: SAMPLE_HEALTH };

describe('FieldFamily', () => {
  const family = {
    ...owned,
    id: SAMPLE_IDS.other,
    key: 'attendance',
    layout_profile: 'shift_attendance',
    default_radius_m: 150,
  };

  it('defaults the label map, lists and active flag when absent', () => {
    expect(FieldFamily.parse(family)).toMatchObject({
      label_i18n: {},
      allowed_actions: [],
      time_windows: [],
      evidence_profile: [],
      registration_point_kinds: [],
      active: true,
    });
  });

  it('keeps labels per locale', () => {
    const labels = { es: 'Asistencia laboral', en: 'Attendance' };
    expect(FieldFamily.parse({ ...family, label_i18n: labels }).label_i18n).toEqual(labels);
  });

  it.each([
    ['an empty label', { label_i18n: { es: 'Asistencia', en: '' } }, ['label_i18n.en']],
    ['a zero radius', { default_radius_m: 0 }, ['default_radius_m']],
    [
      'an action outside the enumeration',
      { allowed_actions: ['check_in', 'teleport'] },
      ['allowed_actions.1'],
    ],
    [
      'a window with a one-digit hour',
      { time_windows: [{ ...window, start: '7:00' }] },
      ['time_windows.0.start'],
    ],
    [
      'a point kind outside the enumeration',
      { registration_point_kinds: ['warehouse'] },
      ['registration_point_kinds.0'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(FieldFamily, { ...family, ...change })).toEqual(paths);
  });
});

describe('RegistrationPoint', () => {
  const point = {
    ...owned,
    id: SAMPLE_IDS.other,
    family_key: 'attendance',
    name: 'Sucursal Centro',
    kind: 'branch',
    lat: 19.4326,
    lng: -99.1332,
    radius_m: 120,
    source_health: SAMPLE_HEALTH,
  };

  it('defaults coordinates source to manual, the gate to false and status to active', () => {
    expect(RegistrationPoint.parse(point)).toMatchObject({
      time_windows: [],
      allowed_actions: [],
      manager_key_ref: null,
      coordinates_source: 'manual',
      manager_gate_required: false,
      status: 'active',
      updated_at: null,
    });
  });

  it.each([
    ['radius 0', { radius_m: 0 }, ['radius_m']],
    ['radius 12.5', { radius_m: 12.5 }, ['radius_m']],
    ['lat 91', { lat: 91 }, ['lat']],
    ['lng -180.5', { lng: -180.5 }, ['lng']],
    [
      'a manager key that is not a slot reference',
      { manager_key_ref: 'manager-secret-1234' },
      ['manager_key_ref'],
    ],
    ['a gate flag given as null', { manager_gate_required: null }, ['manager_gate_required']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(RegistrationPoint, { ...point, ...change })).toEqual(paths);
  });
});

describe('Shift and ShiftEvent', () => {
  it('starts a shift not started, with its times and locations null', () => {
    const shift = { ...owned, id: SAMPLE_IDS.other, person_id: SAMPLE_IDS.person };
    expect(Shift.parse(shift)).toMatchObject({
      status: 'not_started',
      started_at: null,
      ended_at: null,
      check_in_location: null,
      check_out_location: null,
    });
    expect(issuePaths(Shift, { ...shift, check_in_location: { ...geo, lat: 95 } })).toEqual([
      'check_in_location.lat',
    ]);
  });

  it('requires an event type and actor on a shift event', () => {
    const event = {
      ...owned,
      id: SAMPLE_IDS.other,
      shift_id: SAMPLE_IDS.fourth,
      event_type: 'started',
      actor_id: SAMPLE_IDS.person,
      actor_kind: 'human',
    };
    expect(ShiftEvent.parse(event)).toMatchObject({ location: null, source_health: null });
    expect(issuePaths(ShiftEvent, { ...event, event_type: 'checkin' })).toEqual(['event_type']);
  });
});

describe('FieldRuleEvaluation', () => {
  it('accepts an empty object with both parts null', () => {
    expect(FieldRuleEvaluation.parse({})).toEqual({ geofence: null, window: null });
  });

  it('accepts a window whose matched window is null but refuses one without matched', () => {
    expect(FieldRuleEvaluation.parse({ window: { in_window: false, matched: null } }).window).toEqual({
      in_window: false,
      matched: null,
    });
    expect(issuePaths(FieldRuleEvaluation, { window: { in_window: false } })).toEqual(['window.matched']);
  });

  it.each([
    [
      'a negative distance',
      { geofence: { distance_m: -1, radius_m: 100, in_range: true } },
      ['geofence.distance_m'],
    ],
    ['a zero radius', { geofence: { distance_m: 10, radius_m: 0, in_range: true } }, ['geofence.radius_m']],
    ['a missing in_range', { geofence: { distance_m: 10, radius_m: 100 } }, ['geofence.in_range']],
    [
      'a matched window with dow 7',
      { window: { in_window: true, matched: { ...window, dow: 7 } } },
      ['window.matched.dow'],
    ],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(FieldRuleEvaluation, value)).toEqual(paths);
  });
});

describe('FieldEvent', () => {
  const fieldEvent = {
    ...owned,
    id: SAMPLE_IDS.other,
    person_id: SAMPLE_IDS.person,
    family: 'attendance',
    event_type: 'check_in',
    device_id: 'android-7f',
    occurred_at: SAMPLE_TIME,
    synced_at: SAMPLE_TIME,
    status: 'flagged',
    rule: {},
    source_health: SAMPLE_HEALTH,
  };

  it('accepts an empty rule and fills defaults', () => {
    expect(FieldEvent.parse(fieldEvent)).toMatchObject({
      point_id: null,
      offline_created_at: null,
      flag_reasons: [],
      rule: { geofence: null, window: null },
      evidence_refs: [],
      idempotency_key: null,
      approval_request_id: null,
    });
  });

  it.each([
    ['a missing rule', without(fieldEvent, 'rule'), ['rule']],
    [
      'an idempotency key of 7 characters',
      { ...fieldEvent, idempotency_key: 'k'.repeat(7) },
      ['idempotency_key'],
    ],
    ['a flag reason outside the enumeration', { ...fieldEvent, flag_reasons: ['late'] }, ['flag_reasons.0']],
    [
      'an evidence reference that is not a UUID',
      { ...fieldEvent, evidence_refs: ['foto-1'] },
      ['evidence_refs.0'],
    ],
    ['an empty device id', { ...fieldEvent, device_id: '' }, ['device_id']],
    ['a status outside the enumeration', { ...fieldEvent, status: 'rejected' }, ['status']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(FieldEvent, value)).toEqual(paths);
  });

  it('checks its idempotency key where a work item event accepts any length', () => {
    const shortKey = 'k'.repeat(7);
    const workItemEvent = {
      ...owned,
      id: SAMPLE_IDS.other,
      work_item_id: SAMPLE_IDS.fourth,
      event_type: 'checkin',
      actor_id: SAMPLE_IDS.person,
      actor_kind: 'human',
      idempotency_key: shortKey,
    };
    expect(WorkItemEvent.parse(workItemEvent).idempotency_key).toBe(shortKey);
    expect(FieldEvent.safeParse({ ...fieldEvent, idempotency_key: shortKey }).success).toBe(false);
  });
});
