import { afterEach, describe, expect, it, vi } from 'vitest';
import { formatCoordinates, formatFixtureTime, formatTimeWindows } from './format';

describe('formatFixtureTime', () => {
  const machineZone = process.env['TZ'];
  afterEach(() => {
    if (machineZone === undefined) delete process.env['TZ'];
    else process.env['TZ'] = machineZone;
  });

  // Zones on both sides of UTC, so a local-time slip moves the hour either way. The module is loaded
  // afresh under each zone: a formatter built at load time would otherwise keep the first zone.
  it.each([
    ['America/Mexico_City', 360],
    ['Asia/Tokyo', -540],
  ])('shows the UTC clock time on a machine in %s', async (zone, offsetMinutes) => {
    process.env['TZ'] = zone;
    expect(new Date('2026-06-08T13:05:00.000Z').getTimezoneOffset()).toBe(offsetMinutes);
    vi.resetModules();
    const fresh = await import('./format');
    expect(fresh.formatFixtureTime('2026-06-08T13:05:00.000Z')).toBe('13:05');
    expect(fresh.formatFixtureTime('2026-06-08T09:00:00.000Z')).toBe('09:00');
    expect(fresh.formatFixtureTime('2026-06-08T00:05:00.000Z')).toBe('00:05');
    expect(fresh.formatFixtureTime('2026-06-08T23:59:00.000Z')).toBe('23:59');
  });

  it.each([
    ['null', null],
    ['undefined', undefined],
    ['an empty text', ''],
    ['a text that is no time', 'mañana'],
  ])('gives "Sin horario" for %s', (_case, value) => {
    expect(formatFixtureTime(value)).toBe('Sin horario');
  });
});

describe('formatCoordinates', () => {
  it.each([
    [25.6866, -100.3161, '25.6866, -100.3161'],
    [25.69, -100.32, '25.6900, -100.3200'],
    [20.59144, -100.39216, '20.5914, -100.3922'],
    [0, 0, '0.0000, 0.0000'],
    [-90, 180, '-90.0000, 180.0000'],
  ])('writes %d, %d as %s', (lat, lng, expected) => {
    expect(formatCoordinates(lat, lng)).toBe(expected);
  });
});

describe('formatTimeWindows', () => {
  it.each([
    ['no window', [], 'Sin ventana'],
    ['one window', [{ dow: 1, start: '07:20', end: '09:10' }], '07:20-09:10'],
    [
      'two windows',
      [
        { dow: 1, start: '07:20', end: '09:10' },
        { dow: 2, start: '14:00', end: '15:30' },
      ],
      '07:20-09:10 / 14:00-15:30',
    ],
  ])('writes %s as %s', (_case, windows, expected) => {
    expect(formatTimeWindows(windows)).toBe(expected);
  });
});
