import { toneForLabel } from '@solvane/contracts';
import { CircleCheck } from 'lucide-react';

interface DecisionRowProps {
  action: string;
  owner: string;
  state: string;
  impact: string;
}

/** One recurring drift: what happens, its impact, who owns it and its state pill. */
export function DecisionRow({ action, owner, state, impact }: DecisionRowProps) {
  return (
    <div className="decision-row">
      <CircleCheck size={17} strokeWidth={2.4} aria-hidden="true" />
      <div>
        <strong>{action}</strong>
        <span>{impact}</span>
      </div>
      <small>{owner}</small>
      <span className={`state-pill ${toneForLabel(state)}`}>{state}</span>
    </div>
  );
}
