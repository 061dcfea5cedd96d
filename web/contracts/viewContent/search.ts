import { deepFreeze } from './freeze';
import type { DemoAlert } from './evaluation';
import { demoAlerts } from './evaluation';
import type { FieldEventFeedEntry } from './log';
import { fieldEventFeed } from './log';
import type { CanvasBlock } from './scenarios';
import { scenarioBoardContent } from './scenarios';
import type { ScenarioSource } from './snapshot';
import { fixtureSnapshot } from './snapshot';
import type { WorkItemCard } from './workItems';
import { workItemCards } from './workItems';

// The local operational snapshot the Lienzo surface searches: work items, alerts, field events,
// scenario canvas blocks and scenario sources, in that order.

export type SearchEntryType = 'Workspace' | 'Alerta' | 'Field Core' | 'Escenario' | 'Fuente';

export interface SearchCorpusEntry {
  readonly type: SearchEntryType;
  readonly title: string;
  readonly meta: string;
  readonly body: string;
}

export interface SearchCorpusTables {
  readonly workItemCards: readonly WorkItemCard[];
  readonly demoAlerts: readonly DemoAlert[];
  readonly fieldEventFeed: readonly FieldEventFeedEntry[];
  readonly canvasBlocks: readonly CanvasBlock[];
  readonly scenarioSources: readonly ScenarioSource[];
}

export function buildSearchCorpus(tables: SearchCorpusTables): readonly SearchCorpusEntry[] {
  const entries: SearchCorpusEntry[] = [
    ...tables.workItemCards.map((card) => ({
      type: 'Workspace' as const,
      title: card.goal,
      meta: [card.owner, card.area, card.status].join(' · '),
      body: [card.objective, card.evidence, card.report].join(' '),
    })),
    ...tables.demoAlerts.map((alert) => ({
      type: 'Alerta' as const,
      title: alert.title,
      meta: [alert.category, alert.priority].join(' · '),
      body: alert.context,
    })),
    ...tables.fieldEventFeed.map((entry) => ({
      type: 'Field Core' as const,
      title: entry.event,
      meta: [entry.actor, entry.place, entry.status].join(' · '),
      body: [entry.event, entry.evidence, entry.rule].join(' '),
    })),
    ...tables.canvasBlocks.map((block) => ({
      type: 'Escenario' as const,
      title: block.title,
      meta: block.label,
      body: `${block.title} ${block.copy}`,
    })),
    ...tables.scenarioSources.map((source) => ({
      type: 'Fuente' as const,
      title: source.label,
      meta: source.value,
      body: source.detail,
    })),
  ];
  return deepFreeze(entries);
}

/** The 22 entries the Lienzo surface searches. */
export const searchCorpus: readonly SearchCorpusEntry[] = buildSearchCorpus({
  workItemCards,
  demoAlerts,
  fieldEventFeed,
  canvasBlocks: scenarioBoardContent.canvasBlocks,
  scenarioSources: fixtureSnapshot.scenarioSources,
});
