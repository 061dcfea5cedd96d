import type { ComponentType } from 'react';
import type { LucideIcon } from 'lucide-react';
import type { ViewKey } from './viewKeys';

/**
 * Everything the shell knows about one surface: its rail entry, its address and how to load its
 * view. Each surface folder exports exactly one of these, so a surface is described in one place.
 * The view is loaded on demand, so a surface's code and stylesheet arrive only when it is opened.
 */
export interface SurfaceEntry<K extends ViewKey = ViewKey> {
  key: K;
  /** The URL fragment that shows this surface; the address bar shows it instead of the key. */
  fragment: string;
  label: string;
  detail: string;
  icon: LucideIcon;
  load: () => Promise<{ default: ComponentType }>;
}

/** One entry per view, each under its own key. */
export type SurfaceRegistry = { readonly [K in ViewKey]: SurfaceEntry<K> };
