import { z } from 'zod/mini';

// The schema library of the contracts: zod's small build, whose functions leave out what a
// schema does not use. Unlike the full build it starts without issue messages; every contract
// issue reads in English, so the English messages are installed here, before any schema exists.
z.config(z.locales.en());

export { z };
