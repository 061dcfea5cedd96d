import { describe, expect, it } from 'vitest';
import { contractFixtures, demoOutboxEntry, demoPersons } from '../fixtures';
import { alertCategoryBadges, buildDemoAlerts, demoAlerts } from './evaluation';
import { buildFieldEventFeed, buildRhCaseCards, fieldEventFeed, rhCaseCards } from './log';
import { fieldFamilyCardsByKey } from './fieldCore';
import { buildFixtureSnapshot, FIXTURE_KEY_PREFIX, fixtureSnapshot } from './snapshot';
import { demoSource, type ContractFixtures } from './source';
import { buildWorkItemCards, workItemCards } from './workItems';

const operator = demoPersons.operator.full_name;
const sourceWith = (patch: Partial<ContractFixtures>) => ({
  ...demoSource,
  fixtures: { ...demoSource.fixtures, ...patch },
});

describe('workItemCards', () => {
  it('builds the first card from the demo goal, work item and report draft', () => {
    expect(workItemCards).toHaveLength(4);
    expect(workItemCards[0]).toMatchObject({
      goal: contractFixtures.goal.title,
      owner: operator,
      objective: contractFixtures.workItem.objective,
      evidence: contractFixtures.workItem.close_criteria,
      report: contractFixtures.aiReportDraft.body,
    });
    expect(workItemCards.at(-1)?.status).toBe('Programada');
  });

  it('fills a work item without objective or close criteria with fixed texts', () => {
    const workItem = { ...contractFixtures.workItem, objective: null, close_criteria: null };
    const [first] = buildWorkItemCards(sourceWith({ workItem }));
    expect(first?.objective).toBe('Objetivo operativo sin detalle en fixture.');
    expect(first?.evidence).toBe('Criterio de cierre pendiente en fixture.');
  });
});

describe('demoAlerts', () => {
  it('quotes the demo grant, outbox entry, dossier and scenario', () => {
    expect(demoAlerts).toHaveLength(5);
    expect(demoAlerts[0]?.context).toBe('Grant wjvn3:2C5C solicita alcance workspace + field_core.');
    expect(demoAlerts[1]?.context).toBe('Outbox ob-0001 sincronizado contra Sucursal demo QRO.');
    expect(demoAlerts[2]?.context).toBe(contractFixtures.rhDossier.solvane_reading);
    expect(demoAlerts[3]?.context).toBe(contractFixtures.scenario.narrative);
    expect(demoAlerts[3]?.meta).toBe('Escenario · confianza medium');
    expect(demoAlerts.at(-1)?.category).toBe('Contratos');
  });

  it('writes a grant with one scope without a joiner', () => {
    const agentAccessGrant = { ...contractFixtures.agentAccessGrant, tenant_scope: ['workspace' as const] };
    expect(buildDemoAlerts(sourceWith({ agentAccessGrant }))[0]?.context).toBe(
      'Grant wjvn3:2C5C solicita alcance workspace.',
    );
  });

  it('has one filter badge per alert category with its number of alerts', () => {
    const counts = new Map<string, number>();
    for (const alert of demoAlerts) counts.set(alert.category, (counts.get(alert.category) ?? 0) + 1);
    expect(alertCategoryBadges).toEqual([...counts].map(([category, count]) => `${category} ${count}`));
  });
});

describe('fieldEventFeed', () => {
  it('builds the first entry from the demo shift, point and outbox entry', () => {
    expect(fieldEventFeed).toHaveLength(4);
    expect(fieldEventFeed[0]).toMatchObject({
      familyKey: contractFixtures.fieldFamily.key,
      actor: operator,
      time: '09:00',
      place: 'Sucursal demo QRO · 25.6866, -100.3161',
      rule: 'Ventana 07:20-09:10; radio 320m',
      evidence: `${demoOutboxEntry.kind} + outbox ${demoOutboxEntry.state}`,
    });
    expect(fieldEventFeed.at(-1)?.familyKey).toBe('service');
  });

  it('names a family card for every entry', () => {
    for (const entry of fieldEventFeed) expect(fieldFamilyCardsByKey[entry.familyKey]).toBeDefined();
  });

  it('shows "Sin horario" when the shift has not started', () => {
    const shift = { ...contractFixtures.shift, started_at: null };
    expect(buildFieldEventFeed(sourceWith({ shift }))[0]?.time).toBe('Sin horario');
  });

  it('places every entry at coordinates within latitude and longitude bounds', () => {
    for (const entry of fieldEventFeed) {
      const match = /· (-?\d+\.\d{4}), (-?\d+\.\d{4})$/.exec(entry.place);
      expect(match, entry.place).not.toBeNull();
      expect(Math.abs(Number(match?.[1]))).toBeLessThanOrEqual(90);
      expect(Math.abs(Number(match?.[2]))).toBeLessThanOrEqual(180);
    }
  });
});

