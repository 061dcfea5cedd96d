import { workspaceTodayContent, type Tone } from '@solvane/contracts';

// Fixed rules that mark buttons and tiles of the Workspace; none of them looks anything up.

/** Control-card actions that create or request something are primary; the rest are secondary. */
export function controlActionClass(text: string): 'primary-button' | 'secondary-button' {
  return text.includes('Crear') || text.includes('Solicitar') ? 'primary-button' : 'secondary-button';
}

/** Work-card actions that delete are marked as dangerous. */
export function isDangerAction(text: string): boolean {
  return text.includes('Eliminar');
}

export interface TilePill {
  tone: Tone;
  text: string;
}

/** The supervision alert pill: the persons Rex finds in order read "Muestra", everyone else "ERROR". */
export function supervisionAlertPill(name: string): TilePill {
  return workspaceTodayContent.rexOkPeople.includes(name)
    ? { tone: 'green', text: 'Muestra' }
    : { tone: 'red', text: 'ERROR' };
}

/** The tomorrow insight of the person at `position` (from 0): its line and its pill. */
export function tomorrowInsight(name: string, position: number): { line: string; pill: TilePill } {
  return {
    line: `${name} · Merlin ve ${position + 2} bloque(s) preparados para mañana.`,
    pill: position === 2 ? { tone: 'amber', text: 'PENDIENTE' } : { tone: 'cyan', text: 'SNAPSHOT' },
  };
}

/** The date the filter card shows unless a panel gives its own. */
export const defaultFilterDate = '08/06/2026';
