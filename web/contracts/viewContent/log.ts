import type { FieldFamilyKey } from '../enums';
import { formatFixtureTime } from './format';
import { deepFreeze } from './freeze';
import { describePoint } from './point';
import { demoSource, type ViewContentSource } from './source';
import type { Tone } from './tone';

// The Bitácora surface's content: person index, scores, timeline, reports, the field event feed (first
// entry from the demo shift, point and outbox entry) and the RH case cards (first from the demo case).

export interface ScoreCard {
  readonly label: string;
  readonly value: string;
  readonly detail: string;
}

export interface TimelineEntry {
  readonly time: string;
  readonly title: string;
  readonly detail: string;
  readonly tone: Tone;
}

export interface LogReport {
  readonly title: string;
  readonly source: string;
  readonly output: string;
}

export interface LogContent {
  readonly personIndex: readonly string[];
  readonly scores: readonly ScoreCard[];
  readonly rhScores: readonly ScoreCard[];
  readonly timeline: readonly TimelineEntry[];
  readonly reports: readonly LogReport[];
  readonly reportSources: readonly string[];
}

export const logContent: LogContent = deepFreeze({
  personIndex: ['Persona H', 'Persona E OT12', 'Persona A Caja', 'Persona C SKUs'],
  scores: [
    { label: 'Eventos', value: '18', detail: 'Checks, rutas y reportes' },
    { label: 'Anomalías', value: '3', detail: 'Requieren revisión' },
    { label: 'Evidencia', value: '71%', detail: 'Suficiencia parcial' },
  ],
  rhScores: [
    { label: 'Checks', value: '18', detail: 'Field Core' },
    { label: 'Reportes', value: '4', detail: 'Supervisor' },
    { label: 'Suficiencia', value: '71%', detail: 'Evidencia' },
    { label: 'Riesgo', value: 'Medio', detail: 'Human Gate' },
  ],
  timeline: [
    {
      time: '08:35',
      title: 'Check-in en sucursal QRO',
      detail: 'GPS dentro de radio; outbox confirmado.',
      tone: 'green',
    },
    {
      time: '10:12',
      title: 'Llegada a zona de descarga',
      detail: 'Remisión pendiente y foto incompleta.',
      tone: 'amber',
    },
    {
      time: '17:50',
      title: 'Solicitud de cierre',
      detail: 'Requiere comentario supervisor antes de verificación.',
      tone: 'cyan',
    },
  ],
  reports: [
    { title: 'Reporte ejecutivo semanal', source: 'Workspace + metas + bitácora', output: 'Dashboard + PDF' },
    { title: 'Caso Persona H', source: 'Field Core + supervisor', output: 'Expediente RH' },
    { title: 'Cierre tienda QRO', source: 'Plan del día + evidencia', output: 'Presentación' },
  ],
  reportSources: ['Workspace', 'Field Core', 'Bitácora', 'Metas', 'Evaluación', 'Command Center'],
});

export interface FieldEventFeedEntry {
  readonly familyKey: FieldFamilyKey;
  readonly actor: string;
  readonly event: string;
  readonly time: string;
  readonly place: string;
  readonly rule: string;
  readonly evidence: string;
  readonly status: string;
  readonly tone: Tone;
}

export function buildFieldEventFeed(source: ViewContentSource): readonly FieldEventFeedEntry[] {
  const { fieldFamily, registrationPoint, shift } = source.fixtures;
  const point = describePoint(registrationPoint);
  const entry = source.outboxEntry;
  return deepFreeze([
    {
      familyKey: fieldFamily.key,
      actor: source.operator.full_name,
      event: 'Check-in en punto autorizado',
      time: formatFixtureTime(shift.started_at),
      place: `${registrationPoint.name} · ${point.coordinates}`,
      rule: `Ventana ${point.windows}; radio ${registrationPoint.radius_m}m`,
      evidence: `${entry.kind} + outbox ${entry.state}`,
      status: 'Confirmado',
      tone: 'green',
    },
    {
      familyKey: 'logistics',
      actor: 'Unidad QRO-14',
      event: 'Llegada a zona de descarga',
      time: '10:12',
      place: 'Cliente industrial · 20.5914, -100.3922',
      rule: 'Ruta activa con parada esperada; remisión aún no firmada',
      evidence: 'Ubicación + foto pendiente',
      status: 'Revisar',
      tone: 'amber',
    },
    {
      familyKey: 'sales',
      actor: 'Persona G',
      event: 'Visita a cliente Norte',
      time: '12:40',
      place: 'Prospecto Norte · 20.6128, -100.4051',
      rule: 'Agenda aprobada, registro manual con precisión media',
      evidence: 'Nota de visita + captura',
      status: 'Validación',
      tone: 'cyan',
    },
    {
      familyKey: 'service',
      actor: 'Técnico OT12',
      event: 'Llegada a obra El Refugio',
      time: '14:05',
      place: 'Punto externo · 20.6459, -100.3687',
      rule: 'Folio exige foto de avance antes de salida',
      evidence: 'GPS OK · evidencia faltante',
      status: 'Riesgo',
      tone: 'red',
    },
  ]);
}

/** The Bitácora field event feed: one entry per family. */
export const fieldEventFeed: readonly FieldEventFeedEntry[] = buildFieldEventFeed(demoSource);

export interface RhCaseCard {
  readonly type: string;
  readonly person: string;
  readonly summary: string;
  readonly evidence: string;
  /** The platform's reading of the case. */
  readonly solvane: string;
  readonly state: string;
  readonly tone: Tone;
}

export function buildRhCaseCards(source: ViewContentSource): readonly RhCaseCard[] {
  const { rhCase, rhDossier } = source.fixtures;
  return deepFreeze([
    {
      type: 'Bajo rendimiento',
      person: source.operator.full_name,
      summary: rhCase.summary,
      evidence: `Evidencia ${rhCase.evidence_refs.length} + expediente ${rhCase.status}.`,
      solvane: rhDossier.solvane_reading,
      state: 'Human Gate',
      tone: 'amber',
    },
    {
      type: 'Reporte supervisor',
      person: 'Persona H',
      summary: 'Ruta con remisión faltante y parada extendida fuera del patrón normal.',
      evidence: 'GPS, hora de llegada, ausencia de remisión y comentario de logística.',
      solvane: 'Cruzar con histórico antes de marcar bajo rendimiento.',
      state: 'Revisión',
      tone: 'cyan',
    },
    {
      type: 'Presunta insubordinación',
      person: 'Persona A',
      summary: 'Respuesta fuera de protocolo ante solicitud de evidencia de caja.',
      evidence: 'Mensaje supervisor + folio de actividad + falta de adjunto.',
      solvane: 'No sancionar automático; preparar expediente para Human Gate.',
      state: 'Human Gate',
      tone: 'red',
    },
    {
      type: 'Falta de cumplimiento',
      person: 'Persona E',
      summary: 'Actividad OT12 sin cierre formal dentro de ventana acordada.',
      evidence: 'Bitácora Field Core + card de Workspace + reporte supervisor.',
      solvane: 'Solvane sugiere solicitar explicación y evidencia antes de escalar.',
      state: 'Pendiente',
      tone: 'amber',
    },
  ]);
}

/** The Bitácora RH case cards. */
export const rhCaseCards: readonly RhCaseCard[] = buildRhCaseCards(demoSource);
