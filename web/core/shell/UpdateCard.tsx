import { CloudDownload } from 'lucide-react';
import { useState } from 'react';
import { flushSync } from 'react-dom';
import {
  checkForUpdate,
  installUpdate,
  type DownloadEvent,
  type UpdateRuntime,
} from '../../services/updater';

interface DownloadProgress {
  received: number;
  total: number | null;
}

/** Folds one progress message of the host's download into the running totals. */
export function nextDownloadProgress(
  progress: DownloadProgress | null,
  event: DownloadEvent,
): DownloadProgress | null {
  switch (event.event) {
    case 'Started':
      return { received: 0, total: event.data.contentLength };
    case 'Progress':
      return {
        received: (progress?.received ?? 0) + event.data.chunkLength,
        total: progress?.total ?? null,
      };
    case 'Finished':
      return progress ?? { received: 0, total: null };
    default:
      return progress;
  }
}

function progressText({ received, total }: DownloadProgress): string {
  return total === null ? `${received} bytes recibidos` : `${received} de ${total} bytes recibidos`;
}

interface UpdateCardProps {
  status: UpdateRuntime;
  onStatusChange: (status: UpdateRuntime) => void;
}

/** The side rail's update card: check for a newer version and install a signed one. */
export function UpdateCard({ status, onStatusChange }: UpdateCardProps) {
  const [progress, setProgress] = useState<DownloadProgress | null>(null);

  const search = async () => {
    onStatusChange({ ...status, installState: 'checking', message: 'Buscando release publicado...' });
    onStatusChange(await checkForUpdate(status.currentVersion));
  };

  const install = async () => {
    const pressed = status;
    setProgress(null);
    onStatusChange({ ...pressed, installState: 'installing', message: 'Iniciando instalacion...' });
    // Each message is drawn at once: the host closes the window soon after the last one.
    const result = await installUpdate(pressed, (event) =>
      flushSync(() => setProgress((previous) => nextDownloadProgress(previous, event))),
    );
    onStatusChange(result);
  };

  return (
    <section className="update-side-card" aria-label="Actualizacion">
      <div>
        <CloudDownload size={16} aria-hidden="true" />
        <span>Actualizacion</span>
      </div>
      <small className="update-state">
        {status.latestVersion ? `v${status.latestVersion}` : status.installState}
      </small>
      <p>{status.message}</p>
      {status.installState === 'installing' && progress ? (
        <div className="update-progress">
          <progress
            aria-label="Descarga del update"
            max={progress.total ?? undefined}
            value={progress.total === null ? undefined : progress.received}
          />
          <small>{progressText(progress)}</small>
        </div>
      ) : null}
      <div className="update-actions">
        <button type="button" className="secondary-button" onClick={() => void search()}>
          Buscar
        </button>
        <button
          type="button"
          className="primary-button"
          disabled={status.installState !== 'available'}
          onClick={() => void install()}
        >
          Instalar
        </button>
      </div>
    </section>
  );
}
