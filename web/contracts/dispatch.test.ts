import { describe, expect, it } from 'vitest';
import {
  CostCaps,
  CostCapStatus,
  DerivedAction,
  DispatchRunReport,
  DispatchTrace,
  KillSwitchStatus,
  LlmSlot,
  RouterDecision,
  TenantAiSettings,
} from './dispatch';
import {
  issuePaths,
  issuesOf,
  SAMPLE_HEALTH,
  SAMPLE_IDS,
  SAMPLE_TIME,
  without,
} from '../testing/contractsTestkit';

const caps = { max_cascade: 'C3', max_turn_units: 10, max_day_units: 200 };

describe('RouterDecision and DispatchTrace', () => {
  it('reads an empty router decision as all unknown, without human fallback', () => {
    expect(RouterDecision.parse({})).toEqual({
      intent: null,
      area: null,
      actor_role: null,
      activity: null,
      evidence: null,
      risk: null,
      source: null,
      tool: null,
      fallback_human: false,
    });
  });

  const trace = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    turn_id: SAMPLE_IDS.fourth,
    router: {},
    cascade_level: 'C6',
    confidence: 'medium',
    source_health: SAMPLE_HEALTH,
    audit_ref: `audit:${SAMPLE_IDS.tenant}:turn.submit:R1`,
    created_at: SAMPLE_TIME,
  };

  it('defaults the invoked agents to none and the fallback debt to false', () => {
    expect(DispatchTrace.parse(trace)).toMatchObject({ participants_invoked: [], fallback_debt: false });
  });

  it.each([
    ['cascade level C7', { cascade_level: 'C7' }, ['cascade_level']],
    ['an empty audit ref', { audit_ref: '' }, ['audit_ref']],
    [
      'an invoked agent outside AgentName',
      { participants_invoked: ['rex', 'gpt'] },
      ['participants_invoked.1'],
    ],
    ['a router risk outside RiskClass', { router: { risk: 'R9' } }, ['router.risk']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(DispatchTrace, { ...trace, ...change })).toEqual(paths);
  });
});

describe('DerivedAction', () => {
  const action = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    turn_id: SAMPLE_IDS.fourth,
    action: 'support.request',
    risk_class: 'R2',
    audit_ref: 'audit:x',
    created_at: SAMPLE_TIME,
  };

  it('starts proposed, with no trace or approval', () => {
    expect(DerivedAction.parse(action)).toMatchObject({
      status: 'proposed',
      trace_id: null,
      approval_request_id: null,
      approval_status: null,
    });
  });

  it.each([
    ['an explicit null status', { status: null }, ['status']],
    ['an approval status outside ApprovalStatus', { approval_status: 'pending' }, ['approval_status']],
    ['an empty action', { action: '' }, ['action']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(DerivedAction, { ...action, ...change })).toEqual(paths);
  });
});

describe('TenantAiSettings', () => {
  const settings = {
    tenant_id: SAMPLE_IDS.tenant,
    kill_switches: {},
    cost_caps: caps,
    created_at: SAMPLE_TIME,
  };

  it('reads empty kill switches as both off and keeps the AI stack off by default', () => {
    expect(TenantAiSettings.parse(settings)).toEqual({
      tenant_id: SAMPLE_IDS.tenant,
      ai_stack_enabled: false,
      kill_switches: { dispatch: false, derived_actions: false },
      cost_caps: caps,
      source_permissions: [],
      enabled_cell_ids: null,
      created_at: SAMPLE_TIME,
      updated_at: null,
    });
  });

  it('drops unlisted fields of its nested objects, which are not strict', () => {
    const parsed = TenantAiSettings.parse({
      ...settings,
      kill_switches: { dispatch: true, extra: 1 },
      cost_caps: { ...caps, note: 'x' },
    });
    expect(parsed.kill_switches).toEqual({ dispatch: true, derived_actions: false });
    expect(parsed.cost_caps).toEqual(caps);
  });

  it('refuses unlisted fields of its own with one issue naming them all', () => {
    const issues = issuesOf(TenantAiSettings, { ...settings, budget: 1, owner: 'x' });
    expect(issues).toHaveLength(1);
    expect(issues[0]).toMatchObject({ path: '', code: 'unrecognized_keys' });
    expect(issues[0]?.message).toContain('budget');
    expect(issues[0]?.message).toContain('owner');
  });

  it.each([
    ['no kill switches', without(settings, 'kill_switches'), ['kill_switches']],
    ['no cost caps', without(settings, 'cost_caps'), ['cost_caps']],
    [
      'a zero turn budget',
      { ...settings, cost_caps: { ...caps, max_turn_units: 0 } },
      ['cost_caps.max_turn_units'],
    ],
    ['an empty enabled cell id', { ...settings, enabled_cell_ids: ['cell-a', ''] }, ['enabled_cell_ids.1']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(TenantAiSettings, value)).toEqual(paths);
  });
});

