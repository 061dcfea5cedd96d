// The update card in the real window against the stand-in's HTTPS publication: the test build
// of the host trusts the publication's CA and compiles in its public key (both made by the
// build), and hands installers to a recording launcher instead of starting them.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmod, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { existsSync, readlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { postControl } from '../../../web/e2e/support/standin.mjs';
import { artifactsDir, automationBinary, hostBinary, openHostSession } from './support/hostSession.mjs';
import { childrenOf } from './support/processes.mjs';

const publicationDir = process.env.SOLVANE_TEST_PUBLICATION_DIR;
const standinBinary = process.env.SOLVANE_STANDIN_BIN;
// The test build's update endpoint names this port (host/CMakeLists.txt).
const tlsPort = 47443;
const notes = 'Version 0.2.0 de prueba: instaladores firmados por el stand-in.';

let standin;
let controlUrl;
let controlToken;
let scratch;

const control = (switches) => postControl(controlUrl, controlToken, '/__control', switches);

before(async () => {
  assert.ok(publicationDir && standinBinary, 'run through ctest: the publication and stand-in are set there');
  scratch = await mkdtemp(join(tmpdir(), 'solvane-update-'));
  standin = spawn(
    standinBinary,
    [
      '--port', '0',
      '--tls-port', String(tlsPort),
      '--tls-cert', join(publicationDir, 'tls', 'server.pem'),
      '--tls-key', join(publicationDir, 'tls', 'server.key'),
      '--publication-dir', join(publicationDir, 'publication'),
    ],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  [controlUrl, controlToken] = await new Promise((done, fail) => {
    let seen = '';
    standin.stdout.setEncoding('utf8');
    standin.stdout.on('data', (chunk) => {
      seen += chunk;
      const address = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(seen);
      const token = /control token: ([0-9a-f]+)\n/.exec(seen);
      if (address && token) done([address[1], token[1]]);
    });
    standin.once('exit', (code) => fail(new Error(`the stand-in ended (status ${code})`)));
  });
});

after(async () => {
  if (standin && standin.exitCode === null) {
    const ended = once(standin, 'exit');
    process.kill(standin.pid, 'SIGTERM');
    await ended;
  }
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

// Page-side helpers, run in the window.
const cardScript = `
  const card = document.querySelector('.update-side-card');
  const button = (name) => [...card.querySelectorAll('button')].find((b) => b.textContent.trim() === name);`;

async function press(client, name) {
  await client.executeScript(`${cardScript} button(arguments[0]).click();`, [name]);
}

// Null until the card is drawn: after a start it arrives once the page has taken over the frame.
async function shown(client) {
  return client.executeScript(
    `${cardScript}
     if (!card) return null;
     return { line: card.querySelector('.update-state').textContent.trim(),
              message: card.querySelector('p').textContent.trim(),
              installable: !button('Instalar').disabled };`,
    [],
  );
}

async function until(read, accept, what, timeoutMs = 20_000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    last = await read();
    if (last !== null && accept(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`${what}: last seen ${JSON.stringify(last)}`);
}

const lastChecked = (client) =>
  client.executeScript(`return JSON.parse(localStorage.getItem('solvane:updateRuntime') ?? '{}').lastCheckedAt ?? null`, []);

async function search(client) {
  const before = await lastChecked(client);
  await press(client, 'Buscar');
  await until(() => lastChecked(client), (at) => at !== before, 'the check is saved');
  return until(() => shown(client), (s) => s.message !== 'Buscando release publicado...', 'the card shows the check');
}

test('the host check reads the manifest through the update service and its target keys', async () => {
  const session = await openHostSession();
  try {
    const rows = [
      ['same_version', { line: 'unavailable', message: 'El updater de escritorio no encontro una version mas nueva.', installable: false }],
      ['specific_only', { line: 'v0.2.0', message: notes, installable: true }],
      ['plain_only', { line: 'v0.2.0', message: notes, installable: true }],
      ['available', { line: 'v0.2.0', message: notes, installable: true }],
    ];
    for (const [manifest, expected] of rows) {
      await control({ manifest });
      assert.deepEqual(await search(session.client), expected, manifest);
    }
  } finally {
    await session.close();
  }
});

/** The shared libraries mapped into `pid` whose file names match `pattern`. */
async function librariesOf(pid, pattern) {
  const maps = await readFile(`/proc/${pid}/maps`, 'utf8');
  return [...new Set(maps.split('\n').map((line) => line.split(/\s+/)[5] ?? '').filter((path) => pattern.test(path)))];
}

test('the network and archive libraries are loaded only once an update is looked for', async () => {
  await control({ manifest: 'available' });
  const session = await openHostSession();
  try {
    const [host] = childrenOf(session.driverPid).filter((pid) => programOf(pid) === automationBinary);
    assert.ok(host, 'the host runs under the driver');
    const updateLibraries = /\/lib(curl|zip)\.so/;
    assert.deepEqual(await librariesOf(host, updateLibraries), [], 'loaded at start');
    await searchAvailable(session.client);
    const loaded = await librariesOf(host, updateLibraries);
    assert.ok(loaded.some((path) => /\/libcurl\.so/.test(path)), `libcurl after a check: ${loaded}`);
    assert.ok(!loaded.some((path) => /\/libzip\.so/.test(path)), 'no archive was opened');
  } finally {
    await session.close();
  }
});

test('a tampered installer, or an older signed one offered as 0.2.0, is refused: nothing is written or started', async () => {
  const temp = await mkdtemp(join(scratch, 'temp-'));
  const record = join(scratch, 'tampered-launch.txt');
  const session = await openHostSession({ env: { TMPDIR: temp, SOLVANE_LAUNCH_RECORD: record } });
  try {
    for (const manifest of ['bad_signature', 'rollback']) {
      await control({ manifest });
      assert.equal((await search(session.client)).line, 'v0.2.0', manifest);
      await press(session.client, 'Instalar');
      const settled = await until(() => shown(session.client), (s) => s.message === 'update_install_failed', `${manifest}: the install fails`);
      assert.deepEqual(settled, { line: 'v0.2.0', message: 'update_install_failed', installable: false }, manifest);
      assert.equal(
        await session.client.executeScript(`return JSON.parse(localStorage.getItem('solvane:updateRuntime')).installState`, []),
        'error',
        manifest,
      );
    }
    assert.equal(existsSync(record), false, 'no installer was started');
    assert.deepEqual(await readdir(temp), [], 'no installer was written');
  } finally {
    await session.close();
  }
});

test('install downloads, verifies and hands the installer over, then the program ends with status 0', async () => {
  const record = join(scratch, 'launch.txt');
  const exitRecord = join(scratch, 'exit-status.txt');
  // Runs the test build of the host and notes how it ended.
  const wrapper = join(scratch, 'host-wrapper.sh');
  await writeFile(wrapper, `#!/bin/sh\n"${automationBinary}" "$@"\necho $? > "${exitRecord}"\n`);
  await chmod(wrapper, 0o700);

  await control({ manifest: 'available', downloads: 'up' });
  const session = await openHostSession({ binary: wrapper, env: { SOLVANE_LAUNCH_RECORD: record } });
  const home = session.home;
  try {
    const { client } = session;
    assert.equal((await search(client)).line, 'v0.2.0');
    // What the card shows while the download runs, kept where it outlives the window.
    await client.executeScript(
      `new MutationObserver(() => {
         const bar = document.querySelector('.update-side-card .update-progress');
         if (bar) localStorage.setItem('test:progress', bar.querySelector('small').textContent);
       }).observe(document.body, { subtree: true, childList: true, characterData: true });`,
      [],
    );
    await press(client, 'Instalar');
    await until(async () => existsSync(exitRecord), Boolean, 'the program ends');
  } finally {
    await session.close({ keepHome: true });
  }
  try {
    assert.equal((await readFile(exitRecord, 'utf8')).trim(), '0');
    const launch = await until(async () => (existsSync(record) ? readFile(record, 'latin1') : ''), Boolean, 'the launch record');
    assert.match(launch, /^arg=--kind\narg=msi\narg=--passive\narg=--relaunch\narg=\/.+\narg=\/.+\.msi\nmode=600\nsize=4096\nfolder_mode=700\nhead=\xD0\xCF\n$/);

    // The next start finds what the page saved before the window closed.
    const again = await openHostSession({ home });
    try {
      const kept = await again.client.executeScript(
        `return [JSON.parse(localStorage.getItem('solvane:updateRuntime')), localStorage.getItem('test:progress')]`,
        [],
      );
      assert.equal(kept[0].installState, 'installing');
      assert.equal(kept[0].message, 'Descargando e instalando update firmado...');
      assert.equal(kept[1], '4096 de 4096 bytes recibidos', 'the card drew the download progress');
      assert.deepEqual(await until(() => shown(again.client), () => true, 'the update card'), {
        line: 'v0.2.0',
        message: 'Descargando e instalando update firmado...',
        installable: false,
      });
    } finally {
      await again.close();
    }
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});

// The program's per-user data folder in a session's home (XDG_DATA_HOME/<identifier>).
const identifier = 'com.solvane.desktop-shell-p0';
const failureNote = (home) => join(home, 'data', identifier, 'last-update-failure.json');

function programOf(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return null;
  }
}

// A picture of the window from the display itself, for people to look at: the driver's screenshot
// needs a temporary folder, which some of these tests take away, and a restarted program has no
// driver at all.
async function captureWindow(display, name) {
  await mkdir(artifactsDir, { recursive: true });
  await promisify(execFile)(join(dirname(hostBinary), 'screen_capture'), [join(artifactsDir, `${name}.png`), 'Solvane'], {
    env: { ...process.env, DISPLAY: display },
  }).catch(() => {
    // The test stands on what the page shows, not on the picture.
  });
}

async function searchAvailable(client) {
  assert.equal((await search(client)).line, 'v0.2.0');
}

test('a failure found before the window closes leaves it open and the card in error with the reason', async () => {
  // The installer's private folder goes below a temporary folder that is not there.
  const record = join(scratch, 'before-close-launch.txt');
  await control({ manifest: 'available', downloads: 'up' });
  const session = await openHostSession({
    env: { TMPDIR: join(scratch, 'no-such-temp'), SOLVANE_LAUNCH_RECORD: record },
  });
  try {
    const { client } = session;
    await searchAvailable(client);
    await press(client, 'Instalar');
    const settled = await until(() => shown(client), (s) => s.message.startsWith('update_'), 'the install fails');
    assert.deepEqual(settled, {
      line: 'v0.2.0',
      message: 'update_installer_not_written:could not create a private folder for the update: No such file or directory',
      installable: false,
    });
    const saved = await client.executeScript(`return JSON.parse(localStorage.getItem('solvane:updateRuntime'))`, []);
    assert.equal(saved.installState, 'error');
    assert.equal(saved.message, settled.message);
    // The window is still there and its page answers; nothing was started.
    assert.equal(await client.executeScript('return document.readyState', []), 'complete');
    assert.equal(existsSync(record), false);
    await captureWindow(session.display, 'update-refused-before-close');
  } finally {
    await session.close();
  }
});

test('a start refused after the window closed restarts the program, and the card shows the reason', async () => {
  const record = join(scratch, 'refused-launch.txt');
  const temp = await mkdtemp(join(scratch, 'temp-'));
  await control({ manifest: 'available', downloads: 'up' });
  const session = await openHostSession({
    env: { TMPDIR: temp, SOLVANE_LAUNCH_RECORD: record, SOLVANE_LAUNCH_REFUSE: '1' },
  });
  const home = session.home;
  const reason = 'update_installer_start_failed:the installer launcher did not start the installer (status 1)';
  try {
    const [host] = childrenOf(session.driverPid).filter((pid) => programOf(pid) === automationBinary);
    assert.ok(host, 'the host runs under the driver');
    const engines = new Set(childrenOf(host));
    await searchAvailable(session.client);
    await press(session.client, 'Instalar');

    const launch = await until(async () => (existsSync(record) ? readFile(record, 'latin1') : ''), Boolean, 'the launch');
    assert.match(launch, /^arg=--kind\narg=msi\n[^]*\nhead=\xD0\xCF\nrefused\n$/);
    // The same process starts the program again (its web-engine processes are new) ...
    await until(() => childrenOf(host).filter((pid) => !engines.has(pid)), (fresh) => fresh.length > 0, 'the restart');
    assert.equal(programOf(host), automationBinary, 'the program did not end');
    // ... whose page takes the noted reason, once, and saves it. WebKit writes local storage on a
    // short timer; the window is left open long enough for that before the program is ended.
    await until(async () => existsSync(failureNote(home)), (there) => !there, 'the page takes the reason');
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await captureWindow(session.display, 'update-refused-after-close');
    process.kill(host, 'SIGTERM');
  } finally {
    await session.close({ keepHome: true });
  }
  try {
    const again = await openHostSession({ home });
    try {
      assert.deepEqual(await until(() => shown(again.client), () => true, 'the update card'), { line: 'v0.2.0', message: reason, installable: false });
      const saved = await again.client.executeScript(`return JSON.parse(localStorage.getItem('solvane:updateRuntime'))`, []);
      assert.equal(saved.installState, 'error');
      assert.deepEqual(await readdir(temp), [], 'the installer was removed');
      await again.screenshot('update-refused-next-start');
    } finally {
      await again.close();
    }
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});
