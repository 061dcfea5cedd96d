import { MapPin } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const fieldCoreEntry: SurfaceEntry<'field'> = {
  key: 'field',
  fragment: 'field-core',
  label: 'Field Core',
  detail: 'Realidad operativa',
  icon: MapPin,
  load: () => import('./FieldCoreSurface').then((module) => ({ default: module.FieldCoreSurface })),
};
