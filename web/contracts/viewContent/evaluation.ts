import { deepFreeze } from './freeze';
import { demoSource, type ViewContentSource } from './source';

// The Evaluación surface's content and the alert overlay: per-person cards, drifts, the five demo
// alerts (built from the demo grant, outbox entry, RH dossier and scenario) and the overlay's filters.

export interface EvaluationCard {
  readonly person: string;
  readonly score: string;
  readonly quality: string;
  readonly coaching: string;
}

export interface EvaluationDrift {
  readonly action: string;
  readonly owner: string;
  readonly state: string;
  readonly impact: string;
}

export interface EvaluationContent {
  readonly chips: readonly string[];
  readonly cards: readonly EvaluationCard[];
  readonly drifts: readonly EvaluationDrift[];
}

export const evaluationContent: EvaluationContent = deepFreeze({
  chips: ['Calidad', 'Productividad', 'Coaching', 'Drifts'],
  cards: [
    {
      person: 'Persona A',
      score: '92%',
      quality: 'Evidencia consistente',
      coaching: 'Aprobar caja chica y mantener formato.',
    },
    {
      person: 'Persona C',
      score: '68%',
      quality: 'Avance bajo por bloqueos de stock',
      coaching: 'Separar SKUs sin inventario y crear plan de recuperación.',
    },
    {
      person: 'Persona H',
      score: '54%',
      quality: 'Drift recurrente en cierre documental',
      coaching: 'Coaching: checklist antes de salir de cliente.',
    },
  ],
  drifts: [
    {
      action: 'Evidencia fuera de horario',
      owner: 'Logística',
      state: 'Riesgo',
      impact: 'Afecta trazabilidad y cierre de rutas.',
    },
    {
      action: 'Metas sin actividad asociada',
      owner: 'Dirección',
      state: 'Validacion',
      impact: 'Impide medir avance por evidencia real.',
    },
  ],
});

export interface DemoAlert {
  readonly category: string;
  readonly priority: string;
  readonly title: string;
  readonly context: string;
  readonly meta: string;
}

export function buildDemoAlerts(source: ViewContentSource): readonly DemoAlert[] {
  const { agentAccessGrant: grant, registrationPoint, rhDossier, scenario } = source.fixtures;
  return deepFreeze([
    {
      category: 'Seguridad',
      priority: 'URGENTE',
      title: 'Llave de agente requiere Human Gate',
      context: `Grant ${grant.key_fingerprint} solicita alcance ${grant.tenant_scope.join(' + ')}.`,
      meta: 'Gestor · AgentAccessGrant',
    },
    {
      category: 'Field Core',
      priority: 'NORMAL',
      title: 'Check-in de campo requiere conciliación',
      context: `Outbox ${source.outboxEntry.local_outbox_id} sincronizado contra ${registrationPoint.name}.`,
      meta: 'Field Core · Evidencia',
    },
    {
      category: 'Evaluación',
      priority: 'NORMAL',
      title: 'Radiografía RH queda en revisión',
      context: rhDossier.solvane_reading,
      meta: 'Bitácora RH · Human Gate',
    },
    {
      category: 'Escenarios',
      priority: 'INFORMATIVO',
      title: 'Merlin generó escenario de recuperación',
      context: scenario.narrative,
      meta: `Escenario · confianza ${scenario.confidence}`,
    },
    {
      category: 'Contratos',
      priority: 'INFORMATIVO',
      title: 'Desktop consume fixtures contractuales',
      context: 'Ola 1.1 usa adapter local sobre @solvane/contracts y @contracts-fixtures.',
      meta: 'NO LIVE · Fixture',
    },
  ]);
}

/** The five alerts of the alert overlay; the shell shows their count on the alert button. */
export const demoAlerts: readonly DemoAlert[] = buildDemoAlerts(demoSource);

/** The overlay's filter labels after "Todas": each alert category and its number of demo alerts. */
export const alertCategoryBadges: readonly string[] = deepFreeze([
  'Seguridad 1',
  'Field Core 1',
  'Evaluación 1',
  'Escenarios 1',
  'Contratos 1',
]);
