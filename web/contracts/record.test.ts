import { describe, expect, it } from 'vitest';
import { z } from './zodMini';
import { Integer, JsonValue, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import {
  describeIssues,
  optional,
  pathSegments,
  record,
  strictRecord,
  ValidationError,
  withRules,
} from './record';
import { issuesOf, SAMPLE_IDS, SAMPLE_TIME, without } from '../testing/contractsTestkit';

// A small record exercising every convention: required, optional, defaulted, any-JSON and nested
// fields, and two rules with fixed paths and messages.
const Inner = record({ label: NonEmptyText, at: Timestamp });

const probeShape = {
  id: Uuid,
  name: NonEmptyText,
  note: optional(Text),
  tags: z._default(z.array(Text), []),
  status: z._default(z.enum(['draft', 'active']), 'draft'),
  count: Integer.check(z.gte(0)),
  payload: z.optional(JsonValue),
  inner: optional(Inner),
  at: Timestamp,
};

const TAGS_RULE = 'tags_must_not_be_empty';
const NOTE_RULE = 'active_records_need_a_note';

const Probe = withRules(record(probeShape), [
  { path: 'tags', message: TAGS_RULE, violatedBy: (probe) => probe.tags.length === 0 },
  {
    path: 'note',
    message: NOTE_RULE,
    violatedBy: (probe) => probe.status === 'active' && probe.note === null,
  },
]);

const StrictProbe = withRules(strictRecord(probeShape), [
  { path: 'tags', message: TAGS_RULE, violatedBy: (probe) => probe.tags.length === 0 },
]);

const valid = { id: SAMPLE_IDS.other, name: 'probe', tags: ['a'], count: 1, at: SAMPLE_TIME };

describe('normalisation', () => {
  it('returns the fields in declared order with absent optionals as null and defaults filled in', () => {
    const parsed = Probe.parse({
      at: SAMPLE_TIME,
      count: 1,
      tags: ['a'],
      name: 'probe',
      id: SAMPLE_IDS.other,
    });
    expect(Object.keys(parsed)).toEqual(['id', 'name', 'note', 'tags', 'status', 'count', 'inner', 'at']);
    expect(parsed).toMatchObject({ note: null, status: 'draft', inner: null });
  });

  it('keeps an explicit null in an optional field', () => {
    expect(Probe.parse({ ...valid, note: null, inner: null })).toMatchObject({ note: null, inner: null });
  });

  it('applies a default only to an absent field, never over an explicit null', () => {
    expect(Probe.parse({ ...valid, tags: ['a'] }).status).toBe('draft');
    expect(issuesOf(Probe, { ...valid, status: null }).map((issue) => [issue.path, issue.code])).toEqual([
      ['status', 'invalid_value'],
    ]);
    expect(issuesOf(Probe, { ...valid, tags: null }).map((issue) => [issue.path, issue.code])).toEqual([
      ['tags', 'invalid_type'],
    ]);
  });

  it('gives every parse its own default list', () => {
    const first = withRules(record(probeShape), []).parse(without(valid, 'tags'));
    first.tags.push('changed');
    expect(withRules(record(probeShape), []).parse(without(valid, 'tags')).tags).toEqual([]);
  });

  it('leaves an absent any-JSON field absent and keeps a present one, null included', () => {
    expect('payload' in Probe.parse(valid)).toBe(false);
    expect(Probe.parse({ ...valid, payload: null }).payload).toBeNull();
    expect(Probe.parse({ ...valid, payload: [1, { a: 'b' }] }).payload).toEqual([1, { a: 'b' }]);
  });
});

describe('unlisted fields', () => {
  it('are dropped by an ordinary record', () => {
    const parsed = Probe.parse({ ...valid, extra: 1, password: 'x' });
    expect(parsed).not.toHaveProperty('extra');
    expect(parsed).not.toHaveProperty('password');
  });

  it('are refused by a strict record with one issue naming all of them', () => {
    const issues = issuesOf(StrictProbe, { ...valid, extra: 1, other: 2 });
    expect(issues).toHaveLength(1);
    expect(issues[0]).toMatchObject({ path: '', code: 'unrecognized_keys' });
    expect(issues[0]?.message).toContain('"extra"');
    expect(issues[0]?.message).toContain('"other"');
  });

  it('on a strict record do not stop its rules', () => {
    expect(issuesOf(StrictProbe, { ...valid, tags: [], extra: 1 }).map((issue) => issue.code)).toEqual([
      'unrecognized_keys',
      'custom',
    ]);
  });

  it('inside a nested ordinary record are dropped even when the outer record is strict', () => {
    expect(StrictProbe.parse({ ...valid, inner: { label: 'x', at: SAMPLE_TIME, extra: 1 } }).inner).toEqual({
      label: 'x',
      at: SAMPLE_TIME,
    });
  });
});

describe('rules', () => {
  it('add one issue each, at their own path with their own message, all evaluated', () => {
    expect(issuesOf(Probe, { ...valid, tags: [], status: 'active' })).toEqual([
      { path: 'tags', code: 'custom', message: TAGS_RULE },
      { path: 'note', code: 'custom', message: NOTE_RULE },
    ]);
  });

  it.each([
    ['a wrong JSON type', { count: '1' }, 'count'],
    ['a missing required field', { name: undefined }, 'name'],
    ['a value outside the enumeration', { status: 'archived' }, 'status'],
    ['a wrong type inside a list', { tags: [1] }, 'tags.0'],
    ['a nested record missing a field', { inner: { label: 'x' } }, 'inner.at'],
    ['a record given where a list belongs', { tags: {} }, 'tags'],
  ])('are not evaluated when a field has a structural fault: %s', (_label, change, path) => {
    // Through JSON, as records arrive: a field set to undefined is then truly absent.
    const input: unknown = JSON.parse(JSON.stringify({ ...valid, tags: [], ...change }));
    expect(issuesOf(Probe, input).map((issue) => issue.path)).toEqual([path]);
  });

  it.each([
    ['a malformed UUID', { id: 'not-a-uuid' }, 'id', 'invalid_format'],
    ['an empty non-empty text', { name: '' }, 'name', 'too_small'],
    ['a number below its range', { count: -1 }, 'count', 'too_small'],
    ['a fraction where an integer belongs', { count: 1.5 }, 'count', 'not_multiple_of'],
    ['a date that does not exist', { at: '2026-02-30T00:00Z' }, 'at', 'invalid_format'],
    ['a nested format fault', { inner: { label: 'x', at: '2026-06-08' } }, 'inner.at', 'invalid_format'],
  ])('still run beside a format, length or range fault: %s', (_label, change, path, code) => {
    expect(issuesOf(Probe, { ...valid, tags: [], ...change })).toEqual([
      { path, code, message: expect.any(String) },
      { path: 'tags', code: 'custom', message: TAGS_RULE },
    ]);
  });

  it('are not evaluated on a value that is not an object', () => {
    expect(issuesOf(Probe, null).map((issue) => issue.code)).toEqual(['invalid_type']);
    expect(issuesOf(Probe, []).map((issue) => issue.code)).toEqual(['invalid_type']);
  });

  it('of a nested record are reported under the nested path without stopping the outer rules', () => {
    const Child = withRules(record({ n: Integer }), [
      { path: 'n', message: 'n_positive', violatedBy: (c) => c.n <= 0 },
    ]);
    const Parent = withRules(record({ child: Child, flag: z.boolean() }), [
      { path: 'flag', message: 'flag_set', violatedBy: (p) => !p.flag },
    ]);
    expect(
      issuesOf(Parent, { child: { n: 0 }, flag: false }).map((issue) => [issue.path, issue.message]),
    ).toEqual([
      ['child.n', 'n_positive'],
      ['flag', 'flag_set'],
    ]);
  });

  it('can collect several issues of their own, with paths from the record root', () => {
    const Bag = withRules(record({ items: z.array(Text) }), [
      (bag, issues) =>
        bag.items.forEach((item, index) => {
          if (item === 'bad') {
            issues.push({
              code: 'custom',
              path: ['items', index],
              message: 'bad_item',
              input: item,
              continue: true,
            });
          }
        }),
    ]);
    const Holder = record({ bag: Bag });
    expect(issuesOf(Holder, { bag: { items: ['ok', 'bad', 'bad'] } }).map((issue) => issue.path)).toEqual([
      'bag.items.1',
      'bag.items.2',
    ]);
  });
});

describe('the validation error', () => {
  it('is one error carrying every issue with its path and message', () => {
    let caught: unknown;
    try {
      Probe.parse({ id: 'x', name: '', count: -1, at: 'later', tags: [] });
    } catch (error) {
      caught = error;
    }
    expect(caught).toBeInstanceOf(ValidationError);
    expect(describeIssues(caught as ValidationError).map((issue) => issue.path)).toEqual([
      'id',
      'name',
      'count',
      'at',
      'tags',
    ]);
  });
});

describe('pathSegments', () => {
  it.each([
    ['', []],
    ['tags', ['tags']],
    ['config.0.Service-Role', ['config', 0, 'Service-Role']],
  ])('splits %j', (path, segments) => {
    expect(pathSegments(path)).toEqual(segments);
  });
});
