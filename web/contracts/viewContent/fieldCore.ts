import { FieldFamilyKey } from '../enums';
import { formatFixtureTime } from './format';
import { deepFreeze } from './freeze';
import { describePoint } from './point';
import { demoSource, type ViewContentSource } from './source';
import type { Tone } from './tone';

// The Field Core surface's content: the four registration family templates, the four family cards
// (the attendance card comes from the demo field family) and the sample events of a family.

export interface FieldFamilyBrief {
  readonly key: FieldFamilyKey;
  readonly title: string;
  readonly copy: string;
}

export const fieldFamilyBriefs: readonly FieldFamilyBrief[] = deepFreeze([
  {
    key: 'attendance',
    title: 'Asistencia',
    copy: 'Jornada, entradas, salidas, sucursal, permiso y cierre simple.',
  },
  {
    key: 'logistics',
    title: 'Logística',
    copy: 'Unidad, chofer, ruta, patio, paradas, desviaciones y seguridad.',
  },
  {
    key: 'sales',
    title: 'Ventas campo',
    copy: 'Visita, cliente, agenda, ubicación, nota comercial y siguiente paso.',
  },
  {
    key: 'service',
    title: 'Obra / mantenimiento',
    copy: 'Punto externo, folio, llegada, avance, evidencia y salida.',
  },
]);

export interface FieldFamilyCard {
  readonly key: FieldFamilyKey;
  readonly label: string;
  readonly shortLabel: string;
  readonly detail: string;
  readonly summary: string;
  /** A value, its label, a second value, its label. */
  readonly metrics: readonly [string, string, string, string];
  readonly trigger: string;
  readonly mobile: string;
  readonly accent: Tone;
  /** The family's contract record id, or a placeholder for families without one. */
  readonly contractId: string;
}

export function buildFieldFamilyCards(source: ViewContentSource): readonly FieldFamilyCard[] {
  const family = source.fixtures.fieldFamily;
  const point = describePoint(source.fixtures.registrationPoint);
  return deepFreeze([
    {
      key: family.key,
      label: family.label_i18n['es'] ?? 'Asistencia laboral',
      shortLabel: 'Asistencia',
      detail: 'Sucursal y horario',
      summary: 'Jornada con punto autorizado, ventana horaria y cierre verificable.',
      metrics: ['8', 'Personas en rango', String(family.time_windows.length), 'Ventanas activas'],
      trigger: `Mensaje al entrar al perímetro autorizado entre ${point.windows}.`,
      mobile: 'Botón fijo de jornada con lat/long, hora, usuario, precisión y evidencia opcional.',
      accent: 'cyan',
      contractId: family.id,
    },
    {
      key: 'logistics',
      label: 'Rutas y choferes',
      shortLabel: 'Rutas',
      detail: 'Unidades seguras',
      summary: 'Unidades, rutas, paradas, entregas, desviaciones y señal de seguridad.',
      metrics: ['12', 'Unidades visibles', '4', 'Rutas en curso'],
      trigger: 'Acción al entrar a patio, obra, cliente o zona de descarga.',
      mobile: 'El chofer reporta llegada, salida, espera, incidencia o evidencia desde campo.',
      accent: 'green',
      contractId: 'fixture-family-logistics',
    },
    {
      key: 'sales',
      label: 'Ventas en campo',
      shortLabel: 'Ventas',
      detail: 'Visitas y clientes',
      summary: 'Visitas fuera de oficina con llegada, evidencia, nota y siguiente paso.',
      metrics: ['18', 'Visitas planeadas', '5', 'Fuera de ruta'],
      trigger: 'Registro habilitado por agenda, perímetro del cliente y horario comercial.',
      mobile: 'El vendedor manda ubicación, nota, foto o cierre de visita sin abrir Workspace completo.',
      accent: 'amber',
      contractId: 'fixture-family-sales',
    },
    {
      key: 'service',
      label: 'Obra y mantenimiento',
      shortLabel: 'Obra',
      detail: 'Puntos externos',
      summary: 'Construcción, mantenimiento, oficios de campo y permanencia por servicio.',
      metrics: ['7', 'Puntos externos', '2', 'Riesgos abiertos'],
      trigger: 'Check operativo al llegar a coordenada de Google Maps o folio de servicio.',
      mobile: 'El técnico registra llegada, avance, evidencia, pausa, salida y cierre del oficio.',
      accent: 'red',
      contractId: 'fixture-family-service',
    },
  ]);
}

