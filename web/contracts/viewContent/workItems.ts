import { deepFreeze } from './freeze';
import { demoSource, type ViewContentSource } from './source';

// The four work item cards the Lienzo search reads; the first comes from the demo goal, work item and
// report draft.

export interface WorkItemCard {
  readonly goal: string;
  readonly owner: string;
  readonly area: string;
  readonly objective: string;
  readonly evidence: string;
  readonly report: string;
  readonly status: string;
}

export function buildWorkItemCards(source: ViewContentSource): readonly WorkItemCard[] {
  const { goal, workItem, aiReportDraft } = source.fixtures;
  return deepFreeze([
    {
      goal: goal.title,
      owner: source.operator.full_name,
      area: 'Operaciones de Campo',
      objective: workItem.objective ?? 'Objetivo operativo sin detalle en fixture.',
      evidence: workItem.close_criteria ?? 'Criterio de cierre pendiente en fixture.',
      report: aiReportDraft.body,
      status: 'Aprobado',
    },
    {
      goal: 'Cerrar conciliación de caja chica Querétaro',
      owner: 'Persona A',
      area: 'Dirección',
      objective: 'Cerrar arqueo y explicar diferencia menor.',
      evidence: 'Foto de caja, hoja de cálculo y nota de gasto.',
      report: 'Solvane propone reporte de cierre con decisión sugerida.',
      status: 'Validacion',
    },
    {
      goal: 'Auditar flete de acero a cliente industrial',
      owner: 'Persona H',
      area: 'Logística',
      objective: 'Confirmar llegada, remisión y estancia con cliente.',
      evidence: 'Remisión firmada, ubicación de cierre y nota de bloqueo.',
      report: 'Solvane resume ruta, atraso y acción de mañana.',
      status: 'Riesgo',
    },
    {
      goal: 'Recuperar cotización pendiente de soldadura',
      owner: 'Persona G',
      area: 'Ventas',
      objective: 'Contactar cliente, actualizar probabilidad y siguiente paso.',
      evidence: 'Nota de llamada y captura del pedido o motivo de pérdida.',
      report: 'Solvane deja borrador para revisión del supervisor.',
      status: 'Programada',
    },
  ]);
}

export const workItemCards: readonly WorkItemCard[] = buildWorkItemCards(demoSource);
