import { Sparkles } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const welcomeEntry: SurfaceEntry<'welcome'> = {
  key: 'welcome',
  fragment: 'welcome',
  label: 'Welcome',
  detail: 'Activación',
  icon: Sparkles,
  load: () => import('./WelcomeSurface').then((module) => ({ default: module.ShellWelcomeSurface })),
};
