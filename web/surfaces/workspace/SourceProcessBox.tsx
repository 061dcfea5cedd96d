/** The work card's steps, each led by its number. */
export function SourceProcessBox({ steps }: { steps: readonly string[] }) {
  return (
    <div className="source-info-box source-process-box">
      <strong>Paso a paso</strong>
      {steps.map((step, index) => (
        <p key={step} className="source-step">
          <span>{index + 1}</span>
          {step}
        </p>
      ))}
    </div>
  );
}
