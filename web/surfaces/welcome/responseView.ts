// Reading an activation answer for display. Backend answers are not validated, so every list may be
// missing or hold odd entries, and every text may be something else: the surface shows what is
// readable and skips the rest instead of failing.

import type { ActivationResponse } from '../../services/backend/activationSession';

export type Entry = Record<string, unknown>;

function isEntry(value: unknown): value is Entry {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The list's object entries, at most `limit` of them; a missing or malformed list reads as empty. */
export function entriesOf(list: unknown, limit = Number.POSITIVE_INFINITY): Entry[] {
  return Array.isArray(list) ? list.filter(isEntry).slice(0, limit) : [];
}

/** A text to show: texts and numbers as they are, anything else as nothing. */
export function shown(value: unknown): string {
  if (typeof value === 'string') return value;
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

export function sessionOf(response: ActivationResponse): Entry | null {
  return isEntry(response.session) ? response.session : null;
}
