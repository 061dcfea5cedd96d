// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { stubFetch } from '../../testing/fakeHttp';
import { fixturePendingHealth, makeSourceHealth } from '../settings/sourceHealth';
import { activationFixture, readActivationSession, startActivationSession } from './activationSession';
import { chatSourceLabel } from './chatSourceLabel';
import { endpointCatalogue } from './endpointCatalogue';
import { pendingSurfaceStatus, settleSurfaceStatus, surfaceStatuses, withReadState } from './surfaceStatus';

afterEach(() => {
  vi.unstubAllGlobals();
  sessionStorage.clear();
});

describe('built-in surface statuses', () => {
  it('settle to the fixed table, none of them live', () => {
    const rows = Object.values(surfaceStatuses).map((status) => [
      status.surface,
      status.backendState,
      status.mode,
      status.readState,
      status.sourceHealth.state,
      status.endpointCount,
      status.confidenceCeiling,
      status.liveAllowed,
    ]);
    expect(rows).toEqual([
      ['activation', 'connectable_endpoint', 'fixture', 'pending', 'pending', 2, 'low', false],
      ['chat', 'connectable_endpoint', 'fixture', 'ready', 'snapshot', 1, 'medium', false],
      ['workspace', 'pending_endpoint', 'fixture', 'ready', 'snapshot', 6, 'medium', false],
      ['field', 'connectable_endpoint', 'fixture', 'ready', 'manual', 5, 'medium', false],
      ['scenarios', 'connectable_endpoint', 'snapshot', 'ready', 'snapshot', 2, 'medium', false],
      ['log', 'pending_endpoint', 'fixture', 'ready', 'manual', 2, 'medium', false],
      ['manager', 'pending_endpoint', 'fixture', 'pending', 'disconnected', 3, 'none', false],
      ['evaluation', 'pending_endpoint', 'snapshot', 'ready', 'snapshot', 3, 'medium', false],
    ]);
    for (const status of Object.values(surfaceStatuses)) {
      expect(status.sourceHealth.as_of).toBe('2026-06-09T18:00:00.000Z');
      expect(status.endpointCount).toBe(endpointCatalogue[status.surface].length);
    }
  });

  it('settling brings an unvouched live mode down and is stable when repeated', () => {
    const claimed = {
      ...surfaceStatuses.chat,
      mode: 'live' as const,
      sourceHealth: makeSourceHealth('manual'),
    };
    const once = settleSurfaceStatus(claimed);
    expect(once).toMatchObject({ mode: 'fixture', liveAllowed: false, confidenceCeiling: 'medium' });
    expect(withReadState(once, once.readState)).toEqual(once);
    const vouched = settleSurfaceStatus({ ...claimed, sourceHealth: makeSourceHealth('live') });
    expect(vouched).toMatchObject({ mode: 'live', liveAllowed: true, confidenceCeiling: 'high' });
    const { endpointCount: _dropped, ...withoutCount } = surfaceStatuses.chat;
    expect(settleSurfaceStatus(withoutCount).endpointCount).toBe(0);
  });

  it('the pending status of a surface keeps its label and names the pending endpoint', () => {
    expect(pendingSurfaceStatus('chat')).toMatchObject({
      label: 'Chat · fuente',
      readState: 'pending',
      detail: 'Endpoint pendiente; fixture/snapshot.',
      sourceHealth: fixturePendingHealth,
      confidenceCeiling: 'low',
    });
  });
});

