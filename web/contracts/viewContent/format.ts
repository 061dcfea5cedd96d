import type { TimeWindow } from '../shared';

// Small text formatters shared by the view tables. Fixture times are UTC instants on the demo day;
// they are shown as UTC clock times so a screen never depends on the machine's time zone.

const clockFormat = new Intl.DateTimeFormat('es-MX', {
  timeZone: 'UTC',
  hour: '2-digit',
  minute: '2-digit',
  hourCycle: 'h23',
});

/**
 * The UTC time of day of a timestamp, "09:00" style (24-hour clock, two-digit hour and minute), or
 * "Sin horario" when there is no time. A text that is not a time counts as no time, so one bad value
 * cannot stop the view content from loading.
 */
export function formatFixtureTime(timestamp: string | null | undefined): string {
  if (!timestamp) return 'Sin horario';
  const instant = new Date(timestamp);
  if (Number.isNaN(instant.getTime())) return 'Sin horario';
  return clockFormat.format(instant);
}

/** A latitude and longitude with exactly four decimals each, joined by ", ". */
export function formatCoordinates(lat: number, lng: number): string {
  return `${lat.toFixed(4)}, ${lng.toFixed(4)}`;
}

/** Each window as start-end, joined by " / "; "Sin ventana" when there are none. */
export function formatTimeWindows(windows: readonly TimeWindow[]): string {
  if (windows.length === 0) return 'Sin ventana';
  return windows.map((window) => `${window.start}-${window.end}`).join(' / ');
}
