import { deepFreeze } from './freeze';

// The body every open work card shows in the Workspace, and the labels of the Workspace creation forms.

export interface WorkCardInfoBox {
  readonly title: string;
  readonly copy: string;
  /** Laid out wider than a plain box. */
  readonly wide?: true;
  /** Laid out across the whole card. */
  readonly full?: true;
}

export interface WorkCardDetailContent {
  readonly infoBoxes: readonly WorkCardInfoBox[];
  readonly steps: readonly string[];
  /** The four evidence photo slots. */
  readonly evidencePhotoIndexes: readonly number[];
  /** The work states, in order. */
  readonly statusLabels: readonly string[];
  readonly actions: readonly string[];
}

export const workCardDetailContent: WorkCardDetailContent = deepFreeze({
  infoBoxes: [
    {
      title: 'Explicación detallada',
      copy: 'Actividades de desmontaje de piso de ventas e inventario para traspasos.',
    },
    { title: 'Características', copy: 'Centro de Servicio' },
    { title: 'Objetivos', copy: 'Cierre de tienda en tiempo y forma' },
    {
      title: 'Evidencias esperadas',
      copy: 'Resultado escrito, avance medible y evidencia visible en la card',
    },
    { title: 'Horario de arranque', copy: '08:00:00' },
    { title: 'Horario de cierre', copy: '18:00:00' },
    { title: 'Tiempo propuesto', copy: '10h (08:00:00 - 18:00:00)' },
    { title: 'Tiempo real', copy: '0m' },
    { title: 'Registro de estado', copy: 'Terminada · inicio 8/6/2026, 4:28:46 p.m.' },
    {
      title: 'Consulta, descargas y adjuntos',
      copy: 'Sin links registrados. Usa Editar para agregar consulta, descarga o adjunto.',
      wide: true,
    },
    {
      title: 'Reporte del empleado',
      copy: 'Se retiraron los paneles principales y se desmontaron lámparas existentes. Se eliminó instalación eléctrica interior y se apoyó en el traslado de vitrinas.',
      wide: true,
    },
    { title: 'Comentarios / solicitudes', copy: 'Sin solicitudes abiertas.', wide: true },
    {
      title: 'Interacción TG/Rex',
      copy: 'Sin interacción TG/Rex registrada en esta actividad.',
      full: true,
    },
    {
      title: 'Rex · requisitos de cierre',
      copy: 'Rex supervisor revisa que el resultado coincida con el objetivo, que la evidencia pruebe el avance y que no haya solicitud pendiente antes de pedir verificación.',
      wide: true,
    },
    {
      title: 'Merlin · recomendación operativa',
      copy: 'Cierra el pendiente más chico primero, agrega evidencia de cierre y registra aprendizaje para el plan de mañana.',
      wide: true,
    },
  ],
  steps: [
    'Revisar contexto y recursos de la actividad.',
    'Ejecutar el trabajo asignado.',
    'Reportar avance, resultado, evidencia y bloqueos.',
  ],
  evidencePhotoIndexes: [0, 1, 2, 3],
  statusLabels: ['Pendiente', 'Iniciada', 'En curso', 'Terminada', 'Verificada'],
  actions: [
    'Reportar avance',
    'Crear solicitud etiquetada',
    'Programar',
    'Actualizar Merlin',
    'Actualizar Rex',
    'Editar card / folio',
    'Eliminar card',
  ],
});

export interface WorkspaceFormFields {
  readonly goal: readonly string[];
  readonly activity: readonly string[];
}

/** The labels of the Workspace creation forms, in order: the goal, then its activity. */
export const workspaceFormFields: WorkspaceFormFields = deepFreeze({
  goal: [
    'Ámbito',
    'Persona',
    'Periodo',
    'Área/workspace',
    'Título de meta',
    'KPI/indicador',
    'Meta esperada',
    'Actual/base',
    'Avance actual %',
    'Fecha inicio',
  ],
  activity: ['Título', 'Horario arranque', 'Horario cierre', 'Prioridad', 'Objetivo', 'Evidencia esperada'],
});
