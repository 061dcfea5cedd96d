// The backend operations each surface is mapped to. Only the activation pair and the turn are ever
// called; the rest fix method, path and capability so the surfaces can say how far they are wired.

import { capabilityRisk, type RiskClass } from '@solvane/contracts';

export type EndpointGroup =
  'activation' | 'chat' | 'workspace' | 'field' | 'scenarios' | 'log' | 'manager' | 'evaluation';

export interface EndpointSpec {
  method: 'GET' | 'POST' | 'PATCH';
  path: string;
  action: string;
  availability: 'backend_fixture' | 'pending_backend';
  purpose: string;
  /** The action's risk class in the capability catalogue, "n/a" when it has none. */
  risk: RiskClass | 'n/a';
}

type Row = readonly [EndpointSpec['method'], string, string, EndpointSpec['availability'], string];

const rows: Readonly<Record<EndpointGroup, readonly Row[]>> = {
  activation: [
    [
      'GET',
      '/v1/activation/session',
      'activation.session.read',
      'backend_fixture',
      'Leer Welcome/activación del tenant.',
    ],
    [
      'POST',
      '/v1/activation/session',
      'activation.session.start',
      'backend_fixture',
      'Iniciar o continuar activación guiada.',
    ],
  ],
  chat: [['POST', '/v1/turns', 'turn.submit', 'backend_fixture', 'Enviar turno a la espina conversacional.']],
  workspace: [
    ['GET', '/v1/connectors/health', 'connector.health', 'backend_fixture', 'Leer salud de fuentes.'],
    ['POST', '/v1/goals', 'goal.create', 'backend_fixture', 'Crear meta/KPI.'],
    ['POST', '/v1/plans:generate', 'plan.generate', 'backend_fixture', 'Generar plan propuesto.'],
    ['POST', '/v1/work-items', 'work_item.create', 'backend_fixture', 'Crear actividad.'],
    ['PATCH', '/v1/work-items', 'work_item.update', 'backend_fixture', 'Actualizar actividad.'],
    [
      'GET',
      '/v1/workspace/cards',
      'workspace.cards.list',
      'pending_backend',
      'Leer cards del Workspace para desktop.',
    ],
  ],
  field: [
    [
      'GET',
      '/v1/work-items/my-day',
      'work_item.list_my_day',
      'backend_fixture',
      'Leer trabajo del día por actor.',
    ],
    ['POST', '/v1/shifts:start', 'shift.start', 'backend_fixture', 'Check-in de Field Core.'],
    ['POST', '/v1/shifts:end', 'shift.end', 'backend_fixture', 'Check-out de Field Core.'],
    ['POST', '/v1/evidence:submit', 'evidence.submit', 'backend_fixture', 'Enviar evidencia capturada.'],
    ['GET', '/v1/field/events', 'field.events.list', 'pending_backend', 'Leer eventos recientes de campo.'],
  ],
  scenarios: [
    ['POST', '/v1/plans:generate', 'plan.generate', 'backend_fixture', 'Crear escenario/plan propuesto.'],
    ['POST', '/v1/merlin:project', 'merlin.project', 'backend_fixture', 'Proyección Merlin determinista.'],
  ],
  log: [
    ['GET', '/v1/bitacora/events', 'bitacora.events.list', 'pending_backend', 'Leer bitácora/audit trail.'],
    ['GET', '/v1/bitacora/reports', 'bitacora.reports.list', 'pending_backend', 'Listar reportes generados.'],
  ],
  manager: [
    [
      'POST',
      '/v1/gestor:propose',
      'gestor.propose',
      'backend_fixture',
      'Proponer acción de sistema en dry-run.',
    ],
    [
      'GET',
      '/v1/agent-access-grants',
      'agent_access_grants.list',
      'pending_backend',
      'Listar grants/secret slots.',
    ],
    [
      'PATCH',
      '/v1/agent-access-grants',
      'agent_access_grants.update',
      'pending_backend',
      'Actualizar grant bajo Human Gate.',
    ],
  ],
  evaluation: [
    [
      'GET',
      '/v1/evaluations/snapshots',
      'evaluation.snapshots.list',
      'pending_backend',
      'Leer snapshots de evaluación.',
    ],
    [
      'POST',
      '/v1/evidence:check-sufficiency',
      'evidence.check_sufficiency',
      'backend_fixture',
      'Verificar suficiencia de evidencia.',
    ],
    ['POST', '/v1/rex:review', 'rex.review', 'backend_fixture', 'Generar lectura Rex.'],
  ],
};

function specOf([method, path, action, availability, purpose]: Row): EndpointSpec {
  return Object.freeze({
    method,
    path,
    action,
    availability,
    purpose,
    risk: capabilityRisk(action) ?? 'n/a',
  });
}

/** The catalogue by surface group, in display order. */
export const endpointCatalogue: Readonly<Record<EndpointGroup, readonly EndpointSpec[]>> = Object.freeze(
  Object.fromEntries(
    Object.entries(rows).map(([group, groupRows]) => [group, Object.freeze(groupRows.map(specOf))]),
  ) as Record<EndpointGroup, readonly EndpointSpec[]>,
);
