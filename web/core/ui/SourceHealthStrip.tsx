import { backendStateLabels, sourceStateLabel, sourceStateTones, type SurfaceStatus } from './surfaceStatus';

/** The provenance strip under a surface's module bar: mode and LIVE verdict, label, detail, metrics. */
export function SourceHealthStrip({ status }: { status: SurfaceStatus }) {
  const { state } = status.sourceHealth;
  const metrics: readonly (readonly [string, string])[] = [
    ['source', sourceStateLabel(state)],
    ['state', status.readState],
    ['backend', backendStateLabels[status.backendState]],
    ['trust', status.confidenceCeiling],
  ];
  return (
    <aside className="source-health-strip" aria-label={`${status.label} source health`}>
      <div>
        <span className={`state-pill ${sourceStateTones[state]}`}>
          {`${status.mode.toUpperCase()} · ${status.liveAllowed ? 'LIVE' : 'NO LIVE'}`}
        </span>
        <strong>{status.label}</strong>
        <p>{status.detail}</p>
      </div>
      <ul className="source-health-metrics">
        {metrics.map(([caption, value]) => (
          <li key={caption}>
            <span>{caption}</span>
            <strong>{value}</strong>
          </li>
        ))}
      </ul>
    </aside>
  );
}
