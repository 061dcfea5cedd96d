import { describe, expect, it } from 'vitest';
import { confidenceCeilingFor } from './confidence';
import { SourceHealthState } from './enums';
import { buildIdempotencyKey } from './idempotency';
import { ValidationError } from './record';
import { SAMPLE_IDS } from '../testing/contractsTestkit';

describe('confidenceCeilingFor', () => {
  it.each([
    ['live', 'high'],
    ['snapshot', 'medium'],
    ['manual', 'medium'],
    ['pending', 'low'],
    ['stale', 'low'],
    ['error', 'none'],
    ['disconnected', 'none'],
  ] as const)('caps %s at %s', (state, ceiling) => {
    expect(confidenceCeilingFor(state)).toBe(ceiling);
  });

  it('covers every source-health state', () => {
    for (const state of SourceHealthState.options) expect(confidenceCeilingFor(state)).toBeDefined();
  });
});

describe('buildIdempotencyKey', () => {
  it('joins tenant, kind and natural key with colons', () => {
    expect(
      buildIdempotencyKey({ tenant_id: SAMPLE_IDS.tenant, kind: 'evidence', naturalKey: 'ob-0001' }),
    ).toBe(`${SAMPLE_IDS.tenant}:evidence:ob-0001`);
  });

  it('inserts every part unchanged, colons and case included', () => {
    expect(buildIdempotencyKey({ tenant_id: 'T', kind: 'Turn', naturalKey: 'a:B:c' })).toBe('T:Turn:a:B:c');
  });

  it.each([
    ['shorter than 8 characters', { tenant_id: 't', kind: 'k', naturalKey: 'n' }],
    [
      'longer than 200 characters',
      { tenant_id: SAMPLE_IDS.tenant, kind: 'turn', naturalKey: 'n'.repeat(160) },
    ],
  ])('raises the validation error for a key %s', (_label, parts) => {
    expect(() => buildIdempotencyKey(parts)).toThrow(ValidationError);
  });

  it('accepts a key of exactly 8 characters', () => {
    expect(buildIdempotencyKey({ tenant_id: 'abc', kind: 'k', naturalKey: 'xyz' })).toBe('abc:k:xyz');
  });
});
