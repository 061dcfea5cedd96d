import { describe, expect, it } from 'vitest';
import {
  ActivationPayload,
  ActivationRecommendation,
  ActivationSession,
  ActivationStep,
  ContextArtifact,
  MemorySource,
} from './activation';
import { issuePaths, issuesOf, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const SECRET_MESSAGE = 'activation_payload_must_not_contain_secret_keys';

const recommendation = {
  id: SAMPLE_IDS.other,
  tenant_id: SAMPLE_IDS.tenant,
  session_id: SAMPLE_IDS.fourth,
  stage: 'org_roles_permissions',
  recommendation_kind: 'position',
  title: 'Crear puesto de supervisor de campo',
  source_health: SAMPLE_HEALTH,
  created_at: SAMPLE_TIME,
};

describe('ActivationRecommendation', () => {
  it('gets an empty payload, a draft status and a human gate by default', () => {
    expect(ActivationRecommendation.parse(recommendation)).toMatchObject({
      rationale: null,
      proposed_payload: {},
      status: 'draft',
      human_gate_required: true,
      decided_by: null,
      decided_at: null,
    });
  });

  it('keeps a harmless payload as given', () => {
    const proposed_payload = { mode: 'draft_from_owner_context', applies_to: ['positions', 'views'] };
    expect(ActivationRecommendation.parse({ ...recommendation, proposed_payload }).proposed_payload).toEqual(
      proposed_payload,
    );
  });

  it.each([
    ['a nested openai_api_key', { llm: { openai_api_key: 'sk-x' } }, ['proposed_payload.llm.openai_api_key']],
    ['token_count, since the rule matches substrings', { token_count: 12 }, ['proposed_payload.token_count']],
    [
      'secret names inside a list, each once',
      { config: [{ 'Service-Role': 1, label: 'x', nested: { jwt: 'e' } }] },
      ['proposed_payload.config.0.Service-Role', 'proposed_payload.config.0.nested.jwt'],
    ],
    [
      'a secret name holding another one',
      { credentials: { password: { access_key: null } } },
      ['proposed_payload.credentials.password', 'proposed_payload.credentials.password.access_key'],
    ],
  ])('refuses %s with one issue per name', (_label, proposed_payload, paths) => {
    const issues = issuesOf(ActivationRecommendation, { ...recommendation, proposed_payload });
    expect(issues.map((issue) => issue.path)).toEqual(paths);
    expect(issues.every((issue) => issue.message === SECRET_MESSAGE)).toBe(true);
  });

  it.each([
    ['an explicit null payload', { proposed_payload: null }, ['proposed_payload']],
    ['a list as payload', { proposed_payload: ['a'] }, ['proposed_payload']],
    ['an unlisted field', { api_key: 'sk-x' }, ['']],
    ['an unknown recommendation kind', { recommendation_kind: 'salary' }, ['recommendation_kind']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(ActivationRecommendation, { ...recommendation, ...change })).toEqual(paths);
  });
});

describe('ActivationPayload', () => {
  it('reports paths from the payload root', () => {
    expect(issuesOf(ActivationPayload, { a: [{ b: { SECRET: 1 } }], keyboard: 1, monkey: 2 })).toEqual([
      { path: 'a.0.b.SECRET', code: 'custom', message: SECRET_MESSAGE },
    ]);
  });
});

describe('activation sessions, steps, artifacts and memory sources', () => {
  const session = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    source_health: SAMPLE_HEALTH,
    created_at: SAMPLE_TIME,
  };
  const step = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    session_id: SAMPLE_IDS.fourth,
    stage: 'llm_keys',
    source_kind: 'welcome_chat',
    source_health: SAMPLE_HEALTH,
    created_at: SAMPLE_TIME,
  };
  const artifact = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    kind: 'pdf',
    title: 'Manual de operaciones',
    source_health: SAMPLE_HEALTH,
    created_at: SAMPLE_TIME,
  };
  const memory = { kind: 'obsidian', label: 'Vault', reference: 'vault/ops' };

  it('starts a session at the first stage, not started, with no memory sources', () => {
    expect(ActivationSession.parse(session)).toMatchObject({
      owner_person_id: null,
      status: 'not_started',
      current_stage: 'owner_account',
      memory_sources: [],
      updated_at: null,
    });
  });

  it('fills the defaults of steps, artifacts and memory sources', () => {
    expect(ActivationStep.parse(step)).toMatchObject({
      status: 'not_started',
      human_confirmed: false,
      prompt: null,
    });
    expect(ContextArtifact.parse(artifact)).toMatchObject({ status: 'uploaded', storage_ref: null });
    expect(MemorySource.parse(memory).source_health_state).toBe('pending');
  });

  it.each([
    ['a session with an unlisted field', ActivationSession, { ...session, plan: 'pro' }, ['']],
    [
      'a session at an unknown stage',
      ActivationSession,
      { ...session, current_stage: 'billing' },
      ['current_stage'],
    ],
    [
      'a session whose memory source has an empty reference',
      ActivationSession,
      { ...session, memory_sources: [{ ...memory, reference: '' }] },
      ['memory_sources.0.reference'],
    ],
    [
      'a step from an unknown source kind',
      ActivationStep,
      { ...step, source_kind: 'email' },
      ['source_kind'],
    ],
    [
      'an artifact with an empty storage ref',
      ContextArtifact,
      { ...artifact, storage_ref: '' },
      ['storage_ref'],
    ],
    ['an artifact holding its raw file', ContextArtifact, { ...artifact, content: 'JVBERi0x' }, ['']],
    ['a memory source of an unknown kind', MemorySource, { ...memory, kind: 'notion' }, ['kind']],
    ['a memory source with an unlisted field', MemorySource, { ...memory, token: 'x' }, ['']],
  ] as const)('refuses %s', (_label, schema, value, paths) => {
    expect(issuePaths(schema, value)).toEqual(paths);
  });
});
