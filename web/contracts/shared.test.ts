import { describe, expect, it } from 'vitest';
import { DeviceContext, GeoPoint, Scope, SourceHealth, TimeWindow } from './shared';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

describe('SourceHealth', () => {
  it('turns absent optional fields into null and drops unlisted ones', () => {
    expect(SourceHealth.parse({ ...SAMPLE_HEALTH, mode: 'live' })).toEqual({
      state: 'snapshot',
      as_of: SAMPLE_TIME,
      freshness_seconds: null,
      connection_id: null,
    });
  });

  it.each([
    ['"fixture", which is a data mode and not a state', { state: 'fixture' }, ['state']],
    ['a negative freshness', { freshness_seconds: -1 }, ['freshness_seconds']],
    ['a fractional freshness', { freshness_seconds: 1.5 }, ['freshness_seconds']],
    ['a connection id that is not a UUID', { connection_id: 'conn-1' }, ['connection_id']],
    ['an as_of with an offset', { as_of: '2026-06-08T08:00:00+00:00' }, ['as_of']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(SourceHealth, { ...SAMPLE_HEALTH, ...change })).toEqual(paths);
  });
});

describe('GeoPoint', () => {
  const point = { lat: 90, lng: -180, captured_at: SAMPLE_TIME, source_health: SAMPLE_HEALTH };

  it('accepts the extreme corner and turns a missing accuracy into null', () => {
    expect(GeoPoint.parse(point)).toMatchObject({ lat: 90, lng: -180, accuracy_m: null });
  });

  it.each([
    ['lat 90.5', { lat: 90.5 }, ['lat']],
    ['lng 180.5', { lng: 180.5 }, ['lng']],
    ['a negative accuracy', { accuracy_m: -0.1 }, ['accuracy_m']],
    ['a nested source health without as_of', { source_health: { state: 'live' } }, ['source_health.as_of']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(GeoPoint, { ...point, ...change })).toEqual(paths);
  });
});

describe('TimeWindow', () => {
  const window = { dow: 1, start: '07:20', end: '18:00' };

  it('accepts 24:00, since clock digits are not range-checked', () => {
    expect(TimeWindow.parse({ ...window, start: '24:00' }).start).toBe('24:00');
  });

  it.each([
    ['a one-digit hour', { start: '7:20' }, ['start']],
    ['dow 7', { dow: 7 }, ['dow']],
    ['dow -1', { dow: -1 }, ['dow']],
    ['a fractional dow', { dow: 1.5 }, ['dow']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(TimeWindow, { ...window, ...change })).toEqual(paths);
  });
});

describe('Scope', () => {
  it('fills absent references with null and refuses an unknown level', () => {
    expect(Scope.parse({ level: 'company' })).toEqual({
      level: 'company',
      area_id: null,
      team_id: null,
      person_id: null,
    });
    expect(issuePaths(Scope, { level: 'region' })).toEqual(['level']);
  });
});

describe('DeviceContext', () => {
  const device = {
    tenant_id: SAMPLE_IDS.tenant,
    actor_id: SAMPLE_IDS.person,
    device_id: 'android-7f',
    client_generated_at: SAMPLE_TIME,
    source_health: SAMPLE_HEALTH,
    sync_state: 'outbox_queued',
  };

  it('accepts the required fields alone, optional ones becoming null', () => {
    expect(DeviceContext.parse(device)).toMatchObject({
      idempotency_key: null,
      local_outbox_id: null,
      reported_location: null,
    });
  });

  it.each([
    ['an idempotency key of 7 characters', { idempotency_key: 'k'.repeat(7) }, ['idempotency_key']],
    ['an empty device id', { device_id: '' }, ['device_id']],
    ['an unknown sync state', { sync_state: 'offline' }, ['sync_state']],
    ['a tenant id without hyphens', { tenant_id: SAMPLE_IDS.tenant.replaceAll('-', '') }, ['tenant_id']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(DeviceContext, { ...device, ...change })).toEqual(paths);
  });
});
