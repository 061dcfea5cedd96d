import { describe, expect, it } from 'vitest';
import { contractFixtures, demoPersons } from '../fixtures';
import { FieldFamilyKey } from '../enums';
import {
  buildFieldFamilyCards,
  fieldFamilyCards,
  fieldFamilyCardsByKey,
  sampleFieldEventsFor,
} from './fieldCore';
import { demoPointCoordinates, demoPointWindows } from './point';
import { demoSource, type ContractFixtures } from './source';

const sourceWith = (patch: Partial<ContractFixtures>) => ({
  ...demoSource,
  fixtures: { ...demoSource.fixtures, ...patch },
});

describe('demo registration point', () => {
  it('shows the point with four decimals and its window', () => {
    expect(demoPointCoordinates).toBe('25.6866, -100.3161');
    expect(demoPointWindows).toBe('07:20-09:10');
  });

  it('keeps its coordinates within latitude and longitude bounds', () => {
    const [lat, lng] = demoPointCoordinates.split(', ').map(Number);
    expect(Math.abs(lat ?? NaN)).toBeLessThanOrEqual(90);
    expect(Math.abs(lng ?? NaN)).toBeLessThanOrEqual(180);
  });
});

describe('fieldFamilyCards', () => {
  it('lists the four families in order, the first from the demo field family', () => {
    expect(fieldFamilyCards.map((card) => card.key)).toEqual(FieldFamilyKey.options);
    const [attendance] = fieldFamilyCards;
    expect(attendance?.label).toBe(contractFixtures.fieldFamily.label_i18n['es']);
    expect(attendance?.contractId).toBe(contractFixtures.fieldFamily.id);
    expect(attendance?.metrics[2]).toBe(String(contractFixtures.fieldFamily.time_windows.length));
    expect(attendance?.trigger).toBe('Mensaje al entrar al perímetro autorizado entre 07:20-09:10.');
    expect(fieldFamilyCards.at(-1)?.contractId).toBe('fixture-family-service');
  });

  it('maps every card by its key', () => {
    for (const card of fieldFamilyCards) expect(fieldFamilyCardsByKey[card.key]).toBe(card);
    expect(Object.keys(fieldFamilyCardsByKey)).toHaveLength(4);
  });

  it('says "Sin ventana" in the attendance trigger when the point has no window', () => {
    const point = { ...contractFixtures.registrationPoint, time_windows: [] };
    const [attendance] = buildFieldFamilyCards(sourceWith({ registrationPoint: point }));
    expect(attendance?.trigger).toBe('Mensaje al entrar al perímetro autorizado entre Sin ventana.');
  });

  it('falls back to "Asistencia laboral" when the family has no Spanish label', () => {
    const family = { ...contractFixtures.fieldFamily, label_i18n: { en: 'Attendance' } };
    const [attendance] = buildFieldFamilyCards(sourceWith({ fieldFamily: family }));
    expect(attendance?.label).toBe('Asistencia laboral');
  });

  it('is frozen', () => {
    expect(() => {
      (fieldFamilyCards[0]?.metrics as unknown as string[])[0] = '9';
    }).toThrow(TypeError);
  });
});

describe('sampleFieldEventsFor', () => {
  const operator = demoPersons.operator.full_name;
  const point = contractFixtures.registrationPoint.name;

  it.each([
    [
      'attendance',
      [operator, 'Persona E', 'Persona A'],
      [point, 'Taller', point],
      ['Check-in dentro de perímetro', 'Salida manual', 'Solicitud de check-out'],
      'Requiere nota',
    ],
    [
      'logistics',
      ['Unidad QRO-14', 'Unidad IZC-03', 'Chofer Persona H'],
      [point, 'Taller', point],
      ['Llegada a zona de descarga', 'Parada no planeada', 'Botón de seguridad disponible'],
      'Revisar ruta',
    ],
    [
      'sales',
      ['Persona G', 'Persona C', 'Vendedor campo'],
      ['Cliente Norte', 'Prospecto Centro', 'Ruta Querétaro'],
      ['Check-in dentro de perímetro', 'Salida manual', 'Solicitud de check-out'],
      'Requiere nota',
    ],
    [
      'service',
      ['Técnico OT12', 'Brigada taller', 'Supervisor de obra'],
      ['Obra El Refugio', 'Cliente industrial', 'Punto de servicio'],
      ['Llegada a mantenimiento', 'Evidencia de avance', 'Solicitud de check-out'],
      'Requiere nota',
    ],
  ] as const)('varies actor, place and event for %s', (key, actors, places, events, secondStatus) => {
    const rows = sampleFieldEventsFor(fieldFamilyCardsByKey[key]);
    expect(rows.map((row) => row.actor)).toEqual(actors);
    expect(rows.map((row) => row.place)).toEqual(places);
    expect(rows.map((row) => row.event)).toEqual(events);
    expect(rows[1]?.status).toBe(secondStatus);
  });

  it('times the first and last row by the demo shift and keeps the tones in order', () => {
    for (const card of fieldFamilyCards) {
      const rows = sampleFieldEventsFor(card);
      expect(rows.map((row) => row.time)).toEqual(['09:00', '12:08', '13:00']);
      expect(rows.map((row) => row.tone)).toEqual(['green', 'amber', 'cyan']);
      expect([rows[0]?.coords, rows[2]?.coords]).toEqual([demoPointCoordinates, demoPointCoordinates]);
    }
  });
});