describe('endpoint catalogue', () => {
  it('has its 24 entries by group with the risk of the capability catalogue', () => {
    const rows = Object.entries(endpointCatalogue).flatMap(([group, specs]) =>
      specs.map(
        (spec) => `${group} ${spec.method} ${spec.path} ${spec.action} ${spec.availability} ${spec.risk}`,
      ),
    );
    expect(rows).toEqual([
      'activation GET /v1/activation/session activation.session.read backend_fixture n/a',
      'activation POST /v1/activation/session activation.session.start backend_fixture n/a',
      'chat POST /v1/turns turn.submit backend_fixture R1',
      'workspace GET /v1/connectors/health connector.health backend_fixture R0',
      'workspace POST /v1/goals goal.create backend_fixture R2',
      'workspace POST /v1/plans:generate plan.generate backend_fixture R1',
      'workspace POST /v1/work-items work_item.create backend_fixture R2',
      'workspace PATCH /v1/work-items work_item.update backend_fixture R2',
      'workspace GET /v1/workspace/cards workspace.cards.list pending_backend n/a',
      'field GET /v1/work-items/my-day work_item.list_my_day backend_fixture R0',
      'field POST /v1/shifts:start shift.start backend_fixture R2',
      'field POST /v1/shifts:end shift.end backend_fixture R2',
      'field POST /v1/evidence:submit evidence.submit backend_fixture R2',
      'field GET /v1/field/events field.events.list pending_backend n/a',
      'scenarios POST /v1/plans:generate plan.generate backend_fixture R1',
      'scenarios POST /v1/merlin:project merlin.project backend_fixture R1',
      'log GET /v1/bitacora/events bitacora.events.list pending_backend n/a',
      'log GET /v1/bitacora/reports bitacora.reports.list pending_backend n/a',
      'manager POST /v1/gestor:propose gestor.propose backend_fixture R1',
      'manager GET /v1/agent-access-grants agent_access_grants.list pending_backend n/a',
      'manager PATCH /v1/agent-access-grants agent_access_grants.update pending_backend n/a',
      'evaluation GET /v1/evaluations/snapshots evaluation.snapshots.list pending_backend n/a',
      'evaluation POST /v1/evidence:check-sufficiency evidence.check_sufficiency backend_fixture R1',
      'evaluation POST /v1/rex:review rex.review backend_fixture R1',
    ]);
  });
});

describe('activation session calls', () => {
  it('without an address show the fixture with a disconnected, not-connected status naming the reason', async () => {
    const { data, status } = await readActivationSession();
    expect(data).toBe(activationFixture);
    expect(status).toMatchObject({
      label: 'Welcome · fuente',
      mode: 'fixture',
      liveAllowed: false,
      readState: 'pending',
      backendState: 'not_connected',
      confidenceCeiling: 'none',
      detail: 'backend_url_not_configured',
      sourceHealth: { state: 'disconnected' },
    });
  });

  it.each([
    [
      'a live object',
      {
        status: 200,
        json: { mode: 'live', source_health: { state: 'live', as_of: 'now' }, value: { blocker: 'none' } },
      },
      { blocker: 'none' },
      {
        mode: 'live',
        detail: 'live',
        liveAllowed: true,
        backendState: 'connectable_endpoint',
        readState: 'ready',
      },
    ],
    [
      'a list instead of an object',
      { status: 200, json: { value: [1] } },
      activationFixture,
      { mode: 'snapshot', detail: 'snapshot', backendState: 'connectable_endpoint', readState: 'ready' },
    ],
    [
      'a refusal',
      { status: 401, json: { error: 'auth_token_invalid' } },
      activationFixture,
      {
        detail: 'auth_token_invalid',
        backendState: 'connectable_endpoint',
        readState: 'error',
        confidenceCeiling: 'none',
      },
    ],
  ])('map %s', async (_case, answer, data, status) => {
    sessionStorage.setItem('solvane:backendUrl', 'http://127.0.0.1:4177');
    stubFetch(answer);
    const read = await readActivationSession();
    expect(read.data).toEqual(data);
    expect(read.status).toMatchObject(status);
  });

  it('start posts the four defaults, overridable one by one', async () => {
    sessionStorage.setItem('solvane:backendUrl', 'http://127.0.0.1:4177');
    const sender = stubFetch({ json: { value: {} } });
    await startActivationSession();
    await startActivationSession({ current_stage: 'goals' });
    expect(sender.sent.map((request) => [request.method, request.url])).toEqual([
      ['POST', 'http://127.0.0.1:4177/v1/activation/session'],
      ['POST', 'http://127.0.0.1:4177/v1/activation/session'],
    ]);
    expect(sender.sent[0]?.body).toEqual({
      current_stage: 'company_profile',
      desired_outcome:
        'Configurar Solvane desde Welcome para operar Workspace, Field Core y memoria persistente.',
      status: 'in_progress',
      company_context_summary:
        'Owner configura empresa, seats, roles, permisos, llaves por referencia, contexto y puntos operativos.',
    });
    expect(sender.sent[1]?.body).toMatchObject({ current_stage: 'goals', status: 'in_progress' });
  });
});

describe('chatSourceLabel', () => {
  it.each([
    [true, { trace: { fallback_debt: true } }, 'Solvane · fallback honesto'],
    [true, { trace: { fallback_debt: 'yes' } }, 'Solvane · LIVE'],
    [false, {}, 'Solvane · NO LIVE'],
    [false, null, 'Solvane · NO LIVE'],
  ])('live %s with %j reads %s', (liveAllowed, data, expected) => {
    expect(chatSourceLabel({ liveAllowed }, data)).toBe(expected);
  });
});
