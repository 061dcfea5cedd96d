// The one-line summary of the backend's session answer shown under the pilot tenant in the rail.

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** The summary line, or null when the answer lacks what it needs (the caller keeps its text). */
export function summarizeSession(answer: unknown): string | null {
  if (!isObject(answer)) return null;
  if (answer.membership_status === 'missing') {
    return 'Sin membresia real para este actor; falta crear persona y membresia.';
  }
  const { roles, pilot_readiness: readiness } = answer;
  if (!Array.isArray(roles) || !isObject(readiness)) return null;
  const roleText = roles.length ? roles.join(' + ') : 'sin rol';
  return (
    `Sesion snapshot: ${roleText}; ${count(readiness.field_families_count)} families; ` +
    `${count(readiness.registration_points_count)} puntos.`
  );
}
