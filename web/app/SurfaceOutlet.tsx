import { createElement, lazy, Suspense, type ComponentType, type LazyExoticComponent } from 'react';
import { viewKeys, type ViewKey } from '../core/shell/viewKeys';
import { surfaceRegistry } from './surfaceRegistry';

// One lazy component per surface, made once at load, so revisiting a surface reuses its module.
const views = Object.fromEntries(viewKeys.map((key) => [key, lazy(surfaceRegistry[key].load)])) as Record<
  ViewKey,
  LazyExoticComponent<ComponentType>
>;

/**
 * The current view's surface. Keyed by view so a surface's local state starts afresh on every
 * visit; nothing shows while its module is still arriving.
 */
export function SurfaceOutlet({ view }: { view: ViewKey }) {
  return <Suspense fallback={null}>{createElement(views[view], { key: view })}</Suspense>;
}
