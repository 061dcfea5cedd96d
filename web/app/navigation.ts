import { defaultView, viewKeys, type ViewKey } from '../core/shell/viewKeys';
import { surfaceRegistry } from './surfaceRegistry';

/** The URL fragment that shows a view. */
export function fragmentOf(key: ViewKey): string {
  return surfaceRegistry[key].fragment;
}

// Both the fragment and the key open a view, so hand-written addresses such as "#log" keep working.
// A Map (not an object literal) so that names like "constructor" never match an inherited property.
const viewsByName = new Map<string, ViewKey>(
  viewKeys.flatMap((key) => [
    [key, key],
    [fragmentOf(key), key],
  ]),
);

/** The view named by the location's fragment; anything unrecognised opens Welcome. */
export function viewFromLocation(location: Pick<Location, 'hash'>): ViewKey {
  const name = location.hash.startsWith('#') ? location.hash.slice(1) : location.hash;
  return viewsByName.get(name) ?? defaultView;
}
