import type { WorkspaceMetric } from '@solvane/contracts';

/** A metric tile: its label, the figure in large type and a detail line. */
export function SourceMetric({ metric }: { metric: WorkspaceMetric }) {
  return (
    <article className="source-metric">
      <span>{metric.label}</span>
      <strong>{metric.value}</strong>
      <p>{metric.detail}</p>
    </article>
  );
}
