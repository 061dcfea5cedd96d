import type { z } from 'zod/mini';

// Helpers for the contract tests: a record's issues as dotted paths, codes and messages.

export interface FoundIssue {
  path: string;
  code: string;
  message: string;
}

/** Every issue that validating `value` against `schema` raises; empty when it validates. */
export function issuesOf(schema: z.ZodMiniType, value: unknown): FoundIssue[] {
  const result = schema.safeParse(value);
  if (result.success) return [];
  return result.error.issues.map((issue) => ({
    path: issue.path.map(String).join('.'),
    code: issue.code,
    message: issue.message,
  }));
}

/** The dotted paths of the issues raised, in order. */
export function issuePaths(schema: z.ZodMiniType, value: unknown): string[] {
  return issuesOf(schema, value).map((issue) => issue.path);
}

/** A copy of `base` without the named field. */
export function without<T extends object>(base: T, field: keyof T): Partial<T> {
  const copy: Partial<T> = { ...base };
  delete copy[field];
  return copy;
}

export const SAMPLE_IDS = {
  tenant: '7b0c6e7e-2f44-4d7f-9d4c-3b7b5f9c2a10',
  person: '0f6a2c1d-5e3b-4a8c-9f7e-1d2c3b4a5e6f',
  other: 'a1b2c3d4-e5f6-4789-8abc-def012345678',
  fourth: '11111111-2222-4333-8444-555555555555',
  fifth: '99999999-8888-4777-a666-555555555555',
} as const;

export const SAMPLE_TIME = '2026-06-08T08:00:00.000Z';

export const SAMPLE_HEALTH = { state: 'snapshot', as_of: SAMPLE_TIME } as const;
