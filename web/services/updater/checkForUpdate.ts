import { releaseRequestHeaders } from './releaseRequestHeaders';
import { latestReleaseTag, releaseTagPrefix } from './releaseService';
import { runningVersion, saveUpdateRuntime, type UpdateRuntime } from './updateRuntime';

const checkTimeoutMs = 20000;

function errorText(failure: unknown): string | null {
  if (failure instanceof Error && failure.message) return failure.message;
  return typeof failure === 'string' && failure ? failure : null;
}

/** Asks the host for a newer version of the running program. Rejects when the host cannot answer. */
async function askHost(currentVersion: string, now: string): Promise<UpdateRuntime> {
  const updater = await import('./updaterCommands');
  const headers = await releaseRequestHeaders('application/octet-stream');
  const update = await updater.check({ headers, timeout: checkTimeoutMs });
  if (update) {
    return {
      currentVersion,
      installState: 'available',
      lastCheckedAt: now,
      latestVersion: update.version,
      message: update.body || `Version ${update.version} lista para descargar e instalar.`,
    };
  }
  return {
    currentVersion,
    installState: 'unavailable',
    lastCheckedAt: now,
    latestVersion: null,
    message: 'El updater de escritorio no encontro una version mas nueva.',
  };
}

/** Asks the release service for its latest release; compares its version as text. */
async function askReleaseService(currentVersion: string, now: string): Promise<UpdateRuntime> {
  const tag = await latestReleaseTag();
  const version = tag?.startsWith(releaseTagPrefix) ? tag.slice(releaseTagPrefix.length) : tag;
  const available = Boolean(version) && version !== currentVersion;
  return {
    currentVersion,
    installState: available ? 'available' : 'unavailable',
    lastCheckedAt: now,
    latestVersion: version || null,
    message: available
      ? `Release ${tag ?? ''} disponible para instalar desde GitHub.`
      : 'No hay un release mas nuevo publicado.',
  };
}

/**
 * Checks for a newer version: the host's signed update service first, the release service when
 * the host cannot answer. Never rejects; the outcome is saved and returned.
 */
export async function checkForUpdate(currentVersion: string = runningVersion): Promise<UpdateRuntime> {
  const now = new Date().toISOString();
  try {
    return saveUpdateRuntime(await askHost(currentVersion, now));
  } catch {
    // No host, or its check failed: the release service says at least what is published.
  }
  try {
    return saveUpdateRuntime(await askReleaseService(currentVersion, now));
  } catch (failure) {
    const text = errorText(failure);
    return saveUpdateRuntime({
      currentVersion,
      installState: 'error',
      lastCheckedAt: now,
      latestVersion: null,
      message: text?.includes('github_release_status_404')
        ? 'Repo privado: agrega token GitHub en Ajustes para buscar updates.'
        : (text ?? 'update_check_failed'),
    });
  }
}
