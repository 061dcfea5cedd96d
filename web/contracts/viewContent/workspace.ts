import { deepFreeze } from './freeze';
import type { Tone } from './tone';

// The Workspace surface's tabs and the content of each tab. Work rows carry a folio `id`, a `state`
// label (coloured by `toneForLabel`) and an `owner` line: person · priority · progress or note.

export type WorkspaceTabKey = 'general' | 'supervision' | 'today' | 'history' | 'tomorrow' | 'goals';

export interface WorkspaceTab {
  readonly key: WorkspaceTabKey;
  readonly label: string;
}

export const workspaceTabs: readonly WorkspaceTab[] = deepFreeze([
  { key: 'general', label: 'Plan general' },
  { key: 'supervision', label: 'Supervisión' },
  { key: 'today', label: 'Mi plan del día' },
  { key: 'history', label: 'Mi resultado histórico' },
  { key: 'tomorrow', label: 'Mis planes de mañana' },
  { key: 'goals', label: 'Mis metas' },
]);

/** An upper-case heading and a line of text. */
export interface IntroCard {
  readonly title: string;
  readonly text: string;
}

export interface WorkRow {
  readonly title: string;
  readonly id: string;
  readonly state: string;
  readonly owner: string;
}

export interface RelatedWorkRow extends WorkRow {
  readonly related: string;
}

export interface WorkspaceMetric {
  readonly label: string;
  readonly value: string;
  readonly detail: string;
}

export interface WorkspaceGeneralContent {
  readonly actions: readonly string[];
  readonly introCards: readonly IntroCard[];
  readonly metrics: readonly WorkspaceMetric[];
  readonly pendingRows: readonly WorkRow[];
}

export const workspaceGeneralContent: WorkspaceGeneralContent = deepFreeze({
  actions: ['Crear actividad', 'Crear para mañana', 'Actualizar Rex', 'Actualizar Merlin/Rex'],
  introCards: [
    { title: 'REX', text: 'Marca actividades sin evidencia, sin meta o con reporte ambiguo.' },
    { title: 'MERLIN', text: 'Propone prioridad, carga futura y plan mix sin crear tareas automáticas.' },
    { title: 'HUMAN GATE', text: 'Gerencia firma antes de convertir sugerencias en plan formal.' },
  ],
  metrics: [
    { label: 'No verificadas', value: '13', detail: 'Pendientes, iniciadas, en curso o terminadas.' },
    { label: 'Terminadas por validar', value: '1', detail: 'Requieren gerencia/dirección.' },
    { label: 'Verificadas', value: '14', detail: 'Cuentan al 100%.' },
    { label: 'Productividad verificada', value: '52%', detail: 'Verificadas vs asignadas.' },
    { label: 'Tiempo promedio', value: '1h 22m', detail: 'De iniciada a terminada.' },
  ],
  pendingRows: [
    {
      title: 'ORGANIZACION ALMACEN',
      id: 'WI-20260608-D142BBFE',
      state: 'Pendiente',
      owner: 'Persona F · p2 · 0%',
    },
    {
      title: 'Avance diario para cierre de tienda Qro',
      id: 'WI-20260608-F052088F',
      state: 'Terminada',
      owner: 'Persona E · p2 · 95%',
    },
    {
      title: 'Checkin-OTs Activas',
      id: 'WI-20260608-30E5AF17',
      state: 'Verificada',
      owner: 'Persona E · p2 · 100%',
    },
    {
      title: 'Monitoreo diario de plataformas digitales',
      id: 'WI-20260608-59023A37',
      state: 'Verificada',
      owner: 'Persona A · p2 · 100%',
    },
  ],
});

/** One person's Rex reading on the supervision tab. */
export interface SupervisionPerson {
  readonly name: string;
  readonly status: string;
  readonly rex: string;
  readonly action: string;
  readonly tone: Tone;
}

export interface EvidenceCard {
  readonly index: string;
  readonly title: string;
  readonly detail: string;
}

export interface WorkspaceSupervisionContent {
  readonly actions: readonly string[];
  readonly people: readonly SupervisionPerson[];
  readonly evidenceCards: readonly EvidenceCard[];
  readonly rexPeople: readonly string[];
}

