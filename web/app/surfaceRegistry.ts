import type { SurfaceEntry, SurfaceRegistry } from '../core/shell/surfaceEntry';
import { viewKeys } from '../core/shell/viewKeys';
import { bitacoraEntry } from '../surfaces/bitacora/entry';
import { commandCenterEntry } from '../surfaces/command-center/entry';
import { escenariosEntry } from '../surfaces/escenarios/entry';
import { evaluacionEntry } from '../surfaces/evaluacion/entry';
import { fieldCoreEntry } from '../surfaces/field-core/entry';
import { gestorEntry } from '../surfaces/gestor/entry';
import { lienzoEntry } from '../surfaces/lienzo/entry';
import { welcomeEntry } from '../surfaces/welcome/entry';
import { workspaceEntry } from '../surfaces/workspace/entry';

/** The nine surfaces by view key; the type makes a missing or misfiled surface a compile error. */
export const surfaceRegistry: SurfaceRegistry = {
  welcome: welcomeEntry,
  chat: commandCenterEntry,
  evidence: escenariosEntry,
  field: fieldCoreEntry,
  workspace: workspaceEntry,
  canvas: lienzoEntry,
  log: bitacoraEntry,
  manager: gestorEntry,
  evaluation: evaluacionEntry,
};

/** The side rail's entries, in display order. */
export const railEntries: readonly SurfaceEntry[] = viewKeys.map((key) => surfaceRegistry[key]);
