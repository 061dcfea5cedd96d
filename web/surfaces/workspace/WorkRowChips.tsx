import { toneForLabel, type WorkRow } from '@solvane/contracts';

interface WorkRowChipsProps {
  row: WorkRow;
  related?: string;
}

/** A work row's chips: its folio, what it relates to (when given), its state in its tone and its owner. */
export function WorkRowChips({ row, related }: WorkRowChipsProps) {
  return (
    <div>
      <span className="source-chip green">{row.id}</span>
      {related === undefined ? null : <span className="source-chip cyan">{related}</span>}
      <span className={`source-chip ${toneForLabel(row.state)}`}>{row.state}</span>
      <span className="source-chip amber">{row.owner}</span>
    </div>
  );
}