export const workspaceSupervisionContent: WorkspaceSupervisionContent = deepFreeze({
  actions: ['Actualizar Rex', 'Actualizar Merlin'],
  people: [
    {
      name: 'Persona H',
      status: 'Riesgo de cierre documental',
      rex: 'Ruta con remisión pendiente y parada extendida; requiere evidencia antes de cierre.',
      action: 'Ver respuesta completa de REX',
      tone: 'amber',
    },
    {
      name: 'Persona A',
      status: 'Evidencia suficiente para caja',
      rex: 'Caja chica lista para revisión; falta confirmar comentario de gerencia.',
      action: 'Abrir lectura REX',
      tone: 'green',
    },
    {
      name: 'Persona C',
      status: 'Avance bajo por stock',
      rex: 'No sancionar; separar bloqueo de inventario vs desempeño de publicación.',
      action: 'Ver fuente y folio',
      tone: 'cyan',
    },
    {
      name: 'Persona E',
      status: 'Fixture · OT12 abierta',
      rex: 'Cierre operativo incompleto; pedir reporte y evidencia de taller.',
      action: 'Revisar OT12',
      tone: 'red',
    },
  ],
  evidenceCards: [
    { index: '1', title: 'Captura caja chica', detail: 'Lectura ejecutiva + fuente enlazada' },
    { index: '2', title: 'Reporte OT12', detail: 'Lectura ejecutiva + fuente enlazada' },
    { index: '3', title: 'PO rack entradas/salidas', detail: 'Lectura ejecutiva + fuente enlazada' },
    { index: '4', title: 'Cardex abierto', detail: 'Lectura ejecutiva + fuente enlazada' },
  ],
  rexPeople: [
    'Persona A',
    'Persona B',
    'Persona C',
    'Persona D',
    'Persona E',
    'Persona F',
    'Persona G',
    'Persona H',
  ],
});

export interface WorkspaceTodayContent {
  readonly actions: readonly string[];
  readonly introCards: readonly IntroCard[];
  readonly rexErrorPeople: readonly string[];
  readonly rexOkPeople: readonly string[];
  readonly merlinWorkCard: WorkRow;
  readonly primaryWorkCard: RelatedWorkRow;
  readonly collapsedRows: readonly WorkRow[];
}

export const workspaceTodayContent: WorkspaceTodayContent = deepFreeze({
  actions: ['Actualizar vista Rex', 'Crear nueva actividad', 'Solicitar autorización'],
  introCards: [
    { title: 'REX', text: 'Define requisitos de cierre y alerta si falta evidencia.' },
    { title: 'MERLIN', text: 'Ayuda a enfocar la actividad y preparar continuidad.' },
    { title: 'HOY', text: '27 actividad(es) formales visibles.' },
  ],
  rexErrorPeople: ['Persona A', 'Persona B', 'Persona C', 'Persona D', 'Persona F', 'Persona G'],
  rexOkPeople: ['Persona E', 'Persona H'],
  merlinWorkCard: {
    id: 'MER-20260608-BA3E33EC-1',
    owner: 'Persona A · p2 · requiere humano',
    state: 'Pendiente',
    title: 'Mover meta/KPI: Cierre verificable diario de Persona A',
  },
  primaryWorkCard: {
    id: 'WI-20260608-F052088F',
    owner: 'Persona E · p2 · 95%',
    related: 'relacionada WI-20260605-B8AD5668 a WI-20260630-404223D9',
    state: 'Terminada',
    title: 'Avance diario para cierre de tienda Qro',
  },
  collapsedRows: [
    {
      title: 'ORGANIZACION ALMACEN',
      id: 'WI-20260608-D142BBFE',
      state: 'Pendiente',
      owner: 'Persona F · p2 · 0%',
    },
    {
      title: 'Crear Planes de trabajo del equipo y propias para el día.',
      id: 'WI-20260608-A5117C1D',
      state: 'Verificada',
      owner: 'Persona H · p2 · 100%',
    },
    {
      title: 'Monitoreo diario de plataformas digitales',
      id: 'WI-20260608-59023A37',
      state: 'Verificada',
      owner: 'Persona A · p2 · 100%',
    },
    {
      title: 'Check in y Prospección',
      id: 'WI-20260608-ADEE86CB',
      state: 'Pendiente',
      owner: 'Persona B · p2 · 0%',
    },
  ],
});

