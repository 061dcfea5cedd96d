// Screenshots of a whole surface: the content area scrolls inside the window, so the viewport is grown
// until nothing is left to scroll, then the page is drawn once.
/* global document */
import { mkdir } from 'node:fs/promises';
import { dirname } from 'node:path';

const tallest = 9000;

/** How much the content area still hides below its fold. */
function hiddenBelow(page) {
  return page.evaluate(() => {
    const content = document.querySelector('main.canvas-wrap');
    return content ? content.scrollHeight - content.clientHeight : 0;
  });
}

/** Draw the whole current surface at the page's width into `path`, then restore the viewport. */
export async function screenshotWholeSurface(page, path) {
  const original = page.viewportSize();
  let height = original.height;
  for (let round = 0; round < 4; round += 1) {
    const hidden = await hiddenBelow(page);
    if (hidden <= 0 || height >= tallest) break;
    height = Math.min(tallest, height + hidden);
    await page.setViewportSize({ width: original.width, height });
  }
  await mkdir(dirname(path), { recursive: true });
  await page.screenshot({ path, animations: 'disabled' });
  await page.setViewportSize(original);
}
