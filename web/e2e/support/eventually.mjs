import assert from 'node:assert/strict';
import { setTimeout as delay } from 'node:timers/promises';
import { isDeepStrictEqual } from 'node:util';

/**
 * Poll `read` until it yields `expected`; on time-out fail with the last value seen.
 * The page updates asynchronously after an input, so assertions about it wait a little.
 */
export async function eventually(read, expected, { timeout = 3000, interval = 25, message } = {}) {
  const deadline = Date.now() + timeout;
  let actual = await read();
  while (!isDeepStrictEqual(actual, expected) && Date.now() < deadline) {
    await delay(interval);
    actual = await read();
  }
  assert.deepStrictEqual(actual, expected, message);
}
