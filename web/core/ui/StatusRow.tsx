import type { StatusTone } from './statusTone';

interface StatusRowProps {
  tone: StatusTone;
  text: string;
  className?: string;
}

/** One line of the side status block: a coloured dot and its text. */
export function StatusRow({ tone, text, className }: StatusRowProps) {
  return (
    <div className={className ? `status-row ${className}` : 'status-row'}>
      <span className={`status-dot ${tone}`} aria-hidden="true" />
      <span>{text}</span>
    </div>
  );
}
