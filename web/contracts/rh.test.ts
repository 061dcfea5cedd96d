import { describe, expect, it } from 'vitest';
import {
  DossierReading,
  RhCase,
  RhCaseEvent,
  RhCaseResolution,
  RhDossier,
  RhDossierWithoutReading,
} from './rh';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME };

describe('RhDossier', () => {
  const dossier = {
    ...owned,
    id: SAMPLE_IDS.other,
    person_id: SAMPLE_IDS.person,
    period_start: '2026-06-01T00:00Z',
    period_end: '2026-06-30T23:59Z',
    solvane_reading: 'Sin anomalías relevantes.',
    source_health: SAMPLE_HEALTH,
  };

  it('defaults its counters, trend and status', () => {
    expect(RhDossier.parse(dossier)).toMatchObject({
      events_count: 0,
      anomalies_count: 0,
      evidence_sufficiency_pct: null,
      latest_solvane_reading: null,
      trend: 'unknown',
      open_cases_count: 0,
      status: 'active',
      approval_request_id: null,
    });
  });

  it('refuses a dossier without reading, which the form without reading accepts as null', () => {
    const unread = without(dossier, 'solvane_reading');
    expect(issuePaths(RhDossier, unread)).toEqual(['solvane_reading']);
    const parsed = RhDossierWithoutReading.parse(unread);
    expect(parsed.solvane_reading).toBeNull();
    expect(Object.keys(parsed)).toEqual(Object.keys(RhDossier.parse(dossier)));
  });

  it('still refuses an empty reading in the form without reading', () => {
    expect(issuePaths(RhDossierWithoutReading, { ...dossier, solvane_reading: '' })).toEqual([
      'solvane_reading',
    ]);
  });

  it.each([
    ['a sufficiency above 100', { evidence_sufficiency_pct: 100.5 }, ['evidence_sufficiency_pct']],
    ['a negative count', { open_cases_count: -1 }, ['open_cases_count']],
    ['a fractional count', { events_count: 2.5 }, ['events_count']],
    ['a trend outside the enumeration', { trend: 'better' }, ['trend']],
    [
      'a latest reading with an empty text',
      { latest_solvane_reading: { text: '' } },
      ['latest_solvane_reading.text'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(RhDossier, { ...dossier, ...change })).toEqual(paths);
  });

  it('fills a latest reading with null references', () => {
    expect(DossierReading.parse({ text: 'Lectura' })).toEqual({
      text: 'Lectura',
      ai_report_draft_id: null,
      state: null,
    });
  });
});

describe('RhCase', () => {
  const rhCase = {
    ...owned,
    id: SAMPLE_IDS.other,
    dossier_id: SAMPLE_IDS.fourth,
    person_id: SAMPLE_IDS.person,
    case_type: 'reporte_supervisor',
    summary: 'Reporte del supervisor.',
    source_health: SAMPLE_HEALTH,
  };

  it('starts as a draft behind the human gate', () => {
    expect(RhCase.parse(rhCase)).toMatchObject({
      status: 'draft',
      evidence_refs: [],
      severity: 'medium',
      source_event_ids: [],
      supervisor_report_ids: [],
      human_gate_required: true,
      resolution: null,
    });
  });

  it('accepts free-text evidence references', () => {
    expect(RhCase.parse({ ...rhCase, evidence_refs: ['foto-1'] }).evidence_refs).toEqual(['foto-1']);
  });

  it.each([
    [
      'a source event id that is not a UUID',
      { source_event_ids: [SAMPLE_IDS.fifth, 'evt-1'] },
      ['source_event_ids.1'],
    ],
    [
      'a supervisor report id that is not a UUID',
      { supervisor_report_ids: ['r-1'] },
      ['supervisor_report_ids.0'],
    ],
    ['an unknown case type', { case_type: 'ausencia' }, ['case_type']],
    ['the gate given as null', { human_gate_required: null }, ['human_gate_required']],
    [
      'a resolution without its approval',
      { resolution: { outcome: 'resolved', text: 'Cerrado', resolved_by: SAMPLE_IDS.person } },
      ['resolution.approval_request_id'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(RhCase, { ...rhCase, ...change })).toEqual(paths);
  });
});

describe('RhCaseResolution', () => {
  const resolution = {
    outcome: 'dismissed',
    text: 'Sin fundamento.',
    resolved_by: SAMPLE_IDS.person,
    approval_request_id: SAMPLE_IDS.fifth,
  };

  it('accepts only the outcomes resolved and dismissed', () => {
    expect(RhCaseResolution.parse(resolution).outcome).toBe('dismissed');
    expect(issuePaths(RhCaseResolution, { ...resolution, outcome: 'closed' })).toEqual(['outcome']);
  });
});

describe('RhCaseEvent', () => {
  it('defaults its payload to an empty map', () => {
    const event = {
      ...owned,
      id: SAMPLE_IDS.other,
      case_id: SAMPLE_IDS.fourth,
      event_type: 'opened',
      actor_id: SAMPLE_IDS.person,
      actor_kind: 'human',
    };
    expect(RhCaseEvent.parse(event)).toMatchObject({ payload: {}, approval_request_id: null });
    expect(issuePaths(RhCaseEvent, { ...event, event_type: 'closed' })).toEqual(['event_type']);
  });
});
