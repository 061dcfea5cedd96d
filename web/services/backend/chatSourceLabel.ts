import type { SurfaceStatus } from './surfaceStatus';

/** The context label of a backend chat reply: an admitted fallback first, then LIVE or NO LIVE. */
export function chatSourceLabel(status: Pick<SurfaceStatus, 'liveAllowed'>, data: unknown): string {
  const trace = typeof data === 'object' && data !== null ? (data as { trace?: unknown }).trace : undefined;
  const fallback =
    typeof trace === 'object' &&
    trace !== null &&
    (trace as { fallback_debt?: unknown }).fallback_debt === true;
  if (fallback) return 'Solvane · fallback honesto';
  return status.liveAllowed ? 'Solvane · LIVE' : 'Solvane · NO LIVE';
}
