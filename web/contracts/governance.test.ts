import { describe, expect, it } from 'vitest';
import { CAPABILITY_CATALOGUE, capabilityRisk, findCapability } from './capabilities';
import {
  AgentAccessGrant,
  AgentGrantEvent,
  AuditEvent,
  AuditQuery,
  ImportMapping,
  PolicyRequest,
  SourceConnection,
  SourceHealthChange,
} from './governance';
import { issuePaths, issuesOf, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

describe('CAPABILITY_CATALOGUE', () => {
  it('holds 43 actions with unique names, first and last in catalogue order', () => {
    const names = CAPABILITY_CATALOGUE.map((capability) => capability.name);
    expect(names).toHaveLength(43);
    expect(new Set(names).size).toBe(43);
    expect(names[0]).toBe('shift.start');
    expect(names[28]).toBe('turn.submit');
    expect(names[42]).toBe('admin.audit.read');
  });

  it('groups the actions into lanes of 16, 12, 1, 9, 2 and 3, with 10 mobile actions', () => {
    const perLane = new Map<string, number>();
    for (const { lane } of CAPABILITY_CATALOGUE) perLane.set(lane, (perLane.get(lane) ?? 0) + 1);
    expect(Object.fromEntries(perLane)).toEqual({
      field: 16,
      workspace: 12,
      interaction: 1,
      bitacora: 9,
      evaluacion: 2,
      admin: 3,
    });
    expect(CAPABILITY_CATALOGUE.filter((capability) => capability.mobile).map((c) => c.name)).toEqual([
      'shift.start',
      'shift.end',
      'work_item.list_my_day',
      'evidence.prepare_upload',
      'evidence.submit',
      'voice.submit',
      'outbox.ack',
      'rex.review.list_for_actor',
      'approval.resolve',
      'turn.submit',
    ]);
  });

  it('grants no action R4 and keeps the human-gated actions at R3', () => {
    expect(CAPABILITY_CATALOGUE.some((capability) => capability.risk === 'R4')).toBe(false);
    expect(CAPABILITY_CATALOGUE.filter((capability) => capability.risk === 'R3').map((c) => c.name)).toEqual([
      'approval.resolve',
      'rh.case.open',
      'rh.case.resolve',
      'rh.case.apply_approved',
      'bitacora.report.ratify',
      'bitacora.report.apply_ratification',
    ]);
  });

  it.each([
    ['support.request', 'R1'],
    ['turn.submit', 'R1'],
    ['field.event.apply_approved', 'R2'],
    ['plan.generate', 'R1'],
    ['plan.approve', 'R2'],
    ['connector.health', 'R0'],
    ['bitacora.dossier.get', 'R0'],
    ['rh.case.resolve', 'R3'],
    ['admin.health.read', 'R0'],
  ])('looks up %s as %s', (name, risk) => {
    expect(capabilityRisk(name)).toBe(risk);
  });

  it.each(['activation.session.read', 'Support.Request', 'support.request ', ''])(
    'finds nothing for %j',
    (name) => {
      expect(capabilityRisk(name)).toBeNull();
      expect(findCapability(name)).toBeNull();
    },
  );

  it('cannot be changed at run time', () => {
    expect(Object.isFrozen(CAPABILITY_CATALOGUE)).toBe(true);
    expect(Object.isFrozen(CAPABILITY_CATALOGUE[0])).toBe(true);
  });
});

describe('AgentAccessGrant', () => {
  const grant = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    name: 'CLI auditor demo',
    access_type: 'mcp_rest',
    risk_class: 'R3',
    validity: '7d',
    secret_slot_ref: SAMPLE_IDS.fifth,
    key_fingerprint: 'last4:2C5C',
    created_by: SAMPLE_IDS.person,
    created_at: SAMPLE_TIME,
  };

  it('starts active with no scope, permissions, URLs or revocation', () => {
    expect(AgentAccessGrant.parse(grant)).toMatchObject({
      tenant_scope: [],
      permissions: [],
      status: 'active',
      expires_at: null,
      mcp_url: null,
      rest_base: null,
      revoked_at: null,
    });
  });

  it('refuses an unlisted field such as the key itself, with one issue at the root', () => {
    expect(issuesOf(AgentAccessGrant, { ...grant, api_key: 'sk-1' })).toEqual([
      expect.objectContaining({ path: '', code: 'unrecognized_keys' }),
    ]);
  });

  it.each([
    ['an mcp_url that is not absolute', { mcp_url: '/tenant/demo' }, ['mcp_url']],
    ['a rest_base that is not a URL', { rest_base: 'api v1' }, ['rest_base']],
    ['a scope outside TenantScope', { tenant_scope: ['workspace', 'payroll'] }, ['tenant_scope.1']],
    ['an empty permission', { permissions: [''] }, ['permissions.0']],
    ['validity "90d"', { validity: '90d' }, ['validity']],
    ['an empty key fingerprint', { key_fingerprint: '' }, ['key_fingerprint']],
    ['a creator that is not a UUID', { created_by: 'supervisor' }, ['created_by']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(AgentAccessGrant, { ...grant, ...change })).toEqual(paths);
  });

  it('records grant history events of four kinds only, strictly', () => {
    const event = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      grant_id: SAMPLE_IDS.fourth,
      event: 'validated',
      actor_id: SAMPLE_IDS.person,
      created_at: SAMPLE_TIME,
    };
    expect(AgentGrantEvent.parse(event).note).toBeNull();
    expect(issuePaths(AgentGrantEvent, { ...event, event: 'deleted' })).toEqual(['event']);
    expect(issuePaths(AgentGrantEvent, { ...event, reason: 'x' })).toEqual(['']);
  });
});

