/** The nine views of the console, in the order of the side rail. */
export const viewKeys = [
  'welcome',
  'chat',
  'evidence',
  'field',
  'workspace',
  'canvas',
  'log',
  'manager',
  'evaluation',
] as const;

export type ViewKey = (typeof viewKeys)[number];

/** The URL fragment of each view; the address shows these, not the keys. */
export const viewFragments: Readonly<Record<ViewKey, string>> = {
  welcome: 'welcome',
  chat: 'chat-principal',
  evidence: 'escenarios',
  field: 'field-core',
  workspace: 'workspace',
  canvas: 'lienzo',
  log: 'bitacora',
  manager: 'gestor',
  evaluation: 'evaluacion',
};

export const defaultView: ViewKey = 'welcome';

// Both the fragment and the key open a view, so hand-written addresses such as "#log" keep working.
// A Map (not an object literal) so that names like "constructor" never match an inherited property.
const viewsByName = new Map<string, ViewKey>(
  viewKeys.flatMap((key) => [
    [key, key],
    [viewFragments[key], key],
  ]),
);

/** The view named by the location's fragment; anything unrecognised opens Welcome. */
export function viewFromLocation(location: Pick<Location, 'hash'>): ViewKey {
  const name = location.hash.startsWith('#') ? location.hash.slice(1) : location.hash;
  return viewsByName.get(name) ?? defaultView;
}
