import { SlidersHorizontal } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const gestorEntry: SurfaceEntry<'manager'> = {
  key: 'manager',
  fragment: 'gestor',
  label: 'Gestor',
  detail: 'Capacidades',
  icon: SlidersHorizontal,
  load: () => import('./GestorSurface').then((module) => ({ default: module.GestorSurface })),
};
