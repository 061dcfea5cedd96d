import { NavList } from './NavList';
import { SideStatus } from './SideStatus';
import type { ViewKey } from './views';

interface SideRailProps {
  view: ViewKey;
  onNavigate: (key: ViewKey) => void;
  pilotName: string;
  paused: boolean;
  sideStatusLines: readonly string[];
}

export function SideRail({ view, onNavigate, pilotName, paused, sideStatusLines }: SideRailProps) {
  return (
    <aside className="sidebar" aria-label="Navegacion Solvane">
      <p className="rail-title">Solvane Workspace</p>
      <NavList view={view} onNavigate={onNavigate} />
      <SideStatus pilotName={pilotName} paused={paused} fixedLines={sideStatusLines} />
    </aside>
  );
}
