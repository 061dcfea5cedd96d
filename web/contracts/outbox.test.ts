import { describe, expect, it } from 'vitest';
import { OutboxEntry, OutboxReceipt } from './outbox';
import { issuePaths, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

const key = `${SAMPLE_IDS.tenant}:evidence:ob-0001`;

describe('OutboxEntry', () => {
  const entry = {
    local_outbox_id: 'ob-0001',
    idempotency_key: key,
    tenant_id: SAMPLE_IDS.tenant,
    kind: 'evidence',
    state: 'queued',
    created_at: SAMPLE_TIME,
  };

  it('leaves an absent payload absent and fills priority, attempts and last error', () => {
    const parsed = OutboxEntry.parse(entry);
    expect(parsed).not.toHaveProperty('payload');
    expect(parsed).toMatchObject({ priority: 'normal', attempts: 0, last_error: null });
  });

  it.each([null, 'texto', 3, [1, 2], { evidence_id: SAMPLE_IDS.other }])(
    'keeps a payload of %j',
    (payload) => {
      expect(OutboxEntry.parse({ ...entry, payload }).payload).toEqual(payload);
    },
  );

  it('lists the payload in its place among the fields', () => {
    expect(Object.keys(OutboxEntry.parse({ ...entry, payload: 1 }))).toEqual([
      'local_outbox_id',
      'idempotency_key',
      'tenant_id',
      'kind',
      'priority',
      'state',
      'payload',
      'created_at',
      'attempts',
      'last_error',
    ]);
  });

  it.each([
    ['a missing idempotency key', without(entry, 'idempotency_key'), ['idempotency_key']],
    ['an idempotency key of 7 characters', { ...entry, idempotency_key: 'ob-0001' }, ['idempotency_key']],
    ['negative attempts', { ...entry, attempts: -1 }, ['attempts']],
    ['an empty local outbox id', { ...entry, local_outbox_id: '' }, ['local_outbox_id']],
    ['a state outside the enumeration', { ...entry, state: 'sent' }, ['state']],
    ['a receipt status used as priority', { ...entry, priority: 'applied' }, ['priority']],
  ])('refuses %s', (_label, value, paths) => {
    expect(issuePaths(OutboxEntry, value)).toEqual(paths);
  });
});

describe('OutboxReceipt', () => {
  const receipt = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    idempotency_key: key,
    kind: 'evidence',
    status: 'applied',
    received_at: SAMPLE_TIME,
  };

  it('turns an absent result reference into null', () => {
    expect(OutboxReceipt.parse(receipt).result_ref).toBeNull();
  });

  it.each([
    ['a result reference that is not a UUID', { result_ref: 'ev-1' }, ['result_ref']],
    ['a status outside the enumeration', { status: 'queued' }, ['status']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(OutboxReceipt, { ...receipt, ...change })).toEqual(paths);
  });
});
