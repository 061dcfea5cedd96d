// Shared moves of the surface tests: open a surface, switch theme, leave and come back, press buttons.
import assert from 'node:assert/strict';
import { eventually } from './eventually.mjs';

/** Flip the frame's theme to `theme` with the top-bar switch, from the keyboard (a dialog may cover it). */
export async function switchTheme(shell, theme) {
  if ((await shell.frameAttribute('data-theme')) === theme) return;
  await shell.themeSwitch.focus();
  await shell.page.keyboard.press('Enter');
  await eventually(() => shell.frameAttribute('data-theme'), theme);
}

/** Leave for another surface through the rail, then come back through the rail. */
export async function leaveAndReturn(shell, label, away = 'Lienzo') {
  await shell.navButton(away).click();
  await eventually(() => shell.activeNavLabels(), [away]);
  await shell.navButton(label).click();
  await eventually(() => shell.activeNavLabels(), [label]);
}

/** Press each named button of `surface` and check that neither its text nor the address changed. */
export async function assertInert(surface, names) {
  const before = { text: await surface.text(), address: await surface.shell.fragment() };
  for (const name of names) {
    await surface.button(name).click();
    assert.deepEqual(
      { text: await surface.text(), address: await surface.shell.fragment() },
      before,
      `pressing "${name}" changed the surface`,
    );
  }
}
