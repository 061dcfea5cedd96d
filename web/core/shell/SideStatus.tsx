import type { ReactNode } from 'react';
import { StatusRow } from '../ui/StatusRow';
import { sideStatusTone } from '../ui/statusTone';
import type { UpdateRuntime } from '../../services/updater';
import { UpdateCard } from './UpdateCard';

interface SideStatusProps {
  pilotName: string;
  pilotRows: ReactNode;
  paused: boolean;
  fixedLines: readonly string[];
  updateStatus: UpdateRuntime;
  onUpdateStatusChange: (status: UpdateRuntime) => void;
}

/** The rail's status block; the pilot, project, LLM and update rows join it as their services arrive. */
export function SideStatus({
  pilotName,
  pilotRows,
  paused,
  fixedLines,
  updateStatus,
  onUpdateStatusChange,
}: SideStatusProps) {
  return (
    <section className="side-status" aria-label="Estado operativo">
      <strong className="side-status-title">{`Piloto · ${pilotName}`}</strong>
      {pilotRows}
      <UpdateCard status={updateStatus} onStatusChange={onUpdateStatusChange} />
      {paused ? (
        <StatusRow tone="red" text="Runtime pausado por owner" />
      ) : (
        <StatusRow tone="green" text="Runtime operativo" />
      )}
      {fixedLines.map((line, index) => (
        <StatusRow key={line} tone={sideStatusTone(index)} text={line} />
      ))}
    </section>
  );
}
