import { describe, expect, it } from 'vitest';
import { PersonId, SecretSlotRef, TenantId, WorkItemId } from './identifiers';
import { issuesOf } from '../testing/contractsTestkit';

describe.each([
  ['TenantId', TenantId],
  ['PersonId', PersonId],
  ['WorkItemId', WorkItemId],
  ['SecretSlotRef', SecretSlotRef],
])('%s', (_name, schema) => {
  it.each(['A1B2C3D4-E5F6-4789-8ABC-DEF012345678', '00000000-0000-0000-0000-000000000000'])(
    'accepts %s',
    (id) => {
      expect(schema.parse(id)).toBe(id);
    },
  );

  it('refuses a UUID without hyphens', () => {
    expect(issuesOf(schema, 'a1b2c3d4e5f647898abcdef012345678').map((issue) => issue.code)).toEqual([
      'invalid_format',
    ]);
  });
});
