import type { ReactNode } from 'react';
import { StatusRow } from '../ui/StatusRow';
import { sideStatusTone } from '../ui/statusTone';

interface SideStatusProps {
  pilotName: string;
  pilotRows: ReactNode;
  /** The rows of the shell's services (LLM, updates), placed between the pilot rows and the runtime row. */
  serviceRows?: ReactNode;
  paused: boolean;
  fixedLines: readonly string[];
}

/** The rail's status block; pilot and project rows, service rows, runtime row and the fixed lines. */
export function SideStatus({ pilotName, pilotRows, serviceRows, paused, fixedLines }: SideStatusProps) {
  return (
    <section className="side-status" aria-label="Estado operativo">
      <strong className="side-status-title">{`Piloto · ${pilotName}`}</strong>
      {pilotRows}
      {serviceRows}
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
