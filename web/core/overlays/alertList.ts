// The alert overlay's derived values: which alerts a filter shows and the three summary counts.

/** What the overlay needs of an alert; the title identifies it. */
export interface OverlayAlert {
  readonly category: string;
  readonly priority: string;
  readonly title: string;
  readonly context: string;
  readonly meta: string;
}

/** The filter that shows every alert. */
export const allAlertsFilter = 'Todas';

/**
 * The alerts a filter shows, in list order. A category badge such as "Field Core 1" shows the alerts
 * whose category, lower-cased, begins it; the badge's number is fixed text and plays no part.
 */
export function visibleAlerts<A extends OverlayAlert>(alerts: readonly A[], filter: string): readonly A[] {
  if (filter === allAlertsFilter) return alerts;
  const badge = filter.toLowerCase();
  return alerts.filter((alert) => badge.startsWith(alert.category.toLowerCase()));
}

export interface AlertCounts {
  readonly total: number;
  readonly urgent: number;
  readonly unread: number;
}

/** Counts over the whole list, whatever the filter. */
export function alertCounts(alerts: readonly OverlayAlert[], read: ReadonlySet<string>): AlertCounts {
  return {
    total: alerts.length,
    urgent: alerts.filter((alert) => alert.priority === 'URGENTE').length,
    unread: alerts.filter((alert) => !read.has(alert.title)).length,
  };
}
