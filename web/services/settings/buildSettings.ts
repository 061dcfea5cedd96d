// The build-time settings compiled into the front end. The shipped build sets none of the
// connection settings, so every reader falls back to session storage, the pilot tenant or its
// default. They are read at call time, never copied, so tests can stub them.

/** The nine connection settings a build may set. */
export const connectionSettingNames = [
  'VITE_SOLVANE_BACKEND_MODE',
  'VITE_SOLVANE_SOURCE_HEALTH',
  'VITE_SOLVANE_BACKEND_URL',
  'VITE_SOLVANE_BACKEND_TIMEOUT_MS',
  'VITE_SOLVANE_ACTOR_ID',
  'VITE_SOLVANE_AUTH_TOKEN',
  'VITE_SOLVANE_TENANT_ID',
  'VITE_SOLVANE_SUPABASE_URL',
  'VITE_SOLVANE_SUPABASE_ANON_KEY',
] as const;

export type ConnectionSettingName = (typeof connectionSettingNames)[number];

/** The table of build-time values (Vite's `import.meta.env`). */
export function buildSettings(): Readonly<Record<string, unknown>> {
  return import.meta.env;
}

/** A build-time value, trimmed; null when unset, blank or not text (the booleans read as nothing). */
export function readBuildSetting(name: ConnectionSettingName): string | null {
  const value = buildSettings()[name];
  if (typeof value !== 'string') return null;
  const trimmed = value.trim();
  return trimmed ? trimmed : null;
}
