import { workCardDetailContent, type WorkRow } from '@solvane/contracts';
import { EvidenceUploadBox } from './EvidenceUploadBox';
import { SourceInfoBox } from './SourceInfoBox';
import { SourceProcessBox } from './SourceProcessBox';
import { WorkRowChips } from './WorkRowChips';
import { isDangerAction } from './workspaceMarks';

const { infoBoxes, steps, evidencePhotoIndexes, statusLabels, actions } = workCardDetailContent;
// The template's boxes by place: nine signals on top (three of them primary), four notes, two AI readings.
const primaryBoxes = infoBoxes.slice(0, 3);
const compactBoxes = infoBoxes.slice(3, 9);
const noteBoxes = infoBoxes.slice(9, 13);
const aiBoxes = infoBoxes.slice(13, 15);

interface SourceWorkCardProps {
  row: WorkRow & { related?: string };
  compact?: boolean;
}

/**
 * A work item as a board: its dark head with folio, state and owner, then the same template body on
 * every card. A compact card shows only its head (the body is hidden by style). Every button is inert.
 */
export function SourceWorkCard({ row, compact = false }: SourceWorkCardProps) {
  return (
    <article className={compact ? 'source-work-card compact' : 'source-work-card'}>
      <header className="source-work-card-head">
        <h3>{row.title}</h3>
        <WorkRowChips row={row} related={row.related} />
        <button type="button" className="source-collapse-button">
          {compact ? 'Desplegar' : 'Contraer'}
        </button>
      </header>
      <div
        className="source-work-grid source-work-grid-top"
        role="group"
        aria-label="Señales principales de la actividad"
      >
        {primaryBoxes.map((box) => (
          <SourceInfoBox key={box.title} box={box} priority="primary" />
        ))}
        {compactBoxes.map((box) => (
          <SourceInfoBox key={box.title} box={box} priority="compact" />
        ))}
      </div>
      <div className="source-work-lower">
        <SourceProcessBox steps={steps} />
        <EvidenceUploadBox photoIndexes={evidencePhotoIndexes} />
        <div className="source-work-notes">
          {noteBoxes.map((box) => (
            <SourceInfoBox key={box.title} box={box} priority="note" />
          ))}
        </div>
        <div className="source-work-ai">
          {aiBoxes.map((box) => (
            <SourceInfoBox key={box.title} box={box} priority="ai" />
          ))}
        </div>
      </div>
      <div className="source-status-row">
        <span>Estado</span>
        {statusLabels.map((label) => (
          <button key={label} type="button" className={label === row.state ? 'selected' : undefined}>
            {label}
          </button>
        ))}
      </div>
      <div className="source-action-row">
        <span>Acciones</span>
        {actions.map((action) => (
          <button key={action} type="button" className={isDangerAction(action) ? 'danger' : undefined}>
            {action}
          </button>
        ))}
      </div>
    </article>
  );
}
