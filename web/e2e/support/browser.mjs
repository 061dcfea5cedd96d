// Launches the system's Chromium; the tests never download a browser of their own.
import { chromium } from 'playwright-core';

export const chromiumPath = '/usr/bin/chromium';

const quietArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

/** A headless browser with a fresh temporary profile (removed by Playwright on close). */
export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: quietArgs });
}

/** The address of the served front end, handed over by the runner. */
export function baseUrl() {
  const url = process.env.SOLVANE_E2E_BASE_URL;
  if (!url) throw new Error('SOLVANE_E2E_BASE_URL is not set: start the tests with `node web/e2e/run.mjs`.');
  return url;
}
