// Test helpers that make the page's Web Storage fail the way a disabled or full store does.

import { vi } from 'vitest';

/** Reading `window.sessionStorage` / `window.localStorage` throws, as with storage disabled. */
export function denyStorageAccess(area: 'sessionStorage' | 'localStorage'): void {
  vi.spyOn(window, area, 'get').mockImplementation(() => {
    throw new DOMException('The operation is insecure.', 'SecurityError');
  });
}

/** Every read and write of any storage area throws. */
export function breakStorageMethods(): void {
  for (const method of ['getItem', 'setItem', 'removeItem'] as const) {
    vi.spyOn(Storage.prototype, method).mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
  }
}
