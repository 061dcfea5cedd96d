import { describe, expect, it } from 'vitest';
import { Turn } from '@solvane/contracts';
import { fixtureManualHealth } from '../settings/sourceHealth';
import { buildDesktopTurn } from './desktopTurn';

const uuidV4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

describe('buildDesktopTurn', () => {
  it.each(['Analiza riesgos del día', '', 'x'.repeat(5000), '¿"comillas" y \n saltos?'])(
    'passes the turn contract for content %#',
    (content) => {
      const turn = buildDesktopTurn(content, fixtureManualHealth);
      expect(Turn.parse(JSON.parse(JSON.stringify(turn)))).toEqual(turn);
      expect(turn.content).toBe(content);
    },
  );

  it('names the demo tenant, supervisor, thread and area, with fresh ids', () => {
    const turn = buildDesktopTurn('hola', fixtureManualHealth);
    const again = buildDesktopTurn('hola', fixtureManualHealth);
    expect(turn).toMatchObject({
      tenant_id: '11111111-1111-4111-8111-111111110001',
      actor_id: '11111111-1111-4111-8111-111111110003',
      actor_kind: 'human',
      thread_id: '44444444-4444-4444-8444-444444440006',
      scope: {
        level: 'area',
        area_id: '11111111-1111-4111-8111-111111110002',
        team_id: null,
        person_id: null,
      },
      channel: 'desktop',
      source_health: fixtureManualHealth,
      device: null,
      risk_class: 'R1',
    });
    expect(Object.keys(turn)).toEqual([
      'id',
      'tenant_id',
      'actor_id',
      'actor_kind',
      'thread_id',
      'message_id',
      'scope',
      'channel',
      'content',
      'source_health',
      'device',
      'risk_class',
      'idempotency_key',
      'created_at',
    ]);
    expect(turn.id).toMatch(uuidV4);
    expect(turn.message_id).toMatch(uuidV4);
    expect(new Set([turn.id, turn.message_id, again.id, again.message_id]).size).toBe(4);
    expect(turn.idempotency_key).toBe(`11111111-1111-4111-8111-111111110001:desktop:${turn.id}`);
    expect(Number.isNaN(Date.parse(turn.created_at))).toBe(false);
  });

  it('refuses a source health the contract does not accept', () => {
    expect(() =>
      buildDesktopTurn('hola', { ...fixtureManualHealth, state: 'fixture' as 'manual' }),
    ).toThrow();
  });
});
