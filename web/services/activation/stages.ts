// The nine onboarding stages and the small rules that label a tenant's progress through them.

import { ActivationStage } from '@solvane/contracts';
import type { ActivationResponse } from '../backend/activationSession';

/** The stages in onboarding order, as the activation records list them. */
export const activationStages = ActivationStage.options;

export type ActivationStageKey = ActivationStage;

export const activationStageLabels: Readonly<Record<ActivationStageKey, string>> = {
  owner_account: 'Owner',
  company_profile: 'Empresa',
  billing_plan: 'Billing',
  llm_keys: 'LLM',
  context_upload: 'Contexto',
  org_roles_permissions: 'Roles',
  field_core_setup: 'Field Core',
  goals: 'Metas',
  kickoff: 'Kickoff',
};

/** The stage the session is at; "company_profile" (1) when there is no session or an unknown stage. */
export function currentStageIndex(response: ActivationResponse | null | undefined): number {
  const stage = response?.session?.current_stage;
  const index = (activationStages as readonly unknown[]).indexOf(stage);
  return index >= 0 ? index : 1;
}

export function stageClass(index: number, current: number): 'done' | 'active' | undefined {
  if (index < current) return 'done';
  return index === current ? 'active' : undefined;
}

export function stageStateLabel(index: number, current: number): 'listo' | 'actual' | 'pendiente' {
  if (index < current) return 'listo';
  return index === current ? 'actual' : 'pendiente';
}

export function activationSuggestion(response: ActivationResponse | null | undefined): string {
  const suggestion = response?.steps?.[0]?.generated_suggestion;
  return typeof suggestion === 'string' && suggestion
    ? suggestion
    : 'Solvane espera contexto del owner para proponer estructura operativa.';
}

export function authStatusLabel(status: string | null | undefined): 'Auth real' | 'Auth pendiente' {
  return status === 'membership_resolved' ? 'Auth real' : 'Auth pendiente';
}
