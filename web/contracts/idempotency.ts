import { IdempotencyKey } from './primitives';

export interface IdempotencyKeyParts {
  tenant_id: string;
  kind: string;
  naturalKey: string;
}

/**
 * Joins tenant id, kind and natural key with colons, each part unchanged (no escaping, no case
 * change), and validates the result as an `IdempotencyKey`: raises the validation error when it has
 * fewer than 8 or more than 200 characters.
 */
export function buildIdempotencyKey({ tenant_id, kind, naturalKey }: IdempotencyKeyParts): IdempotencyKey {
  return IdempotencyKey.parse(`${tenant_id}:${kind}:${naturalKey}`);
}
