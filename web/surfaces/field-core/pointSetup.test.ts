import { describe, expect, it } from 'vitest';
import { initialRadiusOption } from './pointSetup';

describe('initialRadiusOption', () => {
  it.each([
    ['320m', '320m'],
    ['80m', '80m'],
    ['1.5km', '1.5km'],
    ['Custom', 'Custom'],
    ['250m', '80m'],
    ['320', '80m'],
    ['320M', '80m'],
    ['', '80m'],
  ])('a point radius of %j starts the select on %j', (radius, expected) => {
    expect(initialRadiusOption(radius)).toBe(expected);
  });
});
