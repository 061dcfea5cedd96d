import { z } from './zodMini';
import { OutboxKind, OutboxPriority, OutboxReceiptStatus, OutboxState } from './enums';
import { OutboxReceiptId, TenantId } from './identifiers';
import { IdempotencyKey, Integer, JsonValue, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record } from './record';

/**
 * An entry of a device's local outbox: one submission waiting for, or acknowledged by, the platform.
 * `payload` is the submission itself, any JSON value; when absent it stays absent.
 */
export const OutboxEntry = record({
  local_outbox_id: NonEmptyText,
  idempotency_key: IdempotencyKey,
  tenant_id: TenantId,
  kind: OutboxKind,
  priority: z._default(OutboxPriority, 'normal'),
  state: OutboxState,
  payload: z.optional(JsonValue),
  created_at: Timestamp,
  attempts: z._default(Integer.check(z.gte(0)), 0),
  last_error: optional(Text),
});
export type OutboxEntry = z.infer<typeof OutboxEntry>;

/** The platform's receipt for one idempotent submission; it shares the entry's idempotency key. */
export const OutboxReceipt = record({
  id: OutboxReceiptId,
  tenant_id: TenantId,
  idempotency_key: IdempotencyKey,
  kind: OutboxKind,
  result_ref: optional(Uuid),
  status: OutboxReceiptStatus,
  received_at: Timestamp,
});
export type OutboxReceipt = z.infer<typeof OutboxReceipt>;