describe('policy, sources and import mappings', () => {
  it('validates the nested actor of a policy request', () => {
    const request = {
      action: 'support.request',
      risk_class: 'R1',
      actor: { id: SAMPLE_IDS.person, kind: 'agent', agent: 'gestor', tenant_id: SAMPLE_IDS.tenant },
      resource_tenant_id: SAMPLE_IDS.tenant,
    };
    expect(PolicyRequest.parse(request).actor.roles).toEqual([]);
    expect(issuePaths(PolicyRequest, { ...request, actor: { ...request.actor, kind: 'robot' } })).toEqual([
      'actor.kind',
    ]);
  });

  it('starts a connection disconnected and a mapping as a draft with an empty column map', () => {
    const connection = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      name: 'ERP',
      kind: 'csv',
      created_at: SAMPLE_TIME,
    };
    expect(SourceConnection.parse(connection).current_health).toBe('disconnected');
    const mapping = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      name: 'Visitas',
      target_entity: 'work_item',
      created_at: SAMPLE_TIME,
    };
    expect(ImportMapping.parse(mapping)).toMatchObject({
      source_connection_id: null,
      column_map: {},
      status: 'draft',
    });
    expect(issuePaths(ImportMapping, { ...mapping, column_map: { folio: 'title', fecha: 7 } })).toEqual([
      'column_map.fecha',
    ]);
  });

  it('keeps the previous state and freshness of a health change optional', () => {
    const change = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      connection_id: SAMPLE_IDS.fourth,
      state: 'stale',
      created_at: SAMPLE_TIME,
    };
    expect(SourceHealthChange.parse(change)).toMatchObject({ previous_state: null, freshness_seconds: null });
    expect(issuePaths(SourceHealthChange, { ...change, freshness_seconds: -5 })).toEqual([
      'freshness_seconds',
    ]);
  });
});

describe('audit trail', () => {
  const query = { tenant_id: SAMPLE_IDS.tenant, from: SAMPLE_TIME, to: '2026-06-09T08:00:00.000Z' };

  it('queries 500 entries when no limit is given, and accepts 1 and 500', () => {
    expect(AuditQuery.parse(query)).toMatchObject({ limit: 500, action_prefix: null });
    expect(AuditQuery.parse({ ...query, limit: 1 }).limit).toBe(1);
    expect(AuditQuery.parse({ ...query, limit: 500 }).limit).toBe(500);
  });

  it.each([
    ['limit 501', { limit: 501 }, ['limit']],
    ['limit 0', { limit: 0 }, ['limit']],
    ['limit 2.5', { limit: 2.5 }, ['limit']],
    ['an explicit null limit', { limit: null }, ['limit']],
    ['an empty action prefix', { action_prefix: '' }, ['action_prefix']],
    ['an unlisted field', { offset: 10 }, ['']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(AuditQuery, { ...query, ...change })).toEqual(paths);
  });

  it('keeps any JSON value in an audit event payload and requires the audit ref', () => {
    const event = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      actor_id: SAMPLE_IDS.person,
      actor_kind: 'human',
      action: 'approval.resolve',
      audit_ref: `audit:${SAMPLE_IDS.tenant}:support.request:R2`,
      created_at: SAMPLE_TIME,
    };
    expect(AuditEvent.parse(event)).toMatchObject({ risk_class: null, payload: {} });
    const payload = { status: 'approved', nested: [1, null, { ok: true }] };
    expect(AuditEvent.parse({ ...event, payload }).payload).toEqual(payload);
    expect(issuePaths(AuditEvent, without(event, 'audit_ref'))).toEqual(['audit_ref']);
  });
});