export interface WorkspaceTomorrowContent {
  readonly actions: readonly string[];
  readonly introCards: readonly IntroCard[];
  readonly insightPeople: readonly string[];
  readonly workCard: RelatedWorkRow;
}

export const workspaceTomorrowContent: WorkspaceTomorrowContent = deepFreeze({
  actions: ['Actualizar insights Merlin', 'Crear actividad de mañana'],
  introCards: [
    { title: 'REX', text: 'Pide que cada bloque tenga resultado y evidencia esperada.' },
    { title: 'MERLIN', text: 'Sugiere continuidad, prioridad y carga razonable.' },
    { title: 'PENDIENTE IA', text: '6 sugerencia(s) por evaluar.' },
  ],
  insightPeople: ['Persona A', 'Persona B', 'Persona C', 'Persona D'],
  workCard: {
    id: 'WI-20260609-QRO-MANANA',
    owner: 'Persona E · p2 · planeado',
    related: 'relacionada a cierre de tienda Qro',
    state: 'Pendiente',
    title: 'Avance diario para cierre de tienda Qro',
  },
});

export interface WorkspaceHistoryContent {
  readonly actions: readonly string[];
  readonly introCards: readonly IntroCard[];
  readonly workCard: RelatedWorkRow;
  readonly collapsedRows: readonly WorkRow[];
}

export const workspaceHistoryContent: WorkspaceHistoryContent = deepFreeze({
  actions: ['Desplegar todo', 'Contraer todo', 'Actualizar índice Rex'],
  introCards: [
    { title: 'REX', text: 'Permite auditar cierres y reclamos anteriores.' },
    { title: 'MERLIN', text: 'Convierte patrones históricos en consejo de mejora.' },
    { title: 'CORTE', text: '2026-06-07' },
  ],
  workCard: {
    id: 'WI-20260606-2243DCCD',
    owner: 'Persona H · p2 · 100%',
    related: 'relacionada WI-20260605-B8AD5668 a WI-20260630-404223D9',
    state: 'Verificada',
    title: 'Avance diario para cierre de tienda Qro',
  },
  collapsedRows: [
    {
      title: 'Monitoreo diario de plataformas digitales',
      id: 'WI-20260606-6D26991B',
      state: 'Pendiente',
      owner: 'Persona A · p2 · 20%',
    },
  ],
});

/** A progress figure by level or period; `value` is a percentage text usable as a CSS width. */
export interface ProgressRow {
  readonly label: string;
  readonly value: string;
}

export interface WorkspaceGoalsContent {
  readonly actions: readonly string[];
  readonly introCards: readonly IntroCard[];
  readonly metrics: readonly WorkspaceMetric[];
  readonly progressRows: readonly ProgressRow[];
  readonly approvedCards: readonly string[];
}

export const workspaceGoalsContent: WorkspaceGoalsContent = deepFreeze({
  actions: ['Actualizar Merlin'],
  introCards: [
    { title: 'KPI', text: 'Objetivo, actual y avance por persona, área o empresa.' },
    { title: 'MERLIN', text: 'Propone nuevas metas sin sustituir aprobación humana.' },
    { title: 'REGLA', text: 'Meta sin work_item asociado queda ambigua.' },
  ],
  metrics: [
    { label: 'Aprobadas muestra', value: '23', detail: 'Metas activas de fixture.' },
    { label: 'Sugeridas Merlin', value: '17', detail: 'Revisión humana.' },
    { label: 'Avance promedio', value: '36%', detail: 'Por período.' },
  ],
  progressRows: [
    { label: 'empresa', value: '26%' },
    { label: 'area', value: '63%' },
    { label: 'persona', value: '30%' },
    { label: 'dia', value: '35%' },
    { label: 'semana', value: '63%' },
    { label: 'mes', value: '20%' },
  ],
  approvedCards: ['Prospección diaria', 'Atención de Leads', 'Checkin-OTs activas'],
});
