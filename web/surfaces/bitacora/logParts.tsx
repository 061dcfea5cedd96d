import {
  fieldFamilyCardsByKey,
  type FieldEventFeedEntry,
  type RhCaseCard,
  type ScoreCard,
  type TimelineEntry,
} from '@solvane/contracts';
import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

// The building blocks of the Bitácora modes: ledger rows, meta boxes, scores, HR cases, timeline
// items and the steps of a flow.

export function LogMeta({ label, value }: { label: string; value: string }) {
  return (
    <span className="log-meta">
      <strong>{label}</strong>
      {value}
    </span>
  );
}

export function LogScore({ label, value, detail }: ScoreCard) {
  return (
    <article className="log-score">
      <span>{label}</span>
      <strong>{value}</strong>
      <small>{detail}</small>
    </article>
  );
}

/** One field check of the ledger, named by the long label of its family. */
export function LogCheckRecord({ entry }: { entry: FieldEventFeedEntry }) {
  return (
    <article className="log-check-record">
      <div className="log-record-time">
        <strong>{entry.time}</strong>
        <span>{fieldFamilyCardsByKey[entry.familyKey].label}</span>
      </div>
      <div className="log-record-main">
        <h3>{entry.actor}</h3>
        <p>{entry.event}</p>
        <small>{entry.place}</small>
      </div>
      <div className="log-record-meta">
        <LogMeta label="Regla" value={entry.rule} />
        <LogMeta label="Evidencia" value={entry.evidence} />
      </div>
      <span className={`state-pill ${entry.tone}`}>{entry.status}</span>
    </article>
  );
}

export function HrCaseCard({ hrCase }: { hrCase: RhCaseCard }) {
  return (
    <article className={`hr-case-card ${hrCase.tone}`}>
      <div>
        <span>{hrCase.type}</span>
        <strong>{hrCase.person}</strong>
      </div>
      <p>{hrCase.summary}</p>
      <LogMeta label="Evidencia" value={hrCase.evidence} />
      <LogMeta label="Solvane" value={hrCase.solvane} />
      <span className={`state-pill ${hrCase.tone}`}>{hrCase.state}</span>
    </article>
  );
}

export function HrCaseGrid({ cases }: { cases: readonly RhCaseCard[] }) {
  return (
    <div className="hr-case-grid">
      {cases.map((hrCase, index) => (
        <HrCaseCard key={`${index}-${hrCase.person}`} hrCase={hrCase} />
      ))}
    </div>
  );
}

export function RhTimelineItem({ time, title, detail, tone }: TimelineEntry) {
  return (
    <article className="rh-timeline-item">
      <span className={`status-dot ${tone}`} aria-hidden="true" />
      <strong>{time}</strong>
      <div>
        <h3>{title}</h3>
        <p>{detail}</p>
      </div>
    </article>
  );
}

export interface FlowStep {
  icon: LucideIcon;
  title: string;
  text: string;
}

export function LogFlowStep({ icon: Icon, title, text }: FlowStep) {
  return (
    <article className="log-flow-step">
      <span aria-hidden="true">
        <Icon size={16} strokeWidth={2.4} />
      </span>
      <strong>{title}</strong>
      <p>{text}</p>
    </article>
  );
}

/** A card head: overline and heading at the left, the card's own button at the right. */
export function LogCardHead({
  overline,
  title,
  action,
}: {
  overline: string;
  title: string;
  action?: ReactNode;
}) {
  return (
    <div className="log-card-head">
      <div>
        <span className="overline">{overline}</span>
        <h2>{title}</h2>
      </div>
      {action}
    </div>
  );
}
