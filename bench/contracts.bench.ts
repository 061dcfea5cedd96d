import { bench, describe } from 'vitest';
import type { z } from 'zod/mini';
import {
  AiReportDraft,
  Checkpoint,
  FieldEvent,
  FieldFamily,
  MerlinProjection,
  RegistrationPoint,
  RhCase,
  WorkItemExecutionSpec,
} from '@solvane/contracts';

// Parsing throughput of the larger contract records, each sample filled in completely (nested
// records, lists and maps included), so the figures reflect validation work rather than defaults.

const TENANT = '7b0c6e7e-2f44-4d7f-9d4c-3b7b5f9c2a10';
const PERSON = '0f6a2c1d-5e3b-4a8c-9f7e-1d2c3b4a5e6f';
const ID = (n: number) => `a1b2c3d4-e5f6-4789-8abc-${n.toString(16).padStart(12, '0')}`;
const AT = '2026-06-08T11:12:00.000Z';
const HEALTH = { state: 'snapshot', as_of: AT, freshness_seconds: 120, connection_id: ID(90) };
const GEO = { lat: 19.4326, lng: -99.1332, accuracy_m: 8.5, captured_at: AT, source_health: HEALTH };
const WINDOWS = [1, 2, 3, 4, 5].map((dow) => ({ dow, start: '07:00', end: '19:00' }));

const samples: [string, z.ZodMiniType, unknown][] = [
  [
    'FieldEvent',
    FieldEvent,
    {
      id: ID(1),
      tenant_id: TENANT,
      person_id: PERSON,
      family: 'attendance',
      event_type: 'check_in',
      point_id: ID(2),
      shift_id: ID(3),
      location: GEO,
      device_id: 'android-7f',
      occurred_at: AT,
      offline_created_at: AT,
      synced_at: AT,
      status: 'flagged',
      flag_reasons: ['out_of_range', 'out_of_window'],
      rule: {
        geofence: { distance_m: 340, radius_m: 150, in_range: false },
        window: { in_window: true, matched: WINDOWS[0] },
      },
      evidence_refs: [ID(4), ID(5)],
      source_health: HEALTH,
      idempotency_key: `${TENANT}:field_event:fe-0001`,
      approval_request_id: ID(6),
      created_at: AT,
    },
  ],
  [
    'AiReportDraft',
    AiReportDraft,
    {
      id: ID(10),
      tenant_id: TENANT,
      subject_ref: `work_item:${ID(11)}`,
      state: 'human_review_required',
      body: 'Visita 1042 completada con evidencia suficiente. El dia va bajo plan.',
      evidence_refs: [ID(12), ID(13), ID(14)],
      source_health: HEALTH,
      confidence: 'medium',
      missing_evidence: ['firma del cliente'],
      recommended_action: 'Aprobar apoyo adicional.',
      subject_kind: 'work_item',
      required_human_review: true,
      generated_by: 'ai_draft',
      ratification_id: null,
      created_by_agent: 'rex',
      audit_ref: `audit:${TENANT}:report.ai_drafted:R1`,
      created_at: AT,
      updated_at: AT,
    },
  ],
  [
    'RhCase',
    RhCase,
    {
      id: ID(20),
      tenant_id: TENANT,
      dossier_id: ID(21),
      person_id: PERSON,
      case_type: 'reporte_supervisor',
      summary: 'Reporte del supervisor sobre ausencias reiteradas.',
      status: 'pending_approval',
      evidence_refs: ['foto-1', 'acta-2'],
      severity: 'high',
      source_event_ids: [ID(22), ID(23)],
      supervisor_report_ids: [ID(24)],
      human_gate_required: true,
      assigned_role: 'gerente',
      resolution: {
        outcome: 'resolved',
        text: 'Plan de mejora acordado.',
        resolved_by: PERSON,
        approval_request_id: ID(25),
      },
      idempotency_key: `${TENANT}:rh_case:case-1`,
      approval_request_id: ID(25),
      source_health: HEALTH,
      created_at: AT,
      updated_at: AT,
    },
  ],
  [
    'RegistrationPoint',
    RegistrationPoint,
    {
      id: ID(30),
      tenant_id: TENANT,
      family_key: 'attendance',
      name: 'Sucursal Centro',
      kind: 'branch',
      lat: 19.4326,
      lng: -99.1332,
      radius_m: 150,
      time_windows: WINDOWS,
      allowed_actions: ['check_in', 'check_out', 'pause', 'resume', 'incident'],
      manager_key_ref: ID(31),
      coordinates_source: 'google_maps',
      manager_gate_required: true,
      source_health: HEALTH,
      status: 'active',
      created_at: AT,
      updated_at: AT,
    },
  ],
  [
    'FieldFamily',
    FieldFamily,
    {
      id: ID(40),
      tenant_id: TENANT,
      key: 'attendance',
      label_i18n: { es: 'Asistencia laboral', en: 'Attendance' },
      layout_profile: 'shift_attendance',
      allowed_actions: ['check_in', 'check_out', 'pause', 'resume'],
      default_radius_m: 150,
      time_windows: WINDOWS,
      evidence_profile: ['jpeg', 'png', 'pdf_native'],
      registration_point_kinds: ['branch', 'yard'],
      active: true,
      created_at: AT,
    },
  ],
  [
    'WorkItemExecutionSpec',
    WorkItemExecutionSpec,
    {
      id: ID(50),
      tenant_id: TENANT,
      work_item_id: ID(51),
      scheduled_start: AT,
      scheduled_end: AT,
      time_estimate_min: 45,
      time_actual_min: 52,
      steps: [1, 2, 3, 4].map((n) => ({ n, text: `Paso ${n}` })),
      instructions: 'Registrar llegada, tomar foto del anaquel y recabar firma.',
      area_label: 'Ruta norte',
      characteristics: 'Cliente mayorista',
      expected_evidence_note: 'Foto con folio legible.',
      created_at: AT,
      updated_at: AT,
    },
  ],
  [
    'MerlinProjection',
    MerlinProjection,
    {
      id: ID(60),
      tenant_id: TENANT,
      goal_id: ID(61),
      checkpoint_id: ID(62),
      scenarios: (['base', 'risk', 'opportunity'] as const).map((kind) => ({
        kind,
        narrative: `Escenario ${kind}`,
        assumptions: ['ritmo actual', 'sin ausencias'],
        confidence: 'medium',
      })),
      recommended_action: 'Reforzar la ruta norte.',
      sources_used: ['checkpoint', 'rex_review'],
      confidence: 'medium',
      source_health: HEALTH,
      created_by_agent: 'merlin',
      created_at: AT,
    },
  ],
  [
    'Checkpoint',
    Checkpoint,
    {
      id: ID(70),
      tenant_id: TENANT,
      goal_id: ID(71),
      kpi_id: ID(72),
      period_kind: 'daily',
      period_start: '2026-06-08T00:00Z',
      period_end: '2026-06-08T23:59Z',
      expected_value: 12,
      actual_value: 9,
      drift_class: 'negative',
      rex_review_id: ID(73),
      merlin_projection_id: ID(74),
      source_health: HEALTH,
      status: 'open',
      created_at: AT,
    },
  ],
];

