// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ShellContext, type ShellState } from '../../core/shell/shellContext';
import { surfaceStatuses } from '../../services/backend/surfaceStatus';
import { loadPilotSelection } from '../../services/tenants/pilotTenants';
import { ShellWelcomeSurface } from './WelcomeSurface';

globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const mounted: HTMLElement[] = [];

afterEach(() => {
  mounted.splice(0).forEach((host) => host.remove());
  sessionStorage.clear();
});

async function renderInShell() {
  const shell: ShellState = {
    view: 'welcome',
    navigate: vi.fn(),
    theme: 'day',
    paused: false,
    workspaceTab: 'general',
    setWorkspaceTab: vi.fn(),
    selection: loadPilotSelection(),
    tenantDetailText: '',
    draft: '',
    setDraft: vi.fn(),
    turns: [],
    chatStatus: surfaceStatuses.chat,
    submitChat: vi.fn(),
    resetChat: vi.fn(),
  };
  const host = document.createElement('div');
  document.body.appendChild(host);
  mounted.push(host);
  await act(async () =>
    createRoot(host).render(
      <ShellContext.Provider value={shell}>
        <ShellWelcomeSurface />
      </ShellContext.Provider>,
    ),
  );
  const button = (name: string) =>
    [...host.querySelectorAll('button')].find((candidate) => candidate.textContent?.trim() === name)!;
  return { shell, button };
}

describe('Welcome inside the shell', () => {
  it.each([
    ['Hablar con Solvane', 'chat'],
    ['Ir a Workspace', 'workspace'],
    ['Llaves', 'manager'],
  ])('"%s" navigates to %s', async (name, view) => {
    const { shell, button } = await renderInShell();
    await act(async () => button(name).click());
    expect(shell.navigate).toHaveBeenCalledWith(view);
  });

  it('"Hablar con Solvane" puts the prepared request in the composer draft', async () => {
    const { shell, button } = await renderInShell();
    await act(async () => button('Hablar con Solvane').click());
    expect(shell.setDraft).toHaveBeenCalledWith(
      'Ayudame a configurar mi empresa en Solvane: owner, puestos, permisos, contexto, Field Core y metas.',
    );
  });
});
