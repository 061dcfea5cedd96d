import { useMemo, useRef, useState } from 'react';
import { placeholderPilot } from '../core/shell/pilotPlaceholder';
import { ShellContext, type ShellState } from '../core/shell/shellContext';
import { shellAlertCount, shellSideStatusLines } from '../core/shell/shellContent';
import { SideRail } from '../core/shell/SideRail';
import { otherTheme, type ShellTheme } from '../core/shell/theme';
import { TopBar } from '../core/shell/TopBar';
import { useScrollReset } from '../core/shell/useScrollReset';
import { loadUpdateRuntime } from '../services/updater';
import { railEntries } from './surfaceRegistry';
import { SurfaceOutlet } from './SurfaceOutlet';
import { useViewNavigation } from './useViewNavigation';

/** The console's single root view: frame, top bar, side rail and one surface at a time. */
export function AppShell() {
  const { view, navigate } = useViewNavigation();
  const [theme, setTheme] = useState<ShellTheme>('day');
  const [paused, setPaused] = useState(false);
  // The alert and settings overlays read these flags and clear them when closed.
  const [alertsOpen, setAlertsOpen] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  // Loaded once at start; no check runs by itself.
  const [updateStatus, setUpdateStatus] = useState(loadUpdateRuntime);
  const contentRef = useRef<HTMLElement>(null);
  useScrollReset(view, contentRef);
  const shared = useMemo<ShellState>(
    () => ({ view, navigate, theme, paused }),
    [view, navigate, theme, paused],
  );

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
            entries={railEntries}
            view={view}
            onNavigate={navigate}
            pilotName={placeholderPilot.name}
            paused={paused}
            sideStatusLines={shellSideStatusLines}
            updateStatus={updateStatus}
            onUpdateStatusChange={setUpdateStatus}
          />
          <main ref={contentRef} className="canvas-wrap" aria-label="Lienzo de contenido Solvane">
            <ShellContext.Provider value={shared}>
              <SurfaceOutlet view={view} />
            </ShellContext.Provider>
          </main>
        </div>
      </section>
    </div>
  );
}
