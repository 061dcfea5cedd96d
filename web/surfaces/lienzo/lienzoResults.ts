import { searchCorpus } from '@solvane/contracts';

/** An entry the canvas shows: a snapshot entry or the card standing for the loaded source. */
export interface LienzoResult {
  readonly type: string;
  readonly title: string;
  readonly body: string;
  readonly meta: string;
}

/** How many entries show while the query is blank. */
export const firstResultCount = 8;

export const lienzoMessages = {
  initial: 'Pega una URL, sube contexto o busca dentro del snapshot operativo.',
  emptyLoad: 'Escribe una URL, folio, persona, alerta o tema para cargarlo.',
  loaded: (source: string) => `Lienzo cargado con ${source}. Busca dentro del contexto combinado.`,
  file: 'Carga de archivo preparada; falta selector nativo en updater 0.1.1.',
  agent: 'Agente listo: abre Chat para razonar sobre los resultados filtrados.',
} as const;

/** The card standing for a loaded source; nothing is fetched, so it only names what was loaded. */
export function loadedSourceEntry(source: string): LienzoResult {
  return {
    type: 'URL',
    title: 'Fuente cargada',
    body: 'Fuente externa cargada en el lienzo local para análisis controlado. El fetch remoto queda pendiente de backend seguro.',
    meta: source,
  };
}

const haystack = (entry: LienzoResult) =>
  [entry.type, entry.title, entry.meta, entry.body].join(' ').toLocaleLowerCase();

/**
 * The entries matching a query: a plain case-insensitive substring test over type, title, meta and
 * body, in snapshot order with the loaded source first. A blank query shows the first entries.
 */
export function lienzoResults(
  query: string,
  loadedSource: string,
  corpus: readonly LienzoResult[] = searchCorpus,
): readonly LienzoResult[] {
  const candidates = loadedSource ? [loadedSourceEntry(loadedSource), ...corpus] : corpus;
  const needle = query.trim().toLocaleLowerCase();
  if (!needle) return candidates.slice(0, firstResultCount);
  return candidates.filter((entry) => haystack(entry).includes(needle));
}
