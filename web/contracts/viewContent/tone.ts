// The four tones of the console. Every `tone` and `accent` of the view content is one of them, and
// the surfaces use them as modifier classes (`state-pill red`).

export type Tone = 'green' | 'amber' | 'cyan' | 'red';

// Checked in this order; the first list holding the label decides. Labels compare exactly: case and
// accents count, so "Validacion" and "Validación" are different labels.
const labelTones: readonly (readonly [Tone, ReadonlySet<string>])[] = [
  [
    'green',
    new Set([
      'Aprobado',
      'Baja',
      'Base',
      'Confirmado',
      'Muestra',
      'OK',
      'Cerrado',
      'Verificada',
      'Terminada',
    ]),
  ],
  ['red', new Set(['Riesgo', 'Alta', 'Abierto', 'ERROR', 'URGENTE'])],
  ['amber', new Set(['Validacion', 'Media', 'Oportunidad', 'Pendiente', 'Programada', 'NORMAL'])],
];

/** The tone of a status label: green, red or amber for the known words, cyan for any other label. */
export function toneForLabel(label: string): Tone {
  for (const [tone, labels] of labelTones) {
    if (labels.has(label)) return tone;
  }
  return 'cyan';
}
