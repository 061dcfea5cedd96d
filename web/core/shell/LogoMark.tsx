interface LogoMarkProps {
  /** Context class that sizes the mark: `brand-mark`, `welcome-mark` or `chat-mark`. */
  className: string;
}

/** The Solvane mark: a ring crossed by an axis carrying two nodes and the accent pivot. */
export function LogoMark({ className }: LogoMarkProps) {
  return (
    <svg className={className} role="img" aria-label="Solvane logo" viewBox="0 0 308 256">
      <circle className="mark-stroke" cx="154" cy="128" r="120" />
      <rect className="mark-axis" x="0" y="123.5" width="308" height="9" rx="4.5" />
      <circle className="mark-node" cx="92.4" cy="128" r="18" />
      <circle className="mark-node" cx="138.6" cy="128" r="18" />
      <circle className="mark-pivot" cx="215.6" cy="128" r="18" />
    </svg>
  );
}
