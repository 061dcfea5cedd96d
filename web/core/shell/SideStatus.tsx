import type { ReactNode } from 'react';
import { StatusRow } from '../ui/StatusRow';
import { sideStatusTone } from '../ui/statusTone';

interface SideStatusProps {
  pilotName: string;
  pilotRows: ReactNode;
  paused: boolean;
  fixedLines: readonly string[];
}

/** The rail's status block; the pilot, project, LLM and update rows join it as their services arrive. */
export function SideStatus({ pilotName, pilotRows, paused, fixedLines }: SideStatusProps) {
  return (
    <section className="side-status" aria-label="Estado operativo">
      <strong className="side-status-title">{`Piloto · ${pilotName}`}</strong>
      {pilotRows}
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
