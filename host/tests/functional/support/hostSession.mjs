// Drives the real host window through WebKitWebDriver: the driver starts the test build
// of the host on a virtual display and speaks standard WebDriver to it.
import { spawn } from 'node:child_process';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import WebDriver from 'webdriver';

import { startVirtualDisplay } from './virtualDisplay.mjs';

export const hostBinary = requireEnv('SOLVANE_HOST_BIN');
export const automationBinary = requireEnv('SOLVANE_HOST_AUTOMATION_BIN');
export const artifactsDir = process.env.SOLVANE_ARTIFACTS_DIR ?? join(tmpdir(), 'solvane-functional');

function requireEnv(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} must name the host binary (run these tests through ctest)`);
  return value;
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForDriver(port, driver) {
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driver.exitCode}`);
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('WebKitWebDriver did not start listening');
}

// A private profile folder per session, so persisted storage never leaks between tests.
// `existingHome` reopens a profile a previous session kept, as a second run of the program would.
async function isolatedEnvironment(display, existingHome, extraEnv) {
  const home = existingHome ?? (await mkdtemp(join(tmpdir(), 'solvane-host-')));
  return {
    home,
    env: {
      ...process.env,
      ...extraEnv,
      DISPLAY: display,
      HOME: home,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
      XDG_CONFIG_HOME: join(home, 'config'),
      NO_AT_BRIDGE: '1',
    },
  };
}

// `binary` replaces the test build of the host (e.g. a wrapper that records its exit status);
// `env` adds variables for the host.
export async function openHostSession({ home: existingHome, binary = automationBinary, env: extraEnv = {} } = {}) {
  const screen = await startVirtualDisplay();
  const { home, env } = await isolatedEnvironment(screen.display, existingHome, extraEnv);
  const port = await freePort();
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let driverLog = '';
  driverProcess.stderr.on('data', (chunk) => (driverLog += chunk));

  const cleanup = async ({ keepHome = false } = {}) => {
    if (driverProcess.exitCode === null) {
      const exited = new Promise((resolve) => driverProcess.once('exit', resolve));
      driverProcess.kill('SIGTERM');
      await exited;
    }
    await screen.stop();
    if (!keepHome) await rm(home, { recursive: true, force: true });
  };

  try {
    await waitForDriver(port, driverProcess);
    const client = await WebDriver.newSession({
      hostname: '127.0.0.1',
      port,
      path: '/',
      logLevel: 'silent',
      connectionRetryCount: 0,
      capabilities: {
        'webkitgtk:browserOptions': { binary, args: [] },
      },
    });
    await waitForPageTitle(client);
    return {
      client,
      home,
      display: screen.display,
      // The host is the driver's child: it starts the program for the session.
      driverPid: driverProcess.pid,
      driverOutput: () => driverLog,
      async screenshot(name) {
        await mkdir(artifactsDir, { recursive: true });
        const data = await client.takeScreenshot();
        await writeFile(join(artifactsDir, `${name}.png`), Buffer.from(data, 'base64'));
      },
      // With keepHome the profile folder stays for inspection; the caller removes it.
      async close({ keepHome = false } = {}) {
        try {
          // WebKit writes local storage to disk on a short timer; a window closed at once after a
          // write can end the run before that timer fires. Persistence tests wait it out first.
          if (keepHome) await new Promise((resolve) => setTimeout(resolve, 2500));
          await client.deleteSession();
        } catch {
          // Closing the last window ends the host, so the driver may report the window gone.
        } finally {
          await cleanup({ keepHome });
        }
      },
    };
  } catch (error) {
    await cleanup();
    throw new Error(`${error.message}\n${driverLog}`);
  }
}

async function waitForPageTitle(client) {
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline) {
    const state = await client.executeScript('return document.readyState', []);
    if (state === 'complete') return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('the entry page did not finish loading');
}

// Runs the shipped host with the given environment and collects its exit status and output.
export function runShippedHost(env, { timeoutMs = 20_000 } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(hostBinary, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (stdout += chunk));
    child.stderr.on('data', (chunk) => (stderr += chunk));
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error('the host did not exit'));
    }, timeoutMs);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve({ code, stdout, stderr });
    });
  });
}
