/** The four tone names shared by dots, pills, chips and cards. */
export type StatusTone = 'green' | 'amber' | 'red' | 'cyan';

/** Dot tone of the n-th fixed side-status line: the first green, the second amber, the rest cyan. */
export function sideStatusTone(index: number): StatusTone {
  if (index === 0) return 'green';
  if (index === 1) return 'amber';
  return 'cyan';
}
