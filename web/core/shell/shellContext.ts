import type { WorkspaceTabKey } from '@solvane/contracts';
import { createContext, useContext } from 'react';
import type { SurfaceStatus } from '../../services/backend/surfaceStatus';
import type { ChatTurn } from '../../services/chat/chatTurn';
import type { PilotSelection } from '../../services/tenants/pilotTenants';
import type { ShellTheme } from './theme';
import type { ViewKey } from './viewKeys';

/**
 * What the shell shares with the surface it shows. The shell owns every piece of state that must
 * outlive a surface; a surface reads it here instead of through props, so the registry can load any
 * surface the same way.
 */
export interface ShellState {
  view: ViewKey;
  navigate: (key: ViewKey) => void;
  theme: ShellTheme;
  paused: boolean;
  /** The Workspace tab on show; kept here so it survives leaving and re-entering the Workspace. */
  workspaceTab: WorkspaceTabKey;
  setWorkspaceTab: (key: WorkspaceTabKey) => void;
  /** The selected pilot tenant; its ids are the default tenant and actor of backend requests. */
  selection: PilotSelection;
  /** The line about the selected tenant: its detail, or the backend's session summary. */
  tenantDetailText: string;
  /** The Command Center composer's text, kept across surfaces. */
  draft: string;
  setDraft: (text: string) => void;
  /** The Command Center conversation and the status of its last reply, kept across surfaces. */
  turns: readonly ChatTurn[];
  chatStatus: SurfaceStatus;
  /** Sends the draft; ignored while paused or when the draft is blank. */
  submitChat: () => void;
  /** Empties the conversation and the draft; the status stays. */
  resetChat: () => void;
}

export const ShellContext = createContext<ShellState | null>(null);

/** The shell's shared state; only components rendered inside the shell may call it. */
export function useShell(): ShellState {
  const state = useContext(ShellContext);
  if (!state) throw new Error('useShell must be called inside the shell');
  return state;
}
