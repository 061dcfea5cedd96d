import { describe, expect, it } from 'vitest';
import { agentGrantSummary, agentPermissionList, keyReference, permissionEntries } from './gestorSummaries';

const demoPermissions = [
  'read:workspace',
  'read:field_core',
  'read:bitacora',
  'read:metas',
  'generate:report',
  'generate:dashboard',
  'export:presentation',
];

describe('permissionEntries', () => {
  it.each([
    ['space-separated', demoPermissions.join(' ')],
    ['one per line', demoPermissions.join('\n')],
    ['one per line with "- " bullets', demoPermissions.map((entry) => `- ${entry}`).join('\n')],
    [
      'one per line with "-" bullets and stray blanks',
      `\n  ${demoPermissions.map((e) => `-${e}`).join('\r\n\t')}  \n`,
    ],
  ])('reads a %s text', (_case, text) => {
    expect(permissionEntries(text)).toEqual(demoPermissions);
  });

  it.each([
    ['an empty text', '', []],
    ['only blanks and bullets', ' - \n -  ', []],
    ['only one leading "-" is removed', '--x -y', ['-x', 'y']],
  ])('%s', (_case, text, expected) => {
    expect(permissionEntries(text)).toEqual(expected);
  });

  it('gives the demo content seven pills starting with read:workspace', () => {
    expect(agentPermissionList).toEqual(demoPermissions);
  });
});

describe('keyReference', () => {
  it.each([
    ['the demo fixture key', 'sol_tnt_fixture_wjvn3_2C5C', 'AgentAccessGrant · wjvn3:2C5C'],
    ['only the first "_" turns back', 'sol_tnt_fixture_ab_cd_ef', 'AgentAccessGrant · ab:cd_ef'],
    ['a key without the prefix keeps its text', 'other_key', 'AgentAccessGrant · other:key'],
  ])('%s', (_case, key, expected) => {
    expect(keyReference(key)).toBe(expected);
  });
});

describe('agentGrantSummary', () => {
  it('shows the demo grant by reference and fixed policy, holding no key material', () => {
    expect(agentGrantSummary).toMatchObject({
      accessType: 'mcp_rest',
      keyRef: 'AgentAccessGrant · wjvn3:2C5C',
      scopes: 'workspace + field_core',
      secretPolicy: 'secret_slot_ref visible; secreto nunca visible',
    });
    expect(new URL(agentGrantSummary.mcpUrl).pathname).toBe('/tenant/demo');
    expect(new URL(agentGrantSummary.restBase).pathname).toBe('/v1');
  });
});
