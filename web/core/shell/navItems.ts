import {
  Activity,
  BookOpenText,
  ClipboardCheck,
  FileText,
  Layers,
  MapPin,
  MessageSquareText,
  SlidersHorizontal,
  Sparkles,
  type LucideIcon,
} from 'lucide-react';
import type { ViewKey } from './views';

export interface NavItem {
  key: ViewKey;
  label: string;
  detail: string;
  icon: LucideIcon;
}

/** The side rail's entries, in display order. */
export const navItems: readonly NavItem[] = [
  { key: 'welcome', label: 'Welcome', detail: 'Activación', icon: Sparkles },
  { key: 'chat', label: 'Chat Principal', detail: 'Command Center', icon: MessageSquareText },
  { key: 'evidence', label: 'Escenarios', detail: 'Lienzo IA', icon: FileText },
  { key: 'field', label: 'Field Core', detail: 'Realidad operativa', icon: MapPin },
  { key: 'workspace', label: 'Workspace', detail: 'Plan de trabajo', icon: ClipboardCheck },
  { key: 'canvas', label: 'Lienzo', detail: 'Previews y reportes', icon: Layers },
  { key: 'log', label: 'Bitácora', detail: 'Auditoría', icon: BookOpenText },
  { key: 'manager', label: 'Gestor', detail: 'Capacidades', icon: SlidersHorizontal },
  { key: 'evaluation', label: 'Evaluación', detail: 'Calidad', icon: Activity },
];
