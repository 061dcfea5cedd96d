// @vitest-environment jsdom
import { MapPin } from 'lucide-react';
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it } from 'vitest';
import { ModuleBar } from './ModuleBar';

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const mounted: HTMLElement[] = [];

function render(chips?: readonly string[]) {
  const host = document.createElement('div');
  document.body.appendChild(host);
  mounted.push(host);
  act(() =>
    createRoot(host).render(
      <ModuleBar
        label="Field Core"
        context="Operación con campo"
        icon={MapPin}
        chips={chips}
        actions={<button type="button">Importar punto</button>}
      />,
    ),
  );
  return host.querySelector('header.module-bar')!;
}

afterEach(() => {
  mounted.splice(0).forEach((host) => host.remove());
});

describe('ModuleBar', () => {
  it('lays out identity, chip row and actions in that order', () => {
    const bar = render(['Asistencia', 'Rutas']);
    expect([...bar.children].map((child) => child.className)).toEqual([
      'module-id',
      'module-chip-row',
      'module-actions',
    ]);
    const identity = bar.querySelector('.module-id')!;
    expect(identity.querySelector('.module-mark svg')).not.toBeNull();
    expect(identity.textContent).toBe('Operación con campoField Core');
    expect(bar.querySelector('.module-actions')!.textContent).toBe('Importar punto');
  });

  it.each([
    ['absent', undefined, []],
    ['empty', [], []],
    ['given', ['Asistencia', 'Rutas', 'Asistencia'], ['Asistencia', 'Rutas', 'Asistencia']],
  ])('shows one chip per entry when chips are %s', (_case, chips, expected) => {
    const row = render(chips).querySelector('.module-chip-row')!;
    expect(row.getAttribute('aria-label')).toBe('Field Core familias y estados');
    expect([...row.children].map((chip) => chip.textContent)).toEqual(expected);
  });
});
