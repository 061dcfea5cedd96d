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

export const defaultView: ViewKey = 'welcome';
