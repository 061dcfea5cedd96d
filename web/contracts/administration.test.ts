import { describe, expect, it } from 'vitest';
import {
  AdminConsoleSnapshot,
  BackupStatus,
  Consent,
  CONSENT_DOC_VERSION_REQUIRED,
  DeviceEnrollment,
  DeviceSession,
  DISABLED_LOCALES,
  Invitation,
  LegalDocument,
  LocaleDeclaration,
  RateLimitPolicy,
  TenantHealthReport,
} from './administration';
import { issuePaths, issuesOf, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

describe('TenantHealthReport', () => {
  const unknown = { state: 'unknown' };
  const report = {
    tenant_id: SAMPLE_IDS.tenant,
    sources: [],
    outbox: { state: 'measured', pending: 1, failed: 0, applied: 12 },
    llm_providers: [],
    queues: unknown,
    errors: unknown,
    generated_at: SAMPLE_TIME,
  };
  const slotHealth = {
    provider: 'openai',
    tier: 'cheap',
    alias: 'fast',
    secret_ref_present: true,
    state: 'measured',
  };

  it.each([
    ['an empty provider list', {}],
    ['unknown providers and outbox', { llm_providers: unknown, outbox: unknown }],
    ['a measured slot', { llm_providers: [slotHealth] }],
  ])('accepts %s', (_label, change) => {
    expect(issuesOf(TenantHealthReport, { ...report, ...change })).toEqual([]);
  });

  it.each([
    ['queues "unknown" with one more field', { queues: { state: 'unknown', depth: 3 } }, ['queues']],
    [
      'a measured outbox without applied',
      { outbox: { state: 'measured', pending: 1, failed: 0 } },
      ['outbox.applied'],
    ],
    ['an outbox of any other state', { outbox: { state: 'estimated' } }, ['outbox.state']],
    ['an unknown outbox carrying counts', { outbox: { state: 'unknown', pending: 1 } }, ['outbox']],
    ['errors with a count instead of "unknown"', { errors: { state: 'measured' } }, ['errors.state']],
    [
      'a slot that is not measured',
      { llm_providers: [{ ...slotHealth, state: 'unknown' }] },
      ['llm_providers'],
    ],
    ['a slot reporting its secret', { llm_providers: [{ ...slotHealth, secret: 'x' }] }, ['llm_providers.0']],
    ['a negative pending count', { outbox: { ...report.outbox, pending: -1 } }, ['outbox.pending']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(TenantHealthReport, { ...report, ...change })).toEqual(paths);
  });

  it('requires the source list, without a default', () => {
    expect(issuePaths(TenantHealthReport, without(report, 'sources'))).toEqual(['sources']);
  });
});

describe('records whose only valid values are fixed words', () => {
  const backups = { backups: 'not_provisioned', restore_tested: false, state: 'declared_placeholder' };

  it('accepts only the declared placeholder backup status', () => {
    expect(BackupStatus.parse(backups)).toEqual(backups);
  });

  it.each([
    ['restore_tested true', BackupStatus, { ...backups, restore_tested: true }, ['restore_tested']],
    ['backups "daily"', BackupStatus, { ...backups, backups: 'daily' }, ['backups']],
    ['an enabled locale declaration', LocaleDeclaration, { locale: 'fr', enabled: true }, ['enabled']],
    ['a one-letter locale declaration', LocaleDeclaration, { locale: 'x', enabled: false }, ['locale']],
  ] as const)('refuses %s', (_label, schema, value, paths) => {
    expect(issuePaths(schema, value)).toEqual(paths);
  });

  it('declares nine disabled locales, in order, immutably', () => {
    expect(DISABLED_LOCALES.map((declaration) => declaration.locale)).toEqual([
      'zh',
      'ja',
      'de',
      'fr',
      'it',
      'pt',
      'nl',
      'ru',
      'hi',
    ]);
    expect(DISABLED_LOCALES.every((declaration) => declaration.enabled === false)).toBe(true);
    expect(Object.isFrozen(DISABLED_LOCALES)).toBe(true);
    expect(Object.isFrozen(DISABLED_LOCALES[0])).toBe(true);
  });
});

describe('Consent', () => {
  const consent = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    person_id: SAMPLE_IDS.person,
    kind: 'terms',
    doc_version: '2026-06',
    granted: true,
    granted_at: SAMPLE_TIME,
    recorded_by_actor_id: SAMPLE_IDS.person,
  };
  const ruleIssue = { path: 'doc_version', code: 'custom', message: CONSENT_DOC_VERSION_REQUIRED };

  it.each(['terms', 'privacy'])('refuses a %s consent without document version, through the rule', (kind) => {
    expect(issuesOf(Consent, { ...consent, kind, doc_version: null })).toEqual([ruleIssue]);
  });

  it.each(['field_gps', 'rh_data'])('accepts a %s consent without document version', (kind) => {
    expect(Consent.parse({ ...consent, kind, doc_version: null }).doc_version).toBeNull();
  });

  it('refuses a consent without the doc_version field as a missing field, not through the rule', () => {
    const issues = issuesOf(Consent, without(consent, 'doc_version'));
    expect(issues.map((issue) => [issue.path, issue.code])).toEqual([['doc_version', 'invalid_type']]);
  });

  it('runs the rule beside a format fault but not beside an unknown kind', () => {
    expect(issuePaths(Consent, { ...consent, doc_version: null, granted_at: '2026-06-08' })).toEqual([
      'granted_at',
      'doc_version',
    ]);
    expect(issuePaths(Consent, { ...consent, doc_version: null, kind: 'cookies' })).toEqual(['kind']);
  });

  it('refuses an empty document version and an unlisted field', () => {
    expect(issuePaths(Consent, { ...consent, doc_version: '' })).toEqual(['doc_version']);
    expect(issuePaths(Consent, { ...consent, ip: '10.0.0.1' })).toEqual(['']);
  });
});