describe('rhCaseCards', () => {
  it('builds the first card from the demo case and dossier', () => {
    expect(rhCaseCards).toHaveLength(4);
    expect(rhCaseCards[0]).toMatchObject({
      person: operator,
      summary: contractFixtures.rhCase.summary,
      evidence: 'Evidencia 1 + expediente draft.',
      solvane: contractFixtures.rhDossier.solvane_reading,
    });
    expect(rhCaseCards.at(-1)?.person).toBe('Persona E');
  });

  it('counts the case evidence references', () => {
    const rhCase = { ...contractFixtures.rhCase, evidence_refs: [], status: 'open' as const };
    expect(buildRhCaseCards(sourceWith({ rhCase }))[0]?.evidence).toBe('Evidencia 0 + expediente open.');
  });
});

describe('fixtureSnapshot', () => {
  it('derives the scenario sources from the cards, checkpoint, KPI and evaluation', () => {
    const sources = fixtureSnapshot.scenarioSources;
    expect(sources.map((source) => source.label)).toEqual([
      'Histórico',
      'Día',
      'Mañana',
      'Metas',
      'Evaluación',
      'Memoria',
    ]);
    expect(sources[1]?.value).toBe(`${workItemCards.length} cards`);
    expect(sources[3]).toMatchObject({ value: '80%', detail: contractFixtures.kpi.name });
    expect(sources[4]).toMatchObject({ value: '82%', detail: contractFixtures.evaluationSnapshot.note });
  });

  it('summarises the registration point', () => {
    expect(fixtureSnapshot.field).toEqual({
      coordinate: '25.6866, -100.3161',
      radius: '320m tolerancia',
      radiusOption: '320m',
      window: '07:20-09:10',
    });
  });

  // The key follows its rule (prefix, then the fingerprint with its first ":" as "_"), so the Gestor
  // can turn it back into the fingerprint.
  it('keys the demo grant by its fingerprint', () => {
    const { manager } = fixtureSnapshot;
    expect(manager.key).toBe('sol_tnt_fixture_wjvn3_2C5C');
    expect(manager.key.slice(FIXTURE_KEY_PREFIX.length).replace('_', ':')).toBe(
      contractFixtures.agentAccessGrant.key_fingerprint,
    );
    expect(manager).toMatchObject({
      mcpUrl: contractFixtures.agentAccessGrant.mcp_url,
      restBase: contractFixtures.agentAccessGrant.rest_base,
      accessType: 'mcp_rest',
      scopes: 'workspace + field_core',
    });
  });

  it('replaces only the first ":" of a fingerprint', () => {
    const agentAccessGrant = { ...contractFixtures.agentAccessGrant, key_fingerprint: 'ab:cd:ef' };
    expect(buildFixtureSnapshot(sourceWith({ agentAccessGrant }), 4).manager.key).toBe(
      'sol_tnt_fixture_ab_cd:ef',
    );
  });

  it('falls back for a grant without addresses, a checkpoint without value and a score without note', () => {
    const snapshot = buildFixtureSnapshot(
      sourceWith({
        agentAccessGrant: { ...contractFixtures.agentAccessGrant, mcp_url: null, rest_base: null },
        checkpoint: { ...contractFixtures.checkpoint, actual_value: null },
        evaluationSnapshot: { ...contractFixtures.evaluationSnapshot, note: null },
      }),
      4,
    );
    expect(snapshot.manager.mcpUrl).toMatch(/^https:\/\/\S+\/tenant\/demo$/);
    expect(snapshot.manager.restBase).toMatch(/^https:\/\/\S+\/v1$/);
    expect(snapshot.scenarioSources[3]?.value).toBe('Sin dato');
    expect(snapshot.scenarioSources[4]?.detail).toBe('Sin nota');
  });
});
