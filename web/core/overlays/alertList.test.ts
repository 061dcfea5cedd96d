import { alertCategoryBadges, demoAlerts } from '@solvane/contracts';
import { describe, expect, it } from 'vitest';
import { alertCounts, allAlertsFilter, visibleAlerts, type OverlayAlert } from './alertList';

const alert = (category: string, title: string, priority = 'NORMAL'): OverlayAlert => ({
  category,
  priority,
  title,
  context: '',
  meta: '',
});

describe('visibleAlerts', () => {
  it('"Todas" shows every alert in list order', () => {
    expect(visibleAlerts(demoAlerts, allAlertsFilter)).toEqual(demoAlerts);
  });

  it.each(alertCategoryBadges.map((badge) => [badge]))('the badge %s shows its one demo alert', (badge) => {
    const shown = visibleAlerts(demoAlerts, badge);
    expect(shown).toHaveLength(1);
    expect(badge.startsWith(shown[0]!.category)).toBe(true);
  });

  const prefixed = [
    alert('Field', 'a'),
    alert('Field Core', 'b'),
    alert('field core', 'c'),
    alert('Core', 'd'),
  ];
  it.each([
    ['a category that begins another badge matches it too', 'Field Core 1', ['a', 'b', 'c']],
    ['case does not count', 'FIELD 2', ['a']],
    ['the whole badge must start with the category', 'Core Field 9', ['d']],
    ['an unknown badge shows nothing', 'Contratos 1', []],
  ])('%s', (_case, filter, expected) => {
    expect(visibleAlerts(prefixed, filter).map((shown) => shown.title)).toEqual(expected);
  });
});

describe('alertCounts', () => {
  it.each([
    ['the demo alerts, none read', demoAlerts, [], { total: 5, urgent: 1, unread: 5 }],
    [
      'the demo alerts, all read',
      demoAlerts,
      demoAlerts.map((shown) => shown.title),
      { total: 5, urgent: 1, unread: 0 },
    ],
    ['no alerts', [], [], { total: 0, urgent: 0, unread: 0 }],
    [
      'two alerts sharing a title share one mark; only exact "URGENTE" is urgent',
      [alert('X', 'same', 'URGENTE'), alert('Y', 'same', 'urgente'), alert('Z', 'other')],
      ['same'],
      { total: 3, urgent: 1, unread: 1 },
    ],
  ])('%s', (_case, alerts, read, expected) => {
    expect(alertCounts(alerts, new Set(read))).toEqual(expected);
  });
});
