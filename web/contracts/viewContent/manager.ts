import { deepFreeze } from './freeze';

// The Gestor surface's content. The secret slots are slot names and helper lines only: no secret value
// ever lives in the view content.

export interface SecretSlotInfo {
  readonly title: string;
  readonly helper: string;
}

export interface ManagerContent {
  readonly chips: readonly string[];
  readonly secretSlots: readonly SecretSlotInfo[];
  /** Space-separated `verb:object` permissions offered to an external agent. */
  readonly agentPermissions: string;
}

export const managerContent: ManagerContent = deepFreeze({
  chips: ['Secret Slots', 'BYO', 'Conectores', 'Permisos'],
  secretSlots: [
    { title: 'ElevenLabs API Key (BYO)', helper: 'Voz, narración y agentes de audio.' },
    { title: 'Supabase JWT Secret', helper: 'Validación de tokens y llamadas seguras.' },
    {
      title: 'LLM API Key (OpenAI, Anthropic, Gemini, Mistral, Groq, OpenRouter, local, etc.)',
      helper: 'Proveedor LLM gobernado por tenant.',
    },
    { title: 'ERP / API privada', helper: 'Fuente operacional conectable bajo aprobación.' },
  ],
  agentPermissions:
    'read:workspace read:field_core read:bitacora read:metas generate:report generate:dashboard export:presentation',
});
