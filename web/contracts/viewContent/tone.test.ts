import { describe, expect, it } from 'vitest';
import { toneForLabel } from './tone';

describe('toneForLabel', () => {
  it.each([
    ['Aprobado', 'green'],
    ['Baja', 'green'],
    ['Base', 'green'],
    ['Confirmado', 'green'],
    ['Muestra', 'green'],
    ['OK', 'green'],
    ['Cerrado', 'green'],
    ['Verificada', 'green'],
    ['Terminada', 'green'],
    ['Riesgo', 'red'],
    ['Alta', 'red'],
    ['Abierto', 'red'],
    ['ERROR', 'red'],
    ['URGENTE', 'red'],
    ['Validacion', 'amber'],
    ['Media', 'amber'],
    ['Oportunidad', 'amber'],
    ['Pendiente', 'amber'],
    ['Programada', 'amber'],
    ['NORMAL', 'amber'],
  ])('colours %s %s', (label, tone) => {
    expect(toneForLabel(label)).toBe(tone);
  });

  it.each([
    ['an accented variant of a known label', 'Validación'],
    ['a known label in lower case', 'urgente'],
    ['a known label in upper case', 'TERMINADA'],
    ['a known label with surrounding space', ' Riesgo '],
    ['an unknown label', 'INFORMATIVO'],
    ['the empty label', ''],
  ])('falls back to cyan for %s', (_case, label) => {
    expect(toneForLabel(label)).toBe('cyan');
  });
});