describe('LegalDocument', () => {
  const document = {
    id: SAMPLE_IDS.other,
    tenant_id: null,
    kind: 'privacy',
    version: '1.0',
    locale: 'es',
    status: 'draft',
    effective_at: null,
    created_at: SAMPLE_TIME,
  };

  it('accepts explicit nulls for the tenant and the effective time', () => {
    expect(LegalDocument.parse(document)).toEqual(document);
  });

  it.each([
    ['without effective_at', without(document, 'effective_at'), ['effective_at']],
    ['without tenant_id', without(document, 'tenant_id'), ['tenant_id']],
    ['in locale "fr"', { ...document, locale: 'fr' }, ['locale']],
  ])('refuses a document %s', (_label, value, paths) => {
    expect(issuePaths(LegalDocument, value)).toEqual(paths);
  });
});

describe('people, devices and settings', () => {
  const invitation = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    email: 'nueva@example.com',
    token_fingerprint: 'last4:9Q2Z',
    pre_assigned_roles: ['supervisor'],
    status: 'pending',
    expires_at: SAMPLE_TIME,
    created_by: SAMPLE_IDS.person,
    created_at: SAMPLE_TIME,
  };
  const enrollment = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    person_id: SAMPLE_IDS.person,
    device_id: 'device-01',
    platform: 'android',
    status: 'enrolled',
    enrolled_at: SAMPLE_TIME,
  };
  const session = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    person_id: SAMPLE_IDS.person,
    issued_at: SAMPLE_TIME,
    expires_at: SAMPLE_TIME,
  };
  const policy = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    scope: 'api_key',
    max_per_minute: 60,
    created_at: SAMPLE_TIME,
  };

  it('fills absent optional fields with null and defaults where given', () => {
    expect(Invitation.parse(invitation)).toMatchObject({ pre_assigned_area_id: null, accepted_at: null });
    expect(DeviceEnrollment.parse(enrollment)).toMatchObject({ token_secret_ref: null, revoked_at: null });
    expect(DeviceSession.parse(session)).toMatchObject({
      device_enrollment_id: null,
      revocation_reason: null,
    });
    expect(RateLimitPolicy.parse(policy)).toMatchObject({ enabled: true, updated_at: null });
  });

  it.each([
    [
      'an invitation without roles',
      Invitation,
      without(invitation, 'pre_assigned_roles'),
      ['pre_assigned_roles'],
    ],
    ['an invitation to an address without domain', Invitation, { ...invitation, email: 'nueva@' }, ['email']],
    ['an invitation carrying its token', Invitation, { ...invitation, token: 'abc' }, ['']],
    [
      'an enrollment on an unknown platform',
      DeviceEnrollment,
      { ...enrollment, platform: 'linux' },
      ['platform'],
    ],
    [
      'an enrollment with an empty device id',
      DeviceEnrollment,
      { ...enrollment, device_id: '' },
      ['device_id'],
    ],
    ['a session without expiry', DeviceSession, without(session, 'expires_at'), ['expires_at']],
    ['a limit of zero per minute', RateLimitPolicy, { ...policy, max_per_minute: 0 }, ['max_per_minute']],
  ] as const)('refuses %s', (_label, schema, value, paths) => {
    expect(issuePaths(schema, value)).toEqual(paths);
  });
});

describe('AdminConsoleSnapshot', () => {
  const snapshot = {
    tenant_id: SAMPLE_IDS.tenant,
    org: { areas: 1, teams: 0, positions: 0, persons: 2, memberships: 2 },
    generated_at: SAMPLE_TIME,
  };

  it('defaults its lists and the area tree to empty', () => {
    expect(AdminConsoleSnapshot.parse(snapshot)).toMatchObject({
      org: { area_tree: [] },
      roles: [],
      memberships: [],
    });
  });

  it.each([
    ['an org count below zero', { org: { ...snapshot.org, teams: -1 } }, ['org.teams']],
    [
      'an area node with an unlisted field',
      { org: { ...snapshot.org, area_tree: [{ id: SAMPLE_IDS.fourth, name: 'Ops', depth: 0 }] } },
      ['org.area_tree.0'],
    ],
    [
      'a role with an empty action',
      { roles: [{ role: 'supervisor', actions: [''] }] },
      ['roles.0.actions.0'],
    ],
    [
      'a membership of unknown status',
      { memberships: [{ person_id: SAMPLE_IDS.person, status: 'gone' }] },
      ['memberships.0.status'],
    ],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(AdminConsoleSnapshot, { ...snapshot, ...change })).toEqual(paths);
  });
});
