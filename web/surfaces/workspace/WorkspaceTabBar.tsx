import { workspaceTabs, type WorkspaceTabKey } from '@solvane/contracts';

interface WorkspaceTabBarProps {
  activeTab: string;
  onTabChange: (key: WorkspaceTabKey) => void;
  onCreateGoal: () => void;
}

/** The six Workspace tabs and, after them, the button that opens the goal dialog from any tab. */
export function WorkspaceTabBar({ activeTab, onTabChange, onCreateGoal }: WorkspaceTabBarProps) {
  return (
    <div className="workspace-source-tabs" role="tablist" aria-label="Vistas Workspace">
      {workspaceTabs.map((tab) => {
        const selected = tab.key === activeTab;
        return (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={selected}
            className={selected ? 'active' : undefined}
            onClick={() => onTabChange(tab.key)}
          >
            {tab.label}
          </button>
        );
      })}
      <button type="button" className="source-create-tab" onClick={onCreateGoal}>
        Crear meta + actividad
      </button>
    </div>
  );
}
