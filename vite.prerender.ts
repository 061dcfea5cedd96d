// The build step that puts the shell's first view into the document: the frame rendered by React's
// server renderer from the shell's own components, written into the root element, with the CSS
// that frame needs inlined ahead of it. The page then takes the frame over (`hydrateRoot`) instead
// of drawing it after its scripts have run, so the first paint needs only the document.
import { readFile, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import Beasties from 'beasties';
import { createServer, type Plugin, type ResolvedConfig } from 'vite';
import { withDeferredStylesheet } from './web/bundler/deferredStylesheet';

const emptyRoot = '<div id="root"></div>';

interface FirstViewModule {
  renderFirstView: () => string;
}

/** Puts `markup` into the page's single empty root element; a page without exactly one is an error. */
export function withFrame(html: string, markup: string): string {
  const at = html.indexOf(emptyRoot);
  if (at < 0 || html.indexOf(emptyRoot, at + 1) >= 0) {
    throw new Error(`index.html must hold exactly one ${emptyRoot} for the prerendered frame`);
  }
  return `${html.slice(0, at)}<div id="root">${markup}</div>${html.slice(at + emptyRoot.length)}`;
}

/**
 * Inlines the rules of the page's stylesheet that match the prerendered frame and moves the
 * stylesheet's link to the end of the body, marked as deferred: the frame paints from the inlined
 * rules without waiting for the whole sheet, which the module script turns on and waits for before
 * it draws anything else. No script or handler is added to the page.
 */
export async function inlineFrameCss(html: string, outDir: string): Promise<string> {
  const beasties = new Beasties({
    path: outDir,
    publicPath: '/',
    preload: 'body',
    noscriptFallback: false,
    pruneSource: false,
    mergeStylesheets: true,
    reduceInlineStyles: false,
    fonts: false,
    keyframes: 'critical',
    compress: true,
    logLevel: 'warn',
  });
  // Beasties marks the element it searched; the page has no use for the mark.
  return withDeferredStylesheet((await beasties.process(html)).replace(' data-beasties-container', ''));
}

/**
 * Renders the first view through a server-side Vite with the project's own configuration (no
 * listener, no watcher), so the shell's modules resolve exactly as they do in the page.
 */
async function renderWithProjectConfig(configFile: string, mode: string): Promise<string> {
  const server = await createServer({
    configFile,
    mode,
    logLevel: 'warn',
    appType: 'custom',
    server: { middlewareMode: true, hmr: false, ws: false, watch: null },
    optimizeDeps: { noDiscovery: true, include: [] },
    // The import aliases look like packages; keep them in Vite's hands rather than Node's.
    ssr: { noExternal: ['@solvane/contracts', '@contracts-fixtures'] },
  });
  try {
    const module = (await server.ssrLoadModule('/app/prerender.tsx')) as FirstViewModule;
    return module.renderFirstView();
  } finally {
    await server.close();
  }
}

/** The Vite plugin: runs after the bundle is written, on dist/index.html. */
export function prerenderFrame(configFile: string): Plugin {
  let config: ResolvedConfig;
  return {
    name: 'solvane:prerender-frame',
    apply: 'build',
    configResolved(resolved) {
      config = resolved;
    },
    writeBundle: {
      sequential: true,
      order: 'post',
      async handler() {
        const outDir = resolve(config.root, config.build.outDir);
        const page = resolve(outDir, 'index.html');
        const html = withFrame(
          await readFile(page, 'utf8'),
          await renderWithProjectConfig(configFile, config.mode),
        );
        await writeFile(page, await inlineFrameCss(html, outDir));
      },
    },
  };
}
