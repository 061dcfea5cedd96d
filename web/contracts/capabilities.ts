import { z } from './zodMini';
import { RiskClass } from './enums';

// The capability catalogue: every platform action, in catalogue order, with its risk class, the lane
// of the product it belongs to and whether the mobile client offers it. The summaries are for
// developers and are never displayed.

export const CapabilityLane = z.enum([
  'field',
  'workspace',
  'interaction',
  'bitacora',
  'evaluacion',
  'admin',
]);
export type CapabilityLane = z.infer<typeof CapabilityLane>;

export interface Capability {
  readonly name: string;
  readonly risk: RiskClass;
  readonly lane: CapabilityLane;
  readonly mobile: boolean;
  readonly summary: string;
}

type CatalogueRow = readonly [
  name: string,
  risk: RiskClass,
  lane: CapabilityLane,
  mobile: boolean,
  summary: string,
];

const rows: readonly CatalogueRow[] = [
  ['shift.start', 'R2', 'field', true, 'Open a shift (check-in).'],
  ['shift.end', 'R2', 'field', true, 'Close a shift (check-out).'],
  ['work_item.list_my_day', 'R0', 'field', true, 'Read the work assigned to the acting person for today.'],
  ['evidence.prepare_upload', 'R1', 'field', true, 'Reserve an upload target for evidence (dry run).'],
  ['evidence.submit', 'R2', 'field', true, 'Submit captured evidence with an idempotency key.'],
  ['voice.submit', 'R2', 'field', true, 'Submit a voice transcription that a human has confirmed.'],
  ['outbox.ack', 'R1', 'field', true, "Acknowledge the server's resolution of an outbox entry."],
  ['rex.review.list_for_actor', 'R0', 'field', true, 'Read the Rex reviews addressed to the acting person.'],
  ['approval.resolve', 'R3', 'field', true, 'Approve, reject or request changes on an approval request.'],
  [
    'work_item.reassign',
    'R2',
    'field',
    false,
    'Reassign a work item (a reassignment, not a route optimisation).',
  ],
  [
    'support.request',
    'R1',
    'field',
    false,
    'Request support, opening an approval request of class R1 or R2.',
  ],
  [
    'field.event.submit',
    'R2',
    'field',
    false,
    'Submit a canonical field event; the server validates geofence and time window and stores it as accepted or flagged.',
  ],
  [
    'field.event.apply_approved',
    'R2',
    'field',
    false,
    'Complete a manager-gated field event whose approval request a human approved: append the field event carrying the approval request id; idempotent per approval.',
  ],
  [
    'field.feed.list',
    'R0',
    'field',
    false,
    'Read the append-only field event feed by tenant, family and time range.',
  ],
  ['field.family.upsert', 'R2', 'field', false, "Create or update a tenant's field family configuration."],
  [
    'field.point.upsert',
    'R2',
    'field',
    false,
    'Create or update a registration point (geofence, windows, manager gate).',
  ],
  ['goal.create', 'R2', 'workspace', false, 'Create a goal or KPI with its derived activities.'],
  ['goal.update', 'R2', 'workspace', false, 'Update a goal or KPI.'],
  ['plan.generate', 'R1', 'workspace', false, 'Generate a suggested plan (an AI proposal, dry run).'],
  ['plan.approve', 'R2', 'workspace', false, 'Approve a suggested plan.'],
  ['work_item.create', 'R2', 'workspace', false, 'Create a work item.'],
  ['work_item.update', 'R2', 'workspace', false, 'Update a work item.'],
  ['evidence.extract', 'R1', 'workspace', false, 'Run extraction on submitted evidence (a proposal).'],
  ['evidence.check_sufficiency', 'R1', 'workspace', false, 'Run a sufficiency check (a proposal).'],
  ['rex.review', 'R1', 'workspace', false, 'Run a Rex review (a proposal or draft).'],
  ['merlin.project', 'R1', 'workspace', false, 'Produce Merlin projections (base, risk, opportunity).'],
  ['gestor.propose', 'R1', 'workspace', false, 'Gestor proposes a system action (dry run).'],
  ['connector.health', 'R0', 'workspace', false, 'Read source and connector health.'],
  [
    'turn.submit',
    'R1',
    'interaction',
    true,
    'Submit a turn into the conversational spine (welcome, principal or individual threads).',
  ],
  [
    'rh.case.open',
    'R3',
    'bitacora',
    false,
    'Open an RH case anchored to a dossier snapshot; resolvable evidence is mandatory.',
  ],
  [
    'rh.case.resolve',
    'R3',
    'bitacora',
    false,
    'Propose to resolve or dismiss an RH case; always ends pending approval and never resolves directly (no automatic sanction).',
  ],
  [
    'rh.case.apply_approved',
    'R3',
    'bitacora',
    false,
    'Apply the resolution of an RH case whose approval request a human approved; idempotent per approval.',
  ],
  [
    'bitacora.anomalies.list',
    'R0',
    'bitacora',
    false,
    'Read the feed of RH cases by status, severity and person.',
  ],
  [
    'bitacora.dossier.get',
    'R0',
    'bitacora',
    false,
    'Derive a fresh RH dossier on demand from the real sources, without storing it.',
  ],
  [
    'bitacora.report.draft',
    'R1',
    'bitacora',
    false,
    'Create an AI report draft with mandatory cited evidence (written by hand or generated through a port).',
  ],
  [
    'bitacora.report.detail',
    'R0',
    'bitacora',
    false,
    'Read a report with its ratifications and its sources, each resolved or declared unresolved.',
  ],
  [
    'bitacora.report.ratify',
    'R3',
    'bitacora',
    false,
    'Propose to ratify or reject an AI report; always ends pending approval (human signature).',
  ],
  [
    'bitacora.report.apply_ratification',
    'R3',
    'bitacora',
    false,
    'Apply the approved human ratification of an AI report; idempotent per approval.',
  ],
  [
    'evaluacion.snapshot.generate',
    'R1',
    'evaluacion',
    false,
    'Generate an evaluation snapshot derived from real events (for a person) or provided by a human (coaching, team).',
  ],
  [
    'evaluacion.snapshot.list',
    'R0',
    'evaluacion',
    false,
    'Read evaluation snapshots by person, team or dimension.',
  ],
  [
    'admin.console.read',
    'R0',
    'admin',
    false,
    "Read the tenant's administration snapshot (organisation, roles, memberships).",
  ],
  [
    'admin.health.read',
    'R0',
    'admin',
    false,
    'Read the tenant\'s health report (sources, outbox, LLM slots), where whatever is not measured is reported with the state "unknown".',
  ],
  [
    'admin.audit.read',
    'R0',
    'admin',
    false,
    "Query the tenant's audit trail by time range (an append-only ledger, read only).",
  ],
];

export const CAPABILITY_CATALOGUE: readonly Capability[] = Object.freeze(
  rows.map(([name, risk, lane, mobile, summary]) => Object.freeze({ name, risk, lane, mobile, summary })),
);

const byName: ReadonlyMap<string, Capability> = new Map(
  CAPABILITY_CATALOGUE.map((capability) => [capability.name, capability]),
);

/** The catalogue entry of an action, looked up by exact name; null when the catalogue has none. */
export function findCapability(name: string): Capability | null {
  return byName.get(name) ?? null;
}

/** The risk class of an action, looked up by exact name; null when the catalogue has no such action. */
export function capabilityRisk(name: string): RiskClass | null {
  return findCapability(name)?.risk ?? null;
}
