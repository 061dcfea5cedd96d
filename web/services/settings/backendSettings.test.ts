// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { readActivationCredentials } from '../activation/credentials';
import { readBackendSettings } from './backendSettings';

afterEach(() => {
  vi.unstubAllEnvs();
  sessionStorage.clear();
  localStorage.clear();
});

const orlind = {
  tenantId: 'e7d20000-0000-4000-8000-000000000001',
  actorId: '00000000-0000-4000-8000-000000000001',
};

describe('readBackendSettings', () => {
  it('with nothing set gives no address, no token, the pilot tenant and actor, fixture, snapshot, 8000 ms', () => {
    const settings = readBackendSettings();
    expect(settings).toMatchObject({
      baseUrl: null,
      authToken: null,
      tenantId: orlind.tenantId,
      actorId: orlind.actorId,
      requestedMode: 'fixture',
      timeoutMs: 8000,
    });
    expect(settings.requestSourceHealth).toMatchObject({
      state: 'snapshot',
      freshness_seconds: null,
      connection_id: null,
    });
    expect(Number.isNaN(Date.parse(settings.requestSourceHealth.as_of))).toBe(false);
  });

  it.each([
    ['0', 8000],
    ['-5', 8000],
    ['abc', 8000],
    ['', 8000],
    ['   ', 8000],
    ['Infinity', 8000],
    ['2500', 2500],
    [' 2500 ', 2500],
  ])('time-out setting %j gives %i ms', (value, expected) => {
    vi.stubEnv('VITE_SOLVANE_BACKEND_TIMEOUT_MS', value);
    expect(readBackendSettings().timeoutMs).toBe(expected);
  });

  it.each([
    // mode setting, source-health setting, expected mode, expected request state
    ['live', '', 'live', 'pending'],
    ['LIVE', '', 'fixture', 'snapshot'],
    ['snapshot', '', 'snapshot', 'snapshot'],
    ['bogus', 'stale', 'fixture', 'stale'],
    ['live', 'fixture', 'live', 'pending'],
    ['fixture', 'LIVE', 'fixture', 'snapshot'],
    ['live', 'live', 'live', 'live'],
  ])(
    'mode %j with source health %j gives %s and a %s request record',
    (mode, health, expectedMode, state) => {
      vi.stubEnv('VITE_SOLVANE_BACKEND_MODE', mode);
      vi.stubEnv('VITE_SOLVANE_SOURCE_HEALTH', health);
      const settings = readBackendSettings();
      expect(settings.requestedMode).toBe(expectedMode);
      expect(settings.requestSourceHealth.state).toBe(state);
    },
  );

  it('takes a stored address without its trailing slashes', () => {
    sessionStorage.setItem('solvane:backendUrl', ' http://127.0.0.1:4177// ');
    expect(readBackendSettings().baseUrl).toBe('http://127.0.0.1:4177');
  });

  it('follows the selected pilot tenant when nothing else names a tenant or actor', () => {
    localStorage.setItem('solvane:pilotTenant', 'tesmaro');
    expect(readBackendSettings()).toMatchObject({
      tenantId: '7e5a0000-0000-4000-8000-000000000002',
      actorId: orlind.actorId,
    });
  });
});

// The two readers give build-time values and session copies opposite precedence.
describe('precedence of build-time settings and session storage', () => {
  const both = [
    ['VITE_SOLVANE_BACKEND_URL', 'solvane:backendUrl', 'http://build.example', 'http://session.example'],
    ['VITE_SOLVANE_TENANT_ID', 'solvane:tenantId', 'tenant-build', 'tenant-session'],
  ] as const;

  it.each(both)(
    '%s: the backend client takes the build value, the activation credentials the session copy',
    (setting, key, build, session) => {
      vi.stubEnv(setting, build);
      sessionStorage.setItem(key, session);
      const field = setting === 'VITE_SOLVANE_BACKEND_URL' ? 'backendUrl' : 'tenantId';
      const backendField = field === 'backendUrl' ? 'baseUrl' : 'tenantId';
      expect(readBackendSettings()[backendField]).toBe(build);
      expect(readActivationCredentials()[field]).toBe(session);
    },
  );

  it.each([
    ['VITE_SOLVANE_AUTH_TOKEN', 'solvane:authToken', 'authToken'],
    ['VITE_SOLVANE_ACTOR_ID', 'solvane:actorId', 'actorId'],
  ] as const)('%s wins over %s in the backend settings and falls back to it', (setting, key, field) => {
    sessionStorage.setItem(key, '  from-session  ');
    expect(readBackendSettings()[field]).toBe('from-session');
    vi.stubEnv(setting, ' from-build ');
    expect(readBackendSettings()[field]).toBe('from-build');
  });

  it('the activation credentials fall back to the build-time Supabase settings', () => {
    vi.stubEnv('VITE_SOLVANE_SUPABASE_URL', 'http://auth.build');
    vi.stubEnv('VITE_SOLVANE_SUPABASE_ANON_KEY', 'anon-build');
    expect(readActivationCredentials()).toMatchObject({
      supabaseUrl: 'http://auth.build',
      supabaseAnonKey: 'anon-build',
      hasSupabaseAnonKey: true,
    });
    sessionStorage.setItem('solvane:supabaseUrl', 'http://auth.session');
    expect(readActivationCredentials().supabaseUrl).toBe('http://auth.session');
  });
});
