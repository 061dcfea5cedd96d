/** The radius choices a manager can give a registration point, in the order the select lists them. */
export const radiusOptions = ['80m', '320m', '1.5km', 'Custom'] as const;

/**
 * The radius the select starts on: the point's own radius when it is one of the choices, else the
 * first choice, so the select never claims a radius the point does not have.
 */
export function initialRadiusOption(pointRadius: string): string {
  return (radiusOptions as readonly string[]).includes(pointRadius) ? pointRadius : radiusOptions[0];
}