describe('caps, kill switches and LLM slots', () => {
  const slot = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    provider: 'openai',
    tier: 'cheap',
    alias: 'fast',
    secret_slot_ref: SAMPLE_IDS.fifth,
    created_at: SAMPLE_TIME,
  };
  const status = { caps, consumed_today_units: 0, enforcement_state: 'declared_not_enforced' };
  const switches = {
    process_dispatch_kill: false,
    tenant_kill_switches: { dispatch: true, derived_actions: false },
  };

  it('accepts the declared, unenforced caps and an enabled slot by default', () => {
    expect(CostCapStatus.parse(status)).toEqual(status);
    expect(LlmSlot.parse(slot).enabled).toBe(true);
    expect(KillSwitchStatus.parse(switches)).toEqual(switches);
  });

  it.each([
    ['caps with a fractional day budget', CostCaps, { ...caps, max_day_units: 2.5 }, ['max_day_units']],
    ['caps with an unlisted field', CostCaps, { ...caps, currency: 'USD' }, ['']],
    [
      'a status claiming enforcement',
      CostCapStatus,
      { ...status, enforcement_state: 'enforced' },
      ['enforcement_state'],
    ],
    [
      'a status with negative consumption',
      CostCapStatus,
      { ...status, consumed_today_units: -1 },
      ['consumed_today_units'],
    ],
    [
      'a status whose caps carry an unlisted field',
      CostCapStatus,
      { ...status, caps: { ...caps, x: 1 } },
      ['caps'],
    ],
    [
      'tenant switches with an unlisted field',
      KillSwitchStatus,
      { ...switches, tenant_kill_switches: { dispatch: true, derived_actions: false, all: true } },
      ['tenant_kill_switches'],
    ],
    [
      'tenant switches left to defaults',
      KillSwitchStatus,
      { ...switches, tenant_kill_switches: {} },
      ['tenant_kill_switches.dispatch', 'tenant_kill_switches.derived_actions'],
    ],
    ['a slot holding its key', LlmSlot, { ...slot, api_key: 'sk-live' }, ['']],
    [
      'a slot whose secret reference is not a UUID',
      LlmSlot,
      { ...slot, secret_slot_ref: 'sk-live' },
      ['secret_slot_ref'],
    ],
    ['a slot of an unknown tier', LlmSlot, { ...slot, tier: 'free' }, ['tier']],
  ] as const)('refuses %s', (_label, schema, value, paths) => {
    expect(issuePaths(schema, value)).toEqual(paths);
  });
});

describe('DispatchRunReport', () => {
  const report = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    requested_activations: 3,
    total_llm_calls: 2,
    total_latency_ms: 812.5,
    estimated_context_tokens: 4096,
    sanitizer: { truncated: false, injection_suspected: true },
    source_health_state: 'snapshot',
    created_at: SAMPLE_TIME,
  };

  it('fills the list and count defaults', () => {
    expect(DispatchRunReport.parse(report)).toMatchObject({
      turn_id: null,
      dispatch_trace_id: null,
      resolved: [],
      dropped_coordinates: [],
      capped: 0,
      tool_runs: [],
      cells_run: [],
      sanitizer: { truncated: false, injection_suspected: true, signals: [] },
      degraded_attempts: [],
    });
  });

  it.each([
    ['no sanitizer', without(report, 'sanitizer'), ['sanitizer']],
    [
      'a degraded attempt without failed',
      { ...report, degraded_attempts: [{ cell_id: 'c1' }] },
      ['degraded_attempts.0.failed'],
    ],
    [
      'a cell run with negative latency',
      {
        ...report,
        cells_run: [{ layer: 'L1', coordinate: 'a', cell_id: 'c1', latency_ms: -1, model_alias: 'fast' }],
      },
      ['cells_run.0.latency_ms'],
    ],
    ['a resolved item without cell', { ...report, resolved: [{ coordinate: 'a' }] }, ['resolved.0.cell_id']],
    ['a fractional activation count', { ...report, requested_activations: 1.5 }, ['requested_activations']],
    [
      'a source health state "fixture"',
      { ...report, source_health_state: 'fixture' },
      ['source_health_state'],
    ],
    ['an unlisted field', { ...report, cost: 3 }, ['']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(DispatchRunReport, value)).toEqual(paths);
  });
});
