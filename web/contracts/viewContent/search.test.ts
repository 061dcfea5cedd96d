import { describe, expect, it } from 'vitest';
import { demoAlerts } from './evaluation';
import { fieldEventFeed } from './log';
import { scenarioBoardContent } from './scenarios';
import { searchCorpus } from './search';
import { fixtureSnapshot } from './snapshot';
import { workItemCards } from './workItems';

describe('searchCorpus', () => {
  it('holds 22 entries grouped by type in a fixed order', () => {
    expect(searchCorpus).toHaveLength(22);
    const runs = searchCorpus.reduce<[string, number][]>((groups, entry) => {
      const last = groups.at(-1);
      if (last?.[0] === entry.type) last[1] += 1;
      else groups.push([entry.type, 1]);
      return groups;
    }, []);
    expect(runs).toEqual([
      ['Workspace', 4],
      ['Alerta', 5],
      ['Field Core', 4],
      ['Escenario', 3],
      ['Fuente', 6],
    ]);
    expect(searchCorpus[0]?.type).toBe('Workspace');
    expect(searchCorpus.at(-1)).toMatchObject({ type: 'Fuente', title: 'Memoria' });
  });

  it('builds each kind of entry from its table', () => {
    const card = workItemCards[1];
    const alert = demoAlerts[0];
    const event = fieldEventFeed[0];
    const block = scenarioBoardContent.canvasBlocks[2];
    const source = fixtureSnapshot.scenarioSources[3];
    expect(searchCorpus[1]).toEqual({
      type: 'Workspace',
      title: card?.goal,
      meta: `${card?.owner} · ${card?.area} · ${card?.status}`,
      body: `${card?.objective} ${card?.evidence} ${card?.report}`,
    });
    expect(searchCorpus[4]).toEqual({
      type: 'Alerta',
      title: alert?.title,
      meta: `${alert?.category} · ${alert?.priority}`,
      body: alert?.context,
    });
    expect(searchCorpus[9]).toEqual({
      type: 'Field Core',
      title: event?.event,
      meta: `${event?.actor} · ${event?.place} · ${event?.status}`,
      body: `${event?.event} ${event?.evidence} ${event?.rule}`,
    });
    expect(searchCorpus[15]).toEqual({
      type: 'Escenario',
      title: block?.title,
      meta: block?.label,
      body: `${block?.title} ${block?.copy}`,
    });
    expect(searchCorpus[19]).toEqual({
      type: 'Fuente',
      title: source?.label,
      meta: source?.value,
      body: source?.detail,
    });
  });
});
