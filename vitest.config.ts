import { defineConfig, mergeConfig } from 'vitest/config';
import viteConfig from './vite.config';

// The unit tests resolve modules exactly as the build does (same aliases), so they extend its config.
export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      root: '.',
      include: ['web/**/*.test.{ts,tsx}'],
      exclude: ['web/e2e/**', 'node_modules/**'],
      environment: 'node',
      benchmark: { include: ['bench/**/*.bench.ts'] },
    },
  }),
);
