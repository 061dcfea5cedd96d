import { describe, expect, it } from 'vitest';
import {
  AgentParticipant,
  InteractionProfile,
  Message,
  MOBILE_TURN_NEEDS_DEVICE,
  Thread,
  Turn,
} from './conversation';
import {
  issuePaths,
  issuesOf,
  SAMPLE_HEALTH,
  SAMPLE_IDS,
  SAMPLE_TIME,
  without,
} from '../testing/contractsTestkit';

const device = {
  tenant_id: SAMPLE_IDS.tenant,
  actor_id: SAMPLE_IDS.person,
  device_id: 'device-operator-01',
  client_generated_at: SAMPLE_TIME,
  source_health: SAMPLE_HEALTH,
  sync_state: 'synced',
};

const desktopTurn = {
  id: SAMPLE_IDS.other,
  tenant_id: SAMPLE_IDS.tenant,
  actor_id: SAMPLE_IDS.person,
  actor_kind: 'human',
  thread_id: SAMPLE_IDS.fourth,
  message_id: SAMPLE_IDS.fifth,
  scope: { level: 'area', area_id: SAMPLE_IDS.fourth },
  channel: 'desktop',
  content: 'El dia va bajo plan, que conviene hacer?',
  source_health: SAMPLE_HEALTH,
  risk_class: 'R1',
  created_at: SAMPLE_TIME,
};

const mobileRuleIssue = { path: 'device', code: 'custom', message: MOBILE_TURN_NEEDS_DEVICE };

describe('Turn', () => {
  it.each([
    ['a mobile turn without device', { channel: 'mobile' }],
    ['a mobile turn with an explicit null device', { channel: 'mobile', device: null }],
  ])('refuses %s with the one rule issue at device', (_label, change) => {
    expect(issuesOf(Turn, { ...desktopTurn, ...change })).toEqual([mobileRuleIssue]);
  });

  it.each([
    ['a mobile turn with its device', { channel: 'mobile', device }],
    ['a desktop turn without device', {}],
    ['an MCP turn without device', { channel: 'mcp' }],
    ['a desktop turn with a device', { device }],
    ['an empty content', { content: '' }],
  ])('accepts %s', (_label, change) => {
    expect(issuesOf(Turn, { ...desktopTurn, ...change })).toEqual([]);
  });

  it('turns absent device and idempotency key into null', () => {
    expect(Turn.parse(desktopTurn)).toMatchObject({ device: null, idempotency_key: null });
  });

  it('still evaluates the rule beside a device that merely fails a length check', () => {
    // The rule ran and passed: the device is present, only its own constraint fails.
    const issues = issuesOf(Turn, {
      ...desktopTurn,
      channel: 'mobile',
      device: { ...device, device_id: '' },
    });
    expect(issues.map((issue) => issue.path)).toEqual(['device.device_id']);
  });

  it('reports a format fault and the rule together', () => {
    const issues = issuesOf(Turn, { ...desktopTurn, channel: 'mobile', id: 'x' });
    expect(issues.map((issue) => issue.path)).toEqual(['id', 'device']);
  });

  it.each([
    ['a missing content', without({ ...desktopTurn, channel: 'mobile' }, 'content'), ['content']],
    ['an unknown channel', { ...desktopTurn, channel: 'fax' }, ['channel']],
    [
      'a numeric idempotency key',
      { ...desktopTurn, channel: 'mobile', idempotency_key: 7 },
      ['idempotency_key'],
    ],
    [
      'a risk class outside the enumeration',
      { ...desktopTurn, channel: 'mobile', risk_class: 'R5' },
      ['risk_class'],
    ],
  ])('skips the rule when %s is a structural fault', (_label, value, paths) => {
    expect(issuePaths(Turn, value)).toEqual(paths);
  });
});

describe('InteractionProfile', () => {
  const profile = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    surfaces: {},
    created_at: SAMPLE_TIME,
  };

  it('opens all three thread kinds for empty surfaces and fills the profile defaults', () => {
    expect(InteractionProfile.parse(profile)).toEqual({
      ...profile,
      surfaces: { welcome: true, principal: true, individual: true },
      ai_stack_enabled: true,
      default_channel: 'desktop',
      participant_ids: [],
    });
  });

  it.each([
    ['no surfaces', without(profile, 'surfaces'), ['surfaces']],
    ['surfaces with a null switch', { ...profile, surfaces: { welcome: null } }, ['surfaces.welcome']],
    ['the "mcp" default channel', { ...profile, default_channel: 'mcp' }, ['default_channel']],
    ['a participant id that is not a UUID', { ...profile, participant_ids: ['rex'] }, ['participant_ids.0']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(InteractionProfile, value)).toEqual(paths);
  });
});

describe('agent seats, threads and messages', () => {
  const seat = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    agent: 'rex',
    display_role: 'supervisor',
    risk_ceiling: 'R1',
    created_at: SAMPLE_TIME,
  };
  const thread = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    kind: 'principal',
    scope: { level: 'company' },
    created_by_actor_id: SAMPLE_IDS.person,
    created_at: SAMPLE_TIME,
  };
  const message = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    thread_id: SAMPLE_IDS.fourth,
    author_actor_id: SAMPLE_IDS.person,
    author_kind: 'agent',
    body: '',
    created_at: SAMPLE_TIME,
  };

  it('fills the defaults of absent fields', () => {
    expect(AgentParticipant.parse(seat).enabled).toBe(true);
    expect(Thread.parse(thread)).toMatchObject({ title: null, participant_ids: [] });
    expect(Message.parse(message)).toMatchObject({ body: '', author_agent: null, source_health: null });
  });

  it.each([
    ['a seat with an empty display role', AgentParticipant, { ...seat, display_role: '' }, ['display_role']],
    ['a seat with an unknown agent', AgentParticipant, { ...seat, agent: 'hal' }, ['agent']],
    ['a seat with an explicit null enabled', AgentParticipant, { ...seat, enabled: null }, ['enabled']],
    ['a thread with null participants', Thread, { ...thread, participant_ids: null }, ['participant_ids']],
    ['a thread of an unknown kind', Thread, { ...thread, kind: 'private' }, ['kind']],
    ['a message without body', Message, without(message, 'body'), ['body']],
  ] as const)('refuses %s', (_label, schema, value, paths) => {
    expect(issuePaths(schema, value)).toEqual(paths);
  });
});
