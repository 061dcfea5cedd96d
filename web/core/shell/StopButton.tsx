interface StopButtonProps {
  paused: boolean;
  onToggle: () => void;
}

/** The owner's runtime switch: "PARAR" while running, "REANUDAR" while paused. */
export function StopButton({ paused, onToggle }: StopButtonProps) {
  return (
    <button
      type="button"
      className={paused ? 'stop-button is-paused' : 'stop-button'}
      aria-pressed={paused}
      onClick={onToggle}
    >
      {paused ? 'REANUDAR' : 'PARAR'}
    </button>
  );
}