/** The four family cards, in the order attendance, logistics, sales, service. */
export const fieldFamilyCards: readonly FieldFamilyCard[] = buildFieldFamilyCards(demoSource);

/** The family cards by family key. */
export const fieldFamilyCardsByKey: Readonly<Record<FieldFamilyKey, FieldFamilyCard>> = Object.freeze(
  Object.fromEntries(fieldFamilyCards.map((card) => [card.key, card])) as Record<
    FieldFamilyKey,
    FieldFamilyCard
  >,
);

export interface SampleFieldEvent {
  readonly actor: string;
  readonly place: string;
  readonly event: string;
  readonly time: string;
  readonly coords: string;
  readonly status: string;
  readonly tone: Tone;
}

// A cell that varies with the family: the named families' values, and `other` for every family not
// named (in the demo, attendance).
type ByFamily = Partial<Record<FieldFamilyKey, string>> & { readonly other: string };

const pick = (key: FieldFamilyKey, cell: ByFamily): string => cell[key] ?? cell.other;

/** Builds the three sample events of one family from a source; the demo rows are precomputed below. */
export function buildSampleFieldEvents(
  source: ViewContentSource,
  key: FieldFamilyKey,
): readonly SampleFieldEvent[] {
  const { registrationPoint, shift } = source.fixtures;
  const coords = describePoint(registrationPoint).coordinates;
  const operator = source.operator.full_name;
  return deepFreeze([
    {
      actor: pick(key, {
        logistics: 'Unidad QRO-14',
        sales: 'Persona G',
        service: 'Técnico OT12',
        other: operator,
      }),
      place: pick(key, { sales: 'Cliente Norte', service: 'Obra El Refugio', other: registrationPoint.name }),
      event: pick(key, {
        logistics: 'Llegada a zona de descarga',
        service: 'Llegada a mantenimiento',
        other: 'Check-in dentro de perímetro',
      }),
      time: formatFixtureTime(shift.started_at),
      coords,
      status: 'Dentro de rango',
      tone: 'green',
    },
    {
      actor: pick(key, {
        logistics: 'Unidad IZC-03',
        sales: 'Persona C',
        service: 'Brigada taller',
        other: 'Persona E',
      }),
      place: pick(key, { sales: 'Prospecto Centro', service: 'Cliente industrial', other: 'Taller' }),
      event: pick(key, {
        logistics: 'Parada no planeada',
        service: 'Evidencia de avance',
        other: 'Salida manual',
      }),
      time: '12:08',
      coords: '19.4218, -99.1672',
      status: pick(key, { logistics: 'Revisar ruta', other: 'Requiere nota' }),
      tone: 'amber',
    },
    {
      actor: pick(key, {
        logistics: 'Chofer Persona H',
        sales: 'Vendedor campo',
        service: 'Supervisor de obra',
        other: 'Persona A',
      }),
      place: pick(key, {
        sales: 'Ruta Querétaro',
        service: 'Punto de servicio',
        other: registrationPoint.name,
      }),
      event: pick(key, { logistics: 'Botón de seguridad disponible', other: 'Solicitud de check-out' }),
      time: formatFixtureTime(shift.ended_at),
      coords,
      status: 'Esperando cierre',
      tone: 'cyan',
    },
  ]);
}

const demoSampleEvents = Object.freeze(
  Object.fromEntries(
    FieldFamilyKey.options.map((key) => [key, buildSampleFieldEvents(demoSource, key)]),
  ) as Record<FieldFamilyKey, readonly SampleFieldEvent[]>,
);

/** The three sample field events of a card's family, always in the tones green, amber, cyan. */
export function sampleFieldEventsFor(card: Pick<FieldFamilyCard, 'key'>): readonly SampleFieldEvent[] {
  return demoSampleEvents[card.key];
}
