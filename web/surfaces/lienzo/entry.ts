import { Layers } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const lienzoEntry: SurfaceEntry<'canvas'> = {
  key: 'canvas',
  fragment: 'lienzo',
  label: 'Lienzo',
  detail: 'Previews y reportes',
  icon: Layers,
  load: () => import('./LienzoSurface').then((module) => ({ default: module.LienzoSurface })),
};
