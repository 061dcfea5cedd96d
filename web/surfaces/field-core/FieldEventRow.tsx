import type { SampleFieldEvent } from '@solvane/contracts';
import { FieldSignalChip } from './FieldSignalChip';

interface FieldEventRowProps {
  event: SampleFieldEvent;
}

/** One recent field event: who, what and where, its time and coordinates, and its state. */
export function FieldEventRow({ event }: FieldEventRowProps) {
  return (
    <article className="field-event-row">
      <div>
        <span className={`status-dot ${event.tone}`} aria-hidden="true" />
        <strong>{event.actor}</strong>
        <span>{`${event.event} · ${event.place}`}</span>
      </div>
      <FieldSignalChip caption="Hora" value={event.time} />
      <FieldSignalChip caption="Coordenadas" value={event.coords} />
      <span className={`state-pill ${event.tone}`}>{event.status}</span>
    </article>
  );
}
