// The frame's demo figures: the number of demo alerts on the alert button and the fixed lines of the
// side status block. These values are replaced by the demo view content when it exists, so that the
// badge counts the real alert list and the lines come from the shared snapshot.

export const shellAlertCount = 5;

export const shellSideStatusLines: readonly string[] = [
  '5 check-ins de muestra',
  '2 decisiones simuladas',
  '3 metas fixture',
];
