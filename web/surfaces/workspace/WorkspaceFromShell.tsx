import { useShell } from '../../core/shell/shellContext';
import { WorkspaceSurface } from './WorkspaceSurface';

/** The Workspace as the shell shows it: the active tab is the shell's, so it outlives each visit. */
export function WorkspaceFromShell() {
  const { workspaceTab, setWorkspaceTab } = useShell();
  return <WorkspaceSurface activeTab={workspaceTab} onTabChange={setWorkspaceTab} />;
}
