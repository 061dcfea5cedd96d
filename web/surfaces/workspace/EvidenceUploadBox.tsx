/**
 * Evidence photo placeholders drawn as striped blocks by the stylesheet; nothing is chosen or uploaded,
 * and the upload button is inert.
 */
export function EvidenceUploadBox({ photoIndexes }: { photoIndexes: readonly number[] }) {
  return (
    <div className="source-info-box source-evidence-box evidence-upload-box">
      <strong>Evidencias adjuntas</strong>
      <div className="evidence-photo-row">
        {photoIndexes.map((index) => (
          <span key={index} className={`evidence-photo faux-${index + 1}`}>
            <em>x</em>
          </span>
        ))}
      </div>
      <button type="button" className="secondary-button">
        Subir foto / archivo
      </button>
    </div>
  );
}
