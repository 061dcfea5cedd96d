import type { Confidence, SourceHealthState } from './enums';

const CEILING_BY_STATE: Readonly<Record<SourceHealthState, Confidence>> = {
  live: 'high',
  snapshot: 'medium',
  manual: 'medium',
  pending: 'low',
  stale: 'low',
  error: 'none',
  disconnected: 'none',
};

/** The highest confidence that data in the given source-health state may claim. */
export function confidenceCeilingFor(state: SourceHealthState): Confidence {
  return CEILING_BY_STATE[state];
}
