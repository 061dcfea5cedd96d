import type { RuleIssueSink } from './record';

/**
 * Field names that look like they hold a secret. Case-insensitive and unanchored, so it matches
 * anywhere inside a name ("my_api-KEY_2", "tokens", "secretary"). No global flag: `test` must not
 * carry state from one call to the next.
 */
export const SECRET_KEY_PATTERN = /(secret|api[_-]?key|token|password|jwt|access[_-]?key|service[_-]?role)/i;

export const SECRET_KEY_MESSAGE = 'activation_payload_must_not_contain_secret_keys';

/**
 * Walks a JSON value and adds one issue for every field name, at any depth, that matches
 * `SECRET_KEY_PATTERN`. List elements are walked in order under their index; an object's fields in
 * the object's own order, each one's value walked whether or not its name matched. Never stops early.
 */
export function rejectSecretKeys(
  value: unknown,
  issues: RuleIssueSink,
  path: readonly (string | number)[],
): void {
  if (typeof value !== 'object' || value === null) return;
  if (Array.isArray(value)) {
    value.forEach((element: unknown, index) => rejectSecretKeys(element, issues, [...path, index]));
    return;
  }
  for (const [name, fieldValue] of Object.entries(value)) {
    const fieldPath = [...path, name];
    if (SECRET_KEY_PATTERN.test(name)) {
      issues.push({
        code: 'custom',
        path: fieldPath,
        message: SECRET_KEY_MESSAGE,
        input: fieldValue,
        continue: true,
      });
    }
    rejectSecretKeys(fieldValue, issues, fieldPath);
  }
}
