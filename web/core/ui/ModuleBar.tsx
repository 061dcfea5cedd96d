import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

interface ModuleBarProps {
  label: string;
  context: string;
  icon: LucideIcon;
  chips?: readonly string[];
  actions?: ReactNode;
}

/** The title bar at the head of every surface: identity, family/state chips and the surface's buttons. */
export function ModuleBar({ label, context, icon: Icon, chips = [], actions }: ModuleBarProps) {
  return (
    <header className="module-bar">
      <div className="module-id">
        <span className="module-mark" aria-hidden="true">
          <Icon size={20} />
        </span>
        <div className="module-title">
          <small>{context}</small>
          <h1>{label}</h1>
        </div>
      </div>
      <div className="module-chip-row" role="list" aria-label={`${label} familias y estados`}>
        {chips.map((chip, index) => (
          <span key={`${index}-${chip}`} className="module-chip" role="listitem">
            {chip}
          </span>
        ))}
      </div>
      <div className="module-actions">{actions}</div>
    </header>
  );
}
