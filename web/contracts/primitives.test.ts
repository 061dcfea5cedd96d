import { describe, expect, it } from 'vitest';
import {
  boundedText,
  ClockTime,
  Email,
  HexDigest,
  IdempotencyKey,
  Integer,
  Latitude,
  Longitude,
  NonEmptyText,
  Timestamp,
  Url,
  Uuid,
} from './primitives';
import { issuesOf } from '../testing/contractsTestkit';

const accepts = (schema: { safeParse(value: unknown): { success: boolean } }, value: unknown) =>
  schema.safeParse(value).success;

describe('Timestamp', () => {
  it.each([
    '2026-06-08T08:00:00.000Z',
    '2026-06-08T08:00Z',
    '2024-02-29T10:00Z',
    '2000-02-29T00:00:00Z',
    '2026-06-08T23:59:59.123456Z',
    '2026-06-08T08:00:00.5Z',
    '2026-12-31T23:59:59Z',
    '2026-04-30T00:00Z',
  ])('accepts %s', (value) => {
    expect(Timestamp.parse(value)).toBe(value);
  });

  it.each([
    ['29 February of a common year', '2026-02-29T10:00Z'],
    ['29 February of a century that is not divisible by 400', '1900-02-29T00:00Z'],
    ['31 April', '2026-04-31T00:00Z'],
    ['day 00', '2026-06-00T00:00Z'],
    ['month 13', '2026-13-01T00:00Z'],
    ['month 00', '2026-00-10T00:00Z'],
    ['no final Z', '2026-06-08T08:00:00'],
    ['an offset', '2026-06-08T08:00:00+02:00'],
    ['an offset after the Z', '2026-06-08T08:00:00Z+02:00'],
    ['a lower-case z', '2026-06-08T08:00:00z'],
    ['hour 24', '2026-06-08T24:00Z'],
    ['minute 60', '2026-06-08T08:60Z'],
    ['second 60', '2026-06-08T08:00:60Z'],
    ['a point without fraction digits', '2026-06-08T08:00:00.Z'],
    ['a fraction without seconds', '2026-06-08T08:00.5Z'],
    ['hours only', '2026-06-08T08Z'],
    ['a space instead of T', '2026-06-08 08:00Z'],
    ['a two-digit year', '26-06-08T08:00Z'],
    ['one-digit month and day', '2026-6-8T08:00Z'],
    ['a date alone', '2026-06-08'],
    ['a trailing newline', '2026-06-08T08:00Z\n'],
    ['a leading space', ' 2026-06-08T08:00Z'],
    ['the empty string', ''],
  ])('refuses %s', (_label, value) => {
    const issues = issuesOf(Timestamp, value);
    expect(issues).toHaveLength(1);
    expect(issues[0]?.code).toBe('invalid_format');
  });

  it('refuses a non-string as a type fault', () => {
    expect(issuesOf(Timestamp, Date.UTC(2026, 5, 8))[0]?.code).toBe('invalid_type');
  });
});

describe('Uuid', () => {
  it.each([
    'a1b2c3d4-e5f6-4789-8abc-def012345678',
    'A1B2C3D4-E5F6-4789-8ABC-DEF012345678',
    'a1B2c3D4-e5F6-4789-8aBc-dEf012345678',
    '00000000-0000-0000-0000-000000000000',
    'ffffffff-ffff-ffff-ffff-ffffffffffff',
    'a1b2c3d4-e5f6-0789-0abc-def012345678',
  ])('accepts %s (any case, version and variant)', (value) => {
    expect(Uuid.parse(value)).toBe(value);
  });

  it.each([
    ['no hyphens', 'a1b2c3d4e5f647898abcdef012345678'],
    ['35 characters', 'a1b2c3d4-e5f6-4789-8abc-def01234567'],
    ['37 characters', 'a1b2c3d4-e5f6-4789-8abc-def0123456789'],
    ['a non-hex digit', 'g1b2c3d4-e5f6-4789-8abc-def012345678'],
    ['braces', '{a1b2c3d4-e5f6-4789-8abc-def012345678}'],
    ['misplaced hyphens', 'a1b2c3d-4e5f6-4789-8abc-def012345678'],
    ['a trailing newline', 'a1b2c3d4-e5f6-4789-8abc-def012345678\n'],
  ])('refuses %s', (_label, value) => {
    expect(issuesOf(Uuid, value).map((issue) => issue.code)).toEqual(['invalid_format']);
  });
});

describe('IdempotencyKey counts UTF-16 code units from 8 to 200', () => {
  it.each([
    [7, false],
    [8, true],
    [200, true],
    [201, false],
  ])('a key of %i characters: accepted %s', (length, accepted) => {
    expect(accepts(IdempotencyKey, 'k'.repeat(length))).toBe(accepted);
  });

  it('counts an astral character as two units', () => {
    expect(accepts(IdempotencyKey, '😀😀😀😀')).toBe(true);
    expect(accepts(IdempotencyKey, '😀😀😀a')).toBe(false);
  });
});

