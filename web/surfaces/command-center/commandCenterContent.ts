// The Command Center's fixed texts: starter prompts, quick-action commands and the sample history.

export const quickPrompts = Object.freeze([
  'Analiza riesgos del día',
  'Baja esto a plan de trabajo',
  'Prepara reporte ejecutivo',
  'Qué decisiones debo tomar',
] as const);

/** Text shortcuts: choosing one puts it in the composer; nothing interprets them. */
export const slashCommands = Object.freeze([
  '/explicacion',
  '/handoff',
  '/compact',
  '/rewind',
  '/firma-owner',
] as const);

export interface ChatHistorySample {
  scope: string;
  time: string;
  title: string;
  prompt: string;
}

export const chatHistorySamples: readonly ChatHistorySample[] = Object.freeze([
  {
    scope: 'Workspace',
    time: '19:11',
    title: 'Priorizar rutas con evidencia incompleta',
    prompt: 'Abre Workspace y prepara el siguiente trabajo con evidencias faltantes.',
  },
  {
    scope: 'Field Core',
    time: '18:42',
    title: 'Choferes fuera de ventana y check-in pendiente',
    prompt: 'Revisa Field Core por familias y dime que ruta necesita intervención.',
  },
  {
    scope: 'Gestor',
    time: '17:30',
    title: 'AgentAccessGrant para reportes dirección',
    prompt: 'Prepara un AgentAccessGrant de lectura para Workspace, Bitácora y Field Core.',
  },
]);

/** The rows whose title, scope and prompt hold the search text, compared in lower case. */
export function filterHistory(
  search: string,
  rows: readonly ChatHistorySample[] = chatHistorySamples,
): readonly ChatHistorySample[] {
  const needle = search.trim().toLowerCase();
  if (!needle) return rows;
  return rows.filter((row) => `${row.title} ${row.scope} ${row.prompt}`.toLowerCase().includes(needle));
}
