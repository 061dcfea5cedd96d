import { BookOpenText } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const bitacoraEntry: SurfaceEntry<'log'> = {
  key: 'log',
  fragment: 'bitacora',
  label: 'Bitácora',
  detail: 'Auditoría',
  icon: BookOpenText,
  load: () => import('./BitacoraSurface').then((module) => ({ default: module.BitacoraSurface })),
};
