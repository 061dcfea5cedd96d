// The build step that takes the page's full stylesheet off the first paint's path. The built
// page links exactly one stylesheet (after the prerender, at the end of the body); this marks it
// for the page's script to turn on (see web/app/deferredStylesheet.ts). No inline script or
// handler is added: the content-security policy allows neither.
import { deferredStylesheetAttribute } from '../app/deferredStylesheet';

const stylesheetLink = /<link\b[^>]*\brel=["']?stylesheet["']?[^>]*>/gi;

/** The page with its one stylesheet link marked as deferred; throws on any other page. */
export function withDeferredStylesheet(html: string): string {
  const links = [...html.matchAll(stylesheetLink)].map(([tag]) => tag);
  if (links.length !== 1) {
    throw new Error(`index.html must link exactly one stylesheet to defer, found ${links.length}`);
  }
  const [tag] = links as [string];
  if (/\smedia\s*=/i.test(tag)) throw new Error(`the page's stylesheet link already names a media: ${tag}`);
  return html.replace(tag, tag.replace(/^<link\b/i, `<link media="print" ${deferredStylesheetAttribute}`));
}
