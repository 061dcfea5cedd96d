import { Activity } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const evaluacionEntry: SurfaceEntry<'evaluation'> = {
  key: 'evaluation',
  fragment: 'evaluacion',
  label: 'Evaluación',
  detail: 'Calidad',
  icon: Activity,
  load: () => import('./EvaluacionSurface').then((module) => ({ default: module.EvaluacionSurface })),
};
