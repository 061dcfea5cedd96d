import { MessageSquareText } from 'lucide-react';
import type { SurfaceEntry } from '../../core/shell/surfaceEntry';

export const commandCenterEntry: SurfaceEntry<'chat'> = {
  key: 'chat',
  fragment: 'chat-principal',
  label: 'Chat Principal',
  detail: 'Command Center',
  icon: MessageSquareText,
  load: () =>
    import('./CommandCenterSurface').then((module) => ({ default: module.ShellCommandCenterSurface })),
};
