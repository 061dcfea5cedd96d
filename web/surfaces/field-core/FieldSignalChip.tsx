interface FieldSignalChipProps {
  caption: string;
  value: string;
}

/** A small upper-case caption over a value. */
export function FieldSignalChip({ caption, value }: FieldSignalChipProps) {
  return (
    <div className="field-signal-chip">
      <span>{caption}</span>
      <strong>{value}</strong>
    </div>
  );
}
