// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it } from 'vitest';
import {
  settleSurfaceStatus,
  surfaceStatuses,
  type SurfaceStatus,
} from '../../services/backend/surfaceStatus';
import { makeSourceHealth } from '../../services/settings/sourceHealth';
import { SourceHealthStrip } from './SourceHealthStrip';

globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const mounted: HTMLElement[] = [];

function render(status: SurfaceStatus) {
  const host = document.createElement('div');
  document.body.appendChild(host);
  mounted.push(host);
  act(() => createRoot(host).render(<SourceHealthStrip status={status} />));
  const strip = host.querySelector('aside.source-health-strip')!;
  return {
    name: strip.getAttribute('aria-label'),
    pill: strip.querySelector('.state-pill')!.className,
    primary: [...strip.firstElementChild!.children].map((child) => child.textContent),
    metrics: [...strip.querySelectorAll('.source-health-metrics li')].map((item) =>
      [...item.children].map((child) => child.textContent),
    ),
  };
}

afterEach(() => {
  mounted.splice(0).forEach((host) => host.remove());
});

describe('SourceHealthStrip', () => {
  it('shows a fixture surface as FIXTURE · NO LIVE with its four metrics', () => {
    expect(render(surfaceStatuses.field)).toEqual({
      name: 'Field Core · fuente source health',
      pill: 'state-pill amber',
      primary: ['FIXTURE · NO LIVE', 'Field Core · fuente', 'Mobile-9 fixture; eventos pendientes.'],
      metrics: [
        ['source', 'MANUAL'],
        ['state', 'ready'],
        ['backend', 'endpoint mapped'],
        ['trust', 'medium'],
      ],
    });
  });

  it('reads LIVE · LIVE in green only for a live mode vouched by live health', () => {
    const live = settleSurfaceStatus({
      ...surfaceStatuses.activation,
      mode: 'live',
      sourceHealth: makeSourceHealth('live'),
    });
    const view = render(live);
    expect(view.pill).toBe('state-pill green');
    expect(view.primary[0]).toBe('LIVE · LIVE');
    expect(view.metrics[3]).toEqual(['trust', 'high']);
  });
});
