import { bench, describe } from 'vitest';
import { buildFixtureInputs } from '../web/contracts/fixtures/inputs';
import { loadFixtures } from '../web/contracts/fixtures/load';

// What validating the demo fixtures costs when they load: every fixture parsed against its
// contract and frozen, as the console does once per start.
describe('fixture validation at load', () => {
  bench('validate every demo fixture', () => {
    loadFixtures(buildFixtureInputs());
  });
});