describe('text lengths', () => {
  it('NonEmptyText accepts one character and refuses the empty string', () => {
    expect(accepts(NonEmptyText, 'x')).toBe(true);
    expect(issuesOf(NonEmptyText, '')).toEqual([
      { path: '', code: 'too_small', message: 'Too small: expected string to have >=1 characters' },
    ]);
  });

  it('boundedText counts UTF-16 code units, not code points', () => {
    const upToTwo = boundedText(1, 2);
    expect(accepts(upToTwo, '😀')).toBe(true);
    expect(issuesOf(upToTwo, '😀a')).toEqual([
      { path: '', code: 'too_big', message: 'Too big: expected string to have <=2 characters' },
    ]);
  });
});

describe('ClockTime', () => {
  it.each(['07:20', '24:00', '99:99', '00:00'])('accepts %s without range-checking the digits', (value) => {
    expect(ClockTime.parse(value)).toBe(value);
  });

  it.each(['7:20', '07:2', '0720', '07:20:00', 'ab:cd', '07-20', '０７:２０', ''])('refuses %s', (value) => {
    expect(accepts(ClockTime, value)).toBe(false);
  });
});

describe('Email', () => {
  it.each([
    'ana.lopez@solvane.mx',
    "o'brien+ops@mail.example.com",
    'A_B-C@EXAMPLE.COM',
    'ana_@x-y.co',
    '1@2.io',
  ])('accepts %s', (value) => {
    expect(Email.parse(value)).toBe(value);
  });

  it.each([
    ['no domain label before the final one', 'ana@localhost'],
    ['a local part starting with a point', '.ana@x.com'],
    ['two points in a row', 'ana..lopez@x.com'],
    ['a local part ending in a point', 'ana.@x.com'],
    ["a local part ending in '", "ana'@x.com"],
    ['a label starting with a hyphen', 'ana@-x.com'],
    ['a one-letter final label', 'ana@x.c'],
    ['a final label with a digit', 'ana@x.c0m'],
    ['an empty label', 'ana@x..com'],
    ['a trailing point', 'ana@x.com.'],
    ['a space', 'ana lopez@x.com'],
    ['an empty local part', '@x.com'],
    ['two at signs', 'ana@@x.com'],
  ])('refuses %s', (_label, value) => {
    expect(accepts(Email, value)).toBe(false);
  });
});

describe('Url', () => {
  it.each(['https://api.solvane.mx/v1/turns', 'http://127.0.0.1:4177', 'mailto:ana@x.com', 'file:///tmp/a'])(
    'accepts %s',
    (value) => {
      expect(Url.parse(value)).toBe(value);
    },
  );

  it.each(['api.solvane.mx', '/v1/turns', '', 'http://', '://x.com'])('refuses %s', (value) => {
    expect(accepts(Url, value)).toBe(false);
  });
});

describe('HexDigest', () => {
  const digest = 'ab'.repeat(32);

  it('accepts 64 lower-case hexadecimal digits', () => {
    expect(HexDigest.parse(digest)).toBe(digest);
  });

  it.each([
    ['upper-case digits', digest.toUpperCase()],
    ['63 digits', digest.slice(1)],
    ['65 digits', `${digest}a`],
    ['a non-hex digit', `g${digest.slice(1)}`],
  ])('refuses %s', (_label, value) => {
    expect(accepts(HexDigest, value)).toBe(false);
  });
});

describe('coordinates', () => {
  it.each([
    [Latitude, 90, true],
    [Latitude, -90, true],
    [Latitude, 90.5, false],
    [Latitude, -90.1, false],
    [Longitude, -180, true],
    [Longitude, 180, true],
    [Longitude, 180.01, false],
    [Longitude, -181, false],
  ])('%#: %s accepted %s', (schema, value, accepted) => {
    expect(accepts(schema, value)).toBe(accepted);
  });
});

describe('Integer', () => {
  it.each([0, -3, 1e3])('accepts %s', (value) => {
    expect(Integer.parse(value)).toBe(value);
  });

  it('reports a fraction as a continuing range fault, not a type fault', () => {
    expect(issuesOf(Integer, 50.5)).toEqual([
      { path: '', code: 'not_multiple_of', message: 'Invalid number: expected an integer' },
    ]);
  });

  it.each([['1'], [null], [Number.NaN], [Number.POSITIVE_INFINITY]])(
    'refuses %s as a type fault',
    (value) => {
      expect(issuesOf(Integer, value)[0]?.code).toBe('invalid_type');
    },
  );
});
