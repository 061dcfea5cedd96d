import { describe, expect, it } from 'vitest';
import { JsonMap } from './primitives';
import { withRules, type RuleIssue } from './record';
import { rejectSecretKeys, SECRET_KEY_MESSAGE, SECRET_KEY_PATTERN } from './secretKeys';
import { issuesOf } from '../testing/contractsTestkit';

function walk(value: unknown, path: (string | number)[] = []): RuleIssue[] {
  const issues: RuleIssue[] = [];
  rejectSecretKeys(value, issues, path);
  return issues;
}

const paths = (issues: RuleIssue[]) => issues.map((issue) => issue.path.join('.'));

describe('SECRET_KEY_PATTERN', () => {
  it.each([
    'secret',
    'client_secret',
    'secretary',
    'apikey',
    'api_key',
    'my_api-KEY_2',
    'tokens',
    'PASSWORD',
    'jwt',
    'access-key',
    'accesskey',
    'serviceRole',
    'Service-Role',
    'service_role',
  ])('matches %s', (name) => {
    expect(SECRET_KEY_PATTERN.test(name)).toBe(true);
  });

  it.each(['keyboard', 'monkey', 'label', 'api__key', 'access key', 'service role', 'role'])(
    'does not match %s',
    (name) => {
      expect(SECRET_KEY_PATTERN.test(name)).toBe(false);
    },
  );

  it('gives the same answer on repeated use', () => {
    expect([SECRET_KEY_PATTERN.test('token'), SECRET_KEY_PATTERN.test('token')]).toEqual([true, true]);
  });
});

describe('rejectSecretKeys', () => {
  it('reports each offending name at any depth, lists walked by index', () => {
    const value = { config: [{ 'Service-Role': 'x', nested: { jwt: 'y' }, label: 'z' }] };
    const issues = walk(value);
    expect(paths(issues)).toEqual(['config.0.Service-Role', 'config.0.nested.jwt']);
    expect(issues.every((issue) => issue.message === SECRET_KEY_MESSAGE)).toBe(true);
  });

  it('matches a name by substring', () => {
    expect(paths(walk({ secretary: 'Ana' }))).toEqual(['secretary']);
  });

  it('keeps walking inside an offending field', () => {
    expect(paths(walk({ secrets: { token: 1, list: [[{ password: 2 }]] } }))).toEqual([
      'secrets',
      'secrets.token',
      'secrets.list.0.0.password',
    ]);
  });

  it('extends the starting path', () => {
    expect(paths(walk({ jwt: 1 }, ['payload', 2]))).toEqual(['payload.2.jwt']);
  });

  it.each([null, 'token', 42, true, undefined, []])('does nothing for %j', (value) => {
    expect(walk(value)).toEqual([]);
  });

  it('works as a record rule, with issue paths from the record root', () => {
    const FreeForm = withRules(JsonMap, [(value, issues) => rejectSecretKeys(value, issues, [])]);
    expect(issuesOf(FreeForm, { config: [{ api_key: 'x' }], label: 'ok' })).toEqual([
      { path: 'config.0.api_key', code: 'custom', message: SECRET_KEY_MESSAGE },
    ]);
  });
});
