import { z } from './zodMini';

// How every contract record is declared and validated:
// - fields appear in the output in the order of the shape;
// - `optional(schema)` accepts absent or null and turns absent into null;
// - `z._default(schema, value)` fills only an absent field: an explicit null still fails the field;
// - `record` drops unlisted fields, `strictRecord` refuses them with one issue naming them all;
// - `withRules` adds record-level rules, each with its own path and message, evaluated only when
//   no field has a structural fault (see `isStructuralFault`).

/** A record that accepts unlisted fields and drops them from the validated result. */
export function record<Shape extends z.core.$ZodLooseShape>(shape: Shape) {
  return z.object(shape);
}

/** A record that refuses unlisted fields: one `unrecognized_keys` issue that names every one of them. */
export function strictRecord<Shape extends z.core.$ZodLooseShape>(shape: Shape) {
  return z.strictObject(shape);
}

/** An optional field: absent or null, absent becoming null. */
export function optional<T extends z.ZodMiniType>(schema: T) {
  return z._default(z.nullable(schema), null);
}

// Issue codes that mean a value does not have the shape the record needs: a wrong JSON type, a
// missing required field (reported as invalid_type), a value outside an enumeration or literal, or
// a union none of whose members fit. Format, length and range faults (invalid_format, too_small,
// too_big, not_multiple_of), custom checks and unlisted fields on a strict record are not.
const STRUCTURAL_CODES: ReadonlySet<string> = new Set([
  'invalid_type',
  'invalid_value',
  'invalid_union',
  'invalid_key',
  'invalid_element',
]);

export function isStructuralFault(issue: { readonly code?: string | undefined }): boolean {
  return issue.code !== undefined && STRUCTURAL_CODES.has(issue.code);
}

/** True when a record's rules may run over the issues found so far. */
export function rulesMayRun(issues: readonly { readonly code?: string | undefined }[]): boolean {
  return !issues.some(isStructuralFault);
}

/** An issue added by a record rule. Its path starts at the record's root. */
// A type alias rather than an interface, so that it fits zod's issue lists (which carry an index signature).
export type RuleIssue = {
  code: 'custom';
  path: (string | number)[];
  message: string;
  input: unknown;
  continue: true;
};

/** Where rules put their issues; a zod refinement context's `issues` list fits. */
export interface RuleIssueSink {
  push(issue: RuleIssue): unknown;
}

/** A rule with one fixed path and message, failing when `violatedBy` holds for the record. */
export interface FixedRule<T> {
  readonly path: string;
  readonly message: string;
  readonly violatedBy: (record: T) => boolean;
}

/** A rule that inspects the record and adds any number of issues itself. */
export type CollectingRule<T> = (record: T, issues: RuleIssueSink) => void;

export type RecordRule<T> = FixedRule<T> | CollectingRule<T>;

/** Turns a dotted path ("config.0.jwt") into path segments, list indexes becoming numbers. */
export function pathSegments(path: string): (string | number)[] {
  if (path === '') return [];
  return path.split('.').map((part) => (/^\d+$/.test(part) ? Number(part) : part));
}

/**
 * Adds record-level rules to a schema. All rules are evaluated, each independently, and every
 * failed one adds its own issue. They run only when no field has a structural fault, so they can
 * rely on every field having its declared JSON type; format, length and range faults do not stop
 * them, and both kinds of issue are reported together.
 */
export function withRules<S extends z.ZodMiniType>(schema: S, rules: readonly RecordRule<z.output<S>>[]): S {
  return schema.check(
    z.superRefine(
      (value, ctx) => {
        for (const rule of rules) {
          if (typeof rule === 'function') {
            rule(value, ctx.issues);
          } else if (rule.violatedBy(value)) {
            ctx.issues.push({
              code: 'custom',
              path: pathSegments(rule.path),
              message: rule.message,
              input: value,
              continue: true,
            });
          }
        }
      },
      { when: (payload) => rulesMayRun(payload.issues) },
    ),
  );
}

/** The validation error that `parse` raises: one error carrying every issue. */
export const ValidationError = z.core.$ZodError;
export type ValidationError = z.core.$ZodError;

/** A validation error's issues with their paths written with dots, as the contracts name them. */
export function describeIssues(error: ValidationError): { path: string; message: string }[] {
  return error.issues.map((issue) => ({ path: issue.path.map(String).join('.'), message: issue.message }));
}
