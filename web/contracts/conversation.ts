import { z } from './zodMini';
import { ActorKind, AgentName, RiskClass, ThreadKind, TurnChannel } from './enums';
import {
  AgentParticipantId,
  InteractionProfileId,
  MessageId,
  TenantId,
  ThreadId,
  TurnId,
} from './identifiers';
import { NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record, withRules } from './record';
import { DeviceContext, Scope, SourceHealth } from './shared';

// Threads, the agent seats that take part in them, the messages written in them, the tenant's
// interaction profile and the turn: one submission of a human or agent into a thread.

/** An agent seat of the tenant, with the highest risk class allowed to it. */
export const AgentParticipant = record({
  id: AgentParticipantId,
  tenant_id: TenantId,
  agent: AgentName,
  display_role: NonEmptyText,
  enabled: z._default(z.boolean(), true),
  risk_ceiling: RiskClass,
  created_at: Timestamp,
});
export type AgentParticipant = z.infer<typeof AgentParticipant>;

/** A conversation thread of one kind and scope, with the agent seats that take part. */
export const Thread = record({
  id: ThreadId,
  tenant_id: TenantId,
  kind: ThreadKind,
  title: optional(Text),
  scope: Scope,
  participant_ids: z._default(z.array(AgentParticipantId), []),
  created_by_actor_id: Uuid,
  created_at: Timestamp,
});
export type Thread = z.infer<typeof Thread>;

/** One message in a thread, written by a human or by an agent; the body may be empty. */
export const Message = record({
  id: MessageId,
  tenant_id: TenantId,
  thread_id: ThreadId,
  author_actor_id: Uuid,
  author_kind: ActorKind,
  author_agent: optional(AgentName),
  body: Text,
  source_health: optional(SourceHealth),
  created_at: Timestamp,
});
export type Message = z.infer<typeof Message>;

/** Which thread kinds the tenant has open; an empty object opens all three. */
export const InteractionSurfaces = record({
  welcome: z._default(z.boolean(), true),
  principal: z._default(z.boolean(), true),
  individual: z._default(z.boolean(), true),
});
export type InteractionSurfaces = z.infer<typeof InteractionSurfaces>;

/** The tenant's conversation settings. */
export const InteractionProfile = record({
  id: InteractionProfileId,
  tenant_id: TenantId,
  surfaces: InteractionSurfaces,
  ai_stack_enabled: z._default(z.boolean(), true),
  default_channel: z._default(z.enum(['desktop', 'mobile']), 'desktop'),
  participant_ids: z._default(z.array(AgentParticipantId), []),
  created_at: Timestamp,
});
export type InteractionProfile = z.infer<typeof InteractionProfile>;

export const MOBILE_TURN_NEEDS_DEVICE =
  'A mobile turn must carry device metadata (channel=mobile requires device).';

/**
 * One submission into a thread. A mobile turn must carry its device metadata; desktop and MCP
 * turns may carry a device or not.
 */
export const Turn = withRules(
  record({
    id: TurnId,
    tenant_id: TenantId,
    actor_id: Uuid,
    actor_kind: ActorKind,
    thread_id: ThreadId,
    message_id: MessageId,
    scope: Scope,
    channel: TurnChannel,
    content: Text,
    source_health: SourceHealth,
    device: optional(DeviceContext),
    risk_class: RiskClass,
    idempotency_key: optional(Text),
    created_at: Timestamp,
  }),
  [
    {
      path: 'device',
      message: MOBILE_TURN_NEEDS_DEVICE,
      violatedBy: (turn) => turn.channel === 'mobile' && turn.device === null,
    },
  ],
);
export type Turn = z.infer<typeof Turn>;
