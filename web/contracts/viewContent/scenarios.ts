import { deepFreeze } from './freeze';
import type { Tone } from './tone';

// The Escenarios board: lens chips, the three scenario options, the canvas blocks (also searched by the
// Lienzo surface), the block kinds a canvas may hold and the memory sources behind a scenario.

export interface ScenarioOption {
  readonly code: string;
  readonly title: string;
  readonly tone: Tone;
  readonly confidence: string;
  readonly summary: string;
  readonly trigger: string;
}

export interface CanvasBlock {
  readonly label: string;
  readonly title: string;
  readonly copy: string;
}

export interface ScenarioMemorySource {
  readonly name: string;
  readonly state: string;
  readonly detail: string;
}

export interface ScenarioBoardContent {
  readonly chips: readonly string[];
  readonly options: readonly ScenarioOption[];
  readonly canvasBlocks: readonly CanvasBlock[];
  readonly allowedBlocks: readonly string[];
  readonly memorySources: readonly ScenarioMemorySource[];
}

export const scenarioBoardContent: ScenarioBoardContent = deepFreeze({
  chips: ['Histórico', 'Día', 'Mañana', 'Metas', 'Evaluación', 'Memoria'],
  options: [
    {
      code: 'Escenario A',
      title: 'Continuidad controlada',
      tone: 'green',
      confidence: '82%',
      summary:
        'Mantener la operación actual, pero exigir evidencia mínima antes de cerrar actividades como verificadas.',
      trigger: 'Aparece cuando hay avance suficiente, pero la prueba aún es irregular.',
    },
    {
      code: 'Escenario B',
      title: 'Corrección dirigida',
      tone: 'amber',
      confidence: '74%',
      summary:
        'Reordenar el día con tareas de recuperación, responsables visibles y una decisión humana por bloqueo.',
      trigger: 'Aparece cuando metas y cards del día empiezan a desalinearse.',
    },
    {
      code: 'Escenario C',
      title: 'Reconfigurar el sistema',
      tone: 'cyan',
      confidence: '61%',
      summary:
        'Proponer cambios de regla, ritual, tablero o flujo cuando el problema se repite más allá de una persona.',
      trigger: 'Aparece cuando histórico, evaluación y bitácora muestran drift recurrente.',
    },
  ],
  canvasBlocks: [
    {
      label: 'Síntesis',
      title: 'El tenant está ejecutando, pero la verificación depende demasiado de interpretación humana.',
      copy: 'Las cards muestran actividad real y algunas evidencias; el riesgo no es falta de trabajo, sino falta de cierre uniforme. Solvane recomienda separar avance, prueba y aprobación para que el dueño no tenga que reconstruir la historia al final del día.',
    },
    {
      label: 'Hipótesis',
      title:
        'Si la evidencia queda tarde o incompleta, mañana se heredan tareas que parecen nuevas pero son deuda.',
      copy: 'El patrón se detecta al cruzar histórico, cards del día, planes de mañana y bitácora. La IA debe redactar el escenario en lenguaje del tenant: operación, ruta, taller, software, ventas o administración.',
    },
    {
      label: 'Decisión sugerida',
      title: 'Firmar corrección dirigida por 24 horas.',
      copy: 'Crear una actividad de cierre por responsable con evidencia esperada y pregunta final para Command Center. Si se repite por tres ciclos, convertirlo en regla del sistema.',
    },
  ],
  allowedBlocks: [
    'Diagnóstico',
    'Escenario',
    'Evidencia usada',
    'Decisión',
    'Acción sugerida',
    'Pregunta abierta',
    'Memoria/fuente',
  ],
  memorySources: [
    {
      name: 'Command Center',
      state: 'Contexto vivo',
      detail: 'Conversaciones, instrucciones y decisiones del tenant.',
    },
    {
      name: 'Workspace',
      state: 'Evidencia diaria',
      detail: 'Actividades, histórico, mañana, metas y evaluación.',
    },
    {
      name: 'Letta',
      state: 'Memoria conversacional',
      detail: 'Preferencias, actores, estilo de decisión y antecedentes.',
    },
    {
      name: 'Obsidian / Supabase',
      state: 'Memoria documental',
      detail: 'Notas, bitácora, reportes, reglas y artefactos guardados.',
    },
  ],
});
