import { useRef, useState } from 'react';
import { placeholderPilot } from './pilotPlaceholder';
import { shellAlertCount, shellSideStatusLines } from './shellContent';
import { SideRail } from './SideRail';
import { otherTheme, type ShellTheme } from './theme';
import { TopBar } from './TopBar';
import { useScrollReset } from './useScrollReset';
import { useViewNavigation } from './useViewNavigation';

/** The console's single root view: frame, top bar, side rail and one surface at a time. */
export function AppShell() {
  const { view, navigate } = useViewNavigation();
  const [theme, setTheme] = useState<ShellTheme>('day');
  const [paused, setPaused] = useState(false);
  // The alert and settings overlays read these flags and clear them when closed.
  const [alertsOpen, setAlertsOpen] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const contentRef = useRef<HTMLElement>(null);
  useScrollReset(view, contentRef);

  return (
    <div
      className="app-frame"
      data-fixture-mode="true"
      data-pilot-tenant={placeholderPilot.key}
      data-theme={theme}
      data-runtime-paused={String(paused)}
    >
      <section className="shell-window" aria-label="Solvane shell visual canvas">
        <TopBar
          theme={theme}
          onToggleTheme={() => setTheme(otherTheme)}
          alertCount={shellAlertCount}
          alertsOpen={alertsOpen}
          onOpenAlerts={() => setAlertsOpen(true)}
          settingsOpen={settingsOpen}
          onOpenSettings={() => setSettingsOpen(true)}
          paused={paused}
          onTogglePause={() => setPaused((was) => !was)}
        />
        <div className="main-grid">
          <SideRail
            view={view}
            onNavigate={navigate}
            pilotName={placeholderPilot.name}
            paused={paused}
            sideStatusLines={shellSideStatusLines}
          />
          {/* The current view's surface renders here once the surfaces are built; until then it stays empty. */}
          <main ref={contentRef} className="canvas-wrap" aria-label="Lienzo de contenido Solvane" />
        </div>
      </section>
    </div>
  );
}
