import { contractFixtures, demoOutboxEntry, demoPersons } from '../fixtures';
import type { OutboxEntry } from '../outbox';
import type { Person } from '../organisation';

// The fixture records the derived tables read. The tables are built from a source rather than from the
// fixtures module directly so the derivations can also be checked against altered records.

export type ContractFixtures = typeof contractFixtures;

export interface ViewContentSource {
  readonly fixtures: ContractFixtures;
  /** The demo field operator, named by `full_name` wherever the tables show them. */
  readonly operator: Person;
  readonly outboxEntry: OutboxEntry;
}

/** The demo tenant's day: the source of every derived table of the package. */
export const demoSource: ViewContentSource = {
  fixtures: contractFixtures,
  operator: demoPersons.operator,
  outboxEntry: demoOutboxEntry,
};
