// The page's full stylesheet arrives marked so that the first paint does not wait for it: the
// document carries the rules its prerendered frame needs inline, and the link to everything else
// is built with `media="print"`, which no engine treats as render-blocking. The module script
// turns it on and waits for its rules before drawing anything the inline rules do not cover.

/** The attribute the build puts on the deferred link; the page looks the link up by it. */
export const deferredStylesheetAttribute = 'data-deferred-stylesheet';

/**
 * Applies the deferred stylesheet to the screen and resolves once its rules are in force, or at
 * once when the page has none (the development server). A stylesheet that fails to load settles
 * the wait too: the page then runs on the rules it has rather than never start.
 */
export function applyDeferredStylesheet(page: Document = document): Promise<void> {
  const link = page.querySelector<HTMLLinkElement>(`link[${deferredStylesheetAttribute}]`);
  if (!link) return Promise.resolve();
  link.removeAttribute(deferredStylesheetAttribute);
  link.media = 'all';
  // A loaded sheet exists whatever its media; without one, its load or error event is still due.
  if (link.sheet) return Promise.resolve();
  return new Promise((settle) => {
    const done = () => settle();
    link.addEventListener('load', done, { once: true });
    link.addEventListener('error', done, { once: true });
  });
}
