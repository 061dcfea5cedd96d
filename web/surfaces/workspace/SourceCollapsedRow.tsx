import type { WorkRow } from '@solvane/contracts';
import { WorkRowChips } from './WorkRowChips';

/** A work item folded into one dark bar; its "Desplegar" button is inert. */
export function SourceCollapsedRow({ row }: { row: WorkRow }) {
  return (
    <article className="source-collapsed-row">
      <h3>{row.title}</h3>
      <WorkRowChips row={row} />
      <button type="button" className="source-collapse-button">
        Desplegar
      </button>
    </article>
  );
}
