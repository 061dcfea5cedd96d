import { ClipboardCheck } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const workspaceEntry: SurfaceEntry<'workspace'> = {
  key: 'workspace',
  fragment: 'workspace',
  label: 'Workspace',
  detail: 'Plan de trabajo',
  icon: ClipboardCheck,
  load: () => import('./WorkspaceSurface').then((module) => ({ default: module.WorkspaceInShell })),
};
