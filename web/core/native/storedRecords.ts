// Small settings records kept as JSON in the page's local storage, so they outlive the run.

import { pageStorage } from './webStorage';

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * The record stored under `key`, shallowly merged over `defaults`: stored fields win, missing
 * fields keep their defaults. Returns `defaults` itself when nothing usable is stored: storage
 * unavailable, key absent or empty, text not JSON, or JSON that is not an object (an array or a
 * string would otherwise spread its indexes into the record).
 */
export function readStoredRecord<T extends object>(key: string, defaults: T): T {
  const storage = pageStorage('local');
  if (!storage) return defaults;
  try {
    const text = storage.getItem(key);
    if (!text) return defaults;
    const stored: unknown = JSON.parse(text);
    return isRecord(stored) ? { ...defaults, ...stored } : defaults;
  } catch {
    return defaults;
  }
}

/** Stores the record as JSON under `key`; does nothing when local storage is unavailable or full. */
export function writeStoredRecord(key: string, record: object): void {
  const storage = pageStorage('local');
  if (!storage) return;
  try {
    storage.setItem(key, JSON.stringify(record));
  } catch {
    // Storage full or disabled: the record simply is not kept.
  }
}
