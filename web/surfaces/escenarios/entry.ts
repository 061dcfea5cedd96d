import { FileText } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const escenariosEntry: SurfaceEntry<'evidence'> = {
  key: 'evidence',
  fragment: 'escenarios',
  label: 'Escenarios',
  detail: 'Lienzo IA',
  icon: FileText,
  load: () => import('./EscenariosSurface').then((module) => ({ default: module.EscenariosSurface })),
};
