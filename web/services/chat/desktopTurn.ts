// The body of POST "/v1/turns": the demo desktop turn with fresh identifiers, the owner's text and
// the given provenance, checked against the turn contract before anything is sent.

import { Turn } from '@solvane/contracts';
import { demoDesktopTurn, demoTenantIds } from '@contracts-fixtures';
import type { SourceHealth } from '../settings/sourceHealth';

/** A desktop turn carrying `content`; raises the contract's validation error when it breaks it. */
export function buildDesktopTurn(content: string, sourceHealth: SourceHealth): Turn {
  const id = crypto.randomUUID();
  return Turn.parse({
    id,
    tenant_id: demoTenantIds.tenant,
    actor_id: demoTenantIds.person_supervisor,
    actor_kind: 'human',
    thread_id: demoDesktopTurn.thread_id,
    message_id: crypto.randomUUID(),
    scope: demoDesktopTurn.scope,
    channel: demoDesktopTurn.channel,
    content,
    source_health: sourceHealth,
    device: null,
    risk_class: demoDesktopTurn.risk_class,
    idempotency_key: `${demoTenantIds.tenant}:desktop:${id}`,
    created_at: new Date().toISOString(),
  });
}
