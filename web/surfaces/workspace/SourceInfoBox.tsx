import type { WorkCardInfoBox } from '@solvane/contracts';

export type InfoBoxPriority = 'primary' | 'compact' | 'note' | 'ai';

interface SourceInfoBoxProps {
  box: WorkCardInfoBox;
  priority: InfoBoxPriority;
}

/** One titled fact of a work card; its priority and width marks decide its look and span. */
export function SourceInfoBox({ box, priority }: SourceInfoBoxProps) {
  const classes = ['source-info-box', priority];
  if (box.wide) classes.push('wide');
  if (box.full) classes.push('full');
  return (
    <div className={classes.join(' ')}>
      <strong>{box.title}</strong>
      <p>{box.copy}</p>
    </div>
  );
}
