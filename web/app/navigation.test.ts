import { describe, expect, it } from 'vitest';
import { viewKeys, type ViewKey } from '../core/shell/viewKeys';
import { fragmentOf, viewFromLocation } from './navigation';
import { railEntries, surfaceRegistry } from './surfaceRegistry';

const at = (hash: string) => viewFromLocation({ hash });

describe('viewFromLocation', () => {
  describe.each(viewKeys.map((key) => [key, fragmentOf(key)] as const))('view %s', (key, fragment) => {
    it.each([
      ['its fragment with "#"', `#${fragment}`],
      ['its fragment without "#"', fragment],
      ['its key with "#"', `#${key}`],
      ['its key without "#"', key],
    ])('opens from %s', (_how, hash) => {
      expect(at(hash)).toBe(key);
    });
  });

  it.each<[string, string, ViewKey]>([
    ['Bitácora by fragment', '#bitacora', 'log'],
    ['Bitácora by key', '#log', 'log'],
    ['Escenarios by fragment', '#escenarios', 'evidence'],
    ['Escenarios by key', '#evidence', 'evidence'],
    ['Lienzo by fragment', '#lienzo', 'canvas'],
    ['Lienzo by key', '#canvas', 'canvas'],
    ['Workspace (key and fragment alike)', '#workspace', 'workspace'],
  ])('maps %s', (_name, hash, expected) => {
    expect(at(hash)).toBe(expected);
  });

  it.each([
    ['no fragment', ''],
    ['an empty fragment', '#'],
    ['an unknown fragment', '#zzz'],
    ['a fragment differing in case', '#Bitacora'],
    ['a fragment with a second "#"', '##log'],
    ['a fragment with surrounding blanks', '# gestor'],
    ['a fragment with a trailing slash', '#gestor/'],
    ['an inherited object property', '#constructor'],
    ['a prototype name', '#__proto__'],
  ])('falls back to Welcome on %s', (_name, hash) => {
    expect(at(hash)).toBe('welcome');
  });
});

describe('navigation table', () => {
  it('lists every view once, in rail order, each entry filed under its own key', () => {
    expect(railEntries.map((entry) => entry.key)).toEqual([...viewKeys]);
    for (const key of viewKeys) expect(surfaceRegistry[key].key).toBe(key);
  });

  it('gives every view a distinct fragment that is not another view’s key', () => {
    const fragments = viewKeys.map((key) => fragmentOf(key));
    expect(new Set(fragments).size).toBe(fragments.length);
    for (const key of viewKeys) {
      const owner = viewKeys.find((other) => fragmentOf(other) === key);
      expect(owner === undefined || owner === key).toBe(true);
    }
  });
});