// Every sample must be valid, or the figures would measure the error path.
for (const [, schema, value] of samples) schema.parse(value);

/** Counts the records parsed during the measured run and prints the rate when it ends. */
function recordsPerSecond(label: string, recordsPerIteration: number) {
  let iterations = 0;
  let startedAt = 0;
  return {
    count: () => {
      iterations += 1;
    },
    options: {
      // The first task of a file otherwise runs before the parsers are fully optimised.
      warmupTime: 500,
      time: 1000,
      setup: (_task: unknown, mode: 'warmup' | 'run') => {
        if (mode === 'run') {
          iterations = 0;
          startedAt = performance.now();
        }
      },
      teardown: (_task: unknown, mode: 'warmup' | 'run') => {
        if (mode !== 'run') return;
        const seconds = (performance.now() - startedAt) / 1000;
        const rate = Math.round((iterations * recordsPerIteration) / seconds);
        console.log(`${label}: ${rate.toLocaleString('en-US')} records/s`);
      },
    },
  };
}

describe('contract parsing', () => {
  const mix = recordsPerSecond(`mix of ${samples.length} larger records`, samples.length);
  bench(
    'mix of larger records',
    () => {
      for (const [, schema, value] of samples) schema.parse(value);
      mix.count();
    },
    mix.options,
  );

  for (const [name, schema, value] of samples) {
    const rate = recordsPerSecond(name, 1);
    bench(
      name,
      () => {
        schema.parse(value);
        rate.count();
      },
      rate.options,
    );
  }
});
