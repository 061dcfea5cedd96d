import { searchCorpus } from '@solvane/contracts';
import { describe, expect, it } from 'vitest';
import { lienzoResults, type LienzoResult } from './lienzoResults';

const titles = (results: readonly LienzoResult[]) => results.map((result) => result.title);
const types = (results: readonly LienzoResult[]) => results.map((result) => result.type);

describe('lienzoResults over the snapshot', () => {
  it.each([
    ['empty', ''],
    ['only blanks', '   \t '],
  ])('a %s query shows the first eight entries: four work items, then four alerts', (_case, query) => {
    expect(types(lienzoResults(query, ''))).toEqual([
      ...Array(4).fill('Workspace'),
      ...Array(4).fill('Alerta'),
    ]);
  });

  it.each([
    ['the type, in capitals', 'ALERTA', 5],
    ['a word of no entry', 'Orlind', 0],
    ['an accent-folded spelling', 'evaluacion', 0],
  ])('matches by %s', (_case, query, count) => {
    expect(lienzoResults(query, '')).toHaveLength(count);
  });

  it('trims the query before matching', () => {
    const plain = lienzoResults('ruta', '');
    expect(plain.length).toBeGreaterThan(0);
    expect(lienzoResults('  ruta  ', '')).toEqual(plain);
  });

  it('matches a needle spanning the type and the start of the title', () => {
    const alert = searchCorpus.find((entry) => entry.type === 'Alerta')!;
    const needle = `alerta ${alert.title.slice(0, 6)}`;
    expect(titles(lienzoResults(needle, ''))).toContain(alert.title);
  });

  it('lists every match, in snapshot order, without limit', () => {
    const matches = lienzoResults('e', '');
    expect(matches).toEqual(searchCorpus.filter((entry) => matches.includes(entry)));
    expect(matches.length).toBeGreaterThan(8);
  });
});

describe('lienzoResults with a loaded source', () => {
  it('puts the loaded source first and matches it through its text', () => {
    expect(lienzoResults('Orlind', 'Orlind')).toEqual([
      expect.objectContaining({ type: 'URL', title: 'Fuente cargada', meta: 'Orlind' }),
    ]);
  });

  it('a blank query shows the loaded source and seven snapshot entries', () => {
    const results = lienzoResults('', 'https://example.com/folio');
    expect(types(results)).toEqual(['URL', ...Array(4).fill('Workspace'), ...Array(3).fill('Alerta')]);
  });

  it('keeps markup typed as a source as plain text in the entry', () => {
    const hostile = '<img src=x onerror=alert(1)>';
    expect(lienzoResults('', hostile)[0]!.meta).toBe(hostile);
  });
});
