// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { applyDeferredStylesheet, deferredStylesheetAttribute } from './deferredStylesheet';

function deferredLink({ loaded }: { loaded: boolean }): HTMLLinkElement {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.media = 'print';
  link.setAttribute(deferredStylesheetAttribute, '');
  // The test page loads no stylesheet; a loaded one is a link whose sheet exists.
  if (loaded) Object.defineProperty(link, 'sheet', { value: {} });
  document.body.append(link);
  return link;
}

/** Whether `promise` has settled once pending tasks have run. */
async function settled(promise: Promise<void>): Promise<boolean> {
  let done = false;
  void promise.then(() => (done = true));
  await new Promise((next) => setTimeout(next, 0));
  return done;
}

afterEach(() => document.body.replaceChildren());

describe('applying the deferred stylesheet', () => {
  it('settles at once on a page without one', async () => {
    expect(await settled(applyDeferredStylesheet())).toBe(true);
  });

  it('turns a loaded sheet on for the screen at once', async () => {
    const link = deferredLink({ loaded: true });
    expect(await settled(applyDeferredStylesheet())).toBe(true);
    expect(link.media).toBe('all');
    expect(link.hasAttribute(deferredStylesheetAttribute)).toBe(false);
  });

  it.each(['load', 'error'])('waits for a sheet still loading until its %s event', async (event) => {
    const link = deferredLink({ loaded: false });
    const applied = applyDeferredStylesheet();
    expect(link.media).toBe('all');
    expect(await settled(applied)).toBe(false);
    link.dispatchEvent(new Event(event));
    expect(await settled(applied)).toBe(true);
  });
});
