import { z } from './zodMini';
import {
  AgentName,
  ApprovalStatus,
  CascadeLevel,
  Confidence,
  DerivedActionStatus,
  LlmTier,
  RiskClass,
  SourceHealthState,
} from './enums';
import {
  DerivedActionId,
  DispatchRunReportId,
  DispatchTraceId,
  LlmSlotId,
  SecretSlotRef,
  TenantId,
  TurnId,
} from './identifiers';
import { Integer, NonEmptyText, Text, Timestamp, Uuid } from './primitives';
import { optional, record, strictRecord } from './record';
import { SourceHealth } from './shared';

// What happens behind a turn: the router's reading, the trace of the dispatch, the actions derived
// from it and the accounting of one run, with the tenant's AI settings and LLM slots that configure
// the machinery and the status records that report its caps and kill switches.

/** The router's reading of a turn; every field is optional. */
export const RouterDecision = record({
  intent: optional(Text),
  area: optional(Text),
  actor_role: optional(Text),
  activity: optional(Text),
  evidence: optional(Text),
  risk: optional(RiskClass),
  source: optional(Text),
  tool: optional(Text),
  fallback_human: z._default(z.boolean(), false),
});
export type RouterDecision = z.infer<typeof RouterDecision>;

/** How one turn was dispatched; `fallback_debt` marks an answer produced on a fallback path. */
export const DispatchTrace = record({
  id: DispatchTraceId,
  tenant_id: TenantId,
  turn_id: TurnId,
  router: RouterDecision,
  participants_invoked: z._default(z.array(AgentName), []),
  cascade_level: CascadeLevel,
  confidence: Confidence,
  source_health: SourceHealth,
  fallback_debt: z._default(z.boolean(), false),
  audit_ref: NonEmptyText,
  created_at: Timestamp,
});
export type DispatchTrace = z.infer<typeof DispatchTrace>;

/** An action derived from a turn, with the approval that governs it once gated. */
export const DerivedAction = record({
  id: DerivedActionId,
  tenant_id: TenantId,
  turn_id: TurnId,
  trace_id: optional(DispatchTraceId),
  action: NonEmptyText,
  risk_class: RiskClass,
  status: z._default(DerivedActionStatus, 'proposed'),
  approval_request_id: optional(Uuid),
  approval_status: optional(ApprovalStatus),
  audit_ref: NonEmptyText,
  created_at: Timestamp,
});
export type DerivedAction = z.infer<typeof DerivedAction>;

const unitBudget = () => Integer.check(z.gt(0));

/** The tenant's two kill switches; an empty object means both off. */
export const TenantKillSwitches = record({
  dispatch: z._default(z.boolean(), false),
  derived_actions: z._default(z.boolean(), false),
});
export type TenantKillSwitches = z.infer<typeof TenantKillSwitches>;

/** The highest cascade level and the unit budgets, as the AI settings carry them (not strict). */
export const TenantCostCaps = record({
  max_cascade: CascadeLevel,
  max_turn_units: unitBudget(),
  max_day_units: unitBudget(),
});
export type TenantCostCaps = z.infer<typeof TenantCostCaps>;

/** The tenant's AI configuration; `enabled_cell_ids` null means no list of enabled cells is set. */
export const TenantAiSettings = strictRecord({
  tenant_id: TenantId,
  ai_stack_enabled: z._default(z.boolean(), false),
  kill_switches: TenantKillSwitches,
  cost_caps: TenantCostCaps,
  source_permissions: z._default(z.array(Text), []),
  enabled_cell_ids: optional(z.array(NonEmptyText)),
  created_at: Timestamp,
  updated_at: optional(Timestamp),
});
export type TenantAiSettings = z.infer<typeof TenantAiSettings>;

/** A tenant's LLM provider slot; the key lives in the referenced secret slot, never here. */
export const LlmSlot = strictRecord({
  id: LlmSlotId,
  tenant_id: TenantId,
  provider: NonEmptyText,
  tier: LlmTier,
  alias: NonEmptyText,
  secret_slot_ref: SecretSlotRef,
  enabled: z._default(z.boolean(), true),
  created_at: Timestamp,
});
export type LlmSlot = z.infer<typeof LlmSlot>;

/** The highest cascade level and the unit budgets per turn and per day. */
export const CostCaps = strictRecord({
  max_cascade: CascadeLevel,
  max_turn_units: unitBudget(),
  max_day_units: unitBudget(),
});
export type CostCaps = z.infer<typeof CostCaps>;

/** The caps and today's consumption; the caps are declared and reported, not enforced. */
export const CostCapStatus = strictRecord({
  caps: CostCaps,
  consumed_today_units: Integer.check(z.gte(0)),
  enforcement_state: z.literal('declared_not_enforced'),
});
export type CostCapStatus = z.infer<typeof CostCapStatus>;

/** The process-wide dispatch kill switch and the tenant's two switches, all stated explicitly. */
export const KillSwitchStatus = strictRecord({
  process_dispatch_kill: z.boolean(),
  tenant_kill_switches: strictRecord({
    dispatch: z.boolean(),
    derived_actions: z.boolean(),
  }),
});
export type KillSwitchStatus = z.infer<typeof KillSwitchStatus>;

/** What the input sanitiser did to a turn. */
export const DispatchSanitizer = record({
  truncated: z.boolean(),
  injection_suspected: z.boolean(),
  signals: z._default(z.array(Text), []),
});
export type DispatchSanitizer = z.infer<typeof DispatchSanitizer>;

/** A coordinate that resolved to a cell. */
export const ResolvedCoordinate = record({
  coordinate: Text,
  cell_id: Text,
});
export type ResolvedCoordinate = z.infer<typeof ResolvedCoordinate>;

/** One cell run: its layer, coordinate, cell, latency and model alias. */
export const CellRun = record({
  layer: Text,
  coordinate: Text,
  cell_id: Text,
  latency_ms: z.number().check(z.gte(0)),
  model_alias: Text,
});
export type CellRun = z.infer<typeof CellRun>;

/** A cell whose attempts degraded, and what failed. */
export const DegradedAttempt = record({
  cell_id: Text,
  failed: z.array(Text),
});
export type DegradedAttempt = z.infer<typeof DegradedAttempt>;

/** The accounting of one dispatch: activations, cells, LLM calls, sanitiser signals, degradations. */
export const DispatchRunReport = strictRecord({
  id: DispatchRunReportId,
  tenant_id: TenantId,
  turn_id: optional(TurnId),
  dispatch_trace_id: optional(DispatchTraceId),
  requested_activations: Integer.check(z.gte(0)),
  resolved: z._default(z.array(ResolvedCoordinate), []),
  dropped_coordinates: z._default(z.array(Text), []),
  capped: z._default(Integer.check(z.gte(0)), 0),
  tool_runs: z._default(z.array(Text), []),
  cells_run: z._default(z.array(CellRun), []),
  total_llm_calls: Integer.check(z.gte(0)),
  total_latency_ms: z.number().check(z.gte(0)),
  estimated_context_tokens: Integer.check(z.gte(0)),
  sanitizer: DispatchSanitizer,
  degraded_attempts: z._default(z.array(DegradedAttempt), []),
  source_health_state: SourceHealthState,
  created_at: Timestamp,
});
export type DispatchRunReport = z.infer<typeof DispatchRunReport>;
