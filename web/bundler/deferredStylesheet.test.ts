import { describe, expect, it } from 'vitest';
import { withDeferredStylesheet } from './deferredStylesheet';

const page = (links: string) => `<!doctype html>
<html lang="es">
  <head>
    <style>.app-frame{display:grid}</style>
    <script type="module" crossorigin src="/assets/index-abc.js"></script>
  </head>
  <body>
    <div id="root"><div class="app-frame"></div></div>${links}
  </body>
</html>`;

describe('deferring the page’s stylesheet', () => {
  it('marks the one stylesheet link in place and changes nothing else', () => {
    const link = '<link rel="stylesheet" crossorigin href="/assets/index-def.css">';
    const deferred =
      '<link media="print" data-deferred-stylesheet rel="stylesheet" crossorigin href="/assets/index-def.css">';
    expect(withDeferredStylesheet(page(link))).toBe(page(deferred));
  });

  it.each([
    ['no stylesheet link', '', /exactly one stylesheet to defer, found 0/],
    [
      'two stylesheet links',
      '<link rel="stylesheet" href="/a.css"><link rel=stylesheet href="/b.css">',
      /exactly one stylesheet to defer, found 2/,
    ],
    [
      'a link that names its media',
      '<link rel="stylesheet" media="screen" href="/a.css">',
      /already names a media/,
    ],
  ])('refuses a page with %s', (_, links, message) => {
    expect(() => withDeferredStylesheet(page(links))).toThrow(message);
  });

  it('leaves other links alone', () => {
    const links = '<link rel="icon" href="data:,"><link rel="stylesheet" href="/a.css">';
    expect(withDeferredStylesheet(page(links))).toContain(
      '<link rel="icon" href="data:,"><link media="print" data-deferred-stylesheet rel="stylesheet" href="/a.css">',
    );
  });
});
