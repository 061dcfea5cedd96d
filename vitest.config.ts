import { fileURLToPath, URL } from 'node:url';
import { defineConfig } from 'vitest/config';

const fromRoot = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  resolve: {
    alias: {
      '@solvane/contracts': fromRoot('./web/contracts/index.ts'),
      '@contracts-fixtures': fromRoot('./web/contracts/fixtures/index.ts'),
    },
  },
  test: {
    include: ['web/**/*.test.{ts,tsx}'],
    exclude: ['web/e2e/**', 'node_modules/**'],
    environment: 'node',
    benchmark: { include: ['bench/**/*.bench.ts'] },
  },
});
