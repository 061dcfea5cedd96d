import { useCallback, useMemo, useState } from 'react';
import {
  pendingSurfaceStatus,
  surfaceStatuses,
  type SurfaceStatus,
} from '../../services/backend/surfaceStatus';
import type { ChatTurn } from '../../services/chat/chatTurn';
import type { LlmRuntime } from '../../services/chat/llmRuntime';

export interface ChatConversation {
  draft: string;
  setDraft: (text: string) => void;
  turns: readonly ChatTurn[];
  chatStatus: SurfaceStatus;
  /** Sends the draft; ignored while paused or when the draft is blank. */
  submitChat: () => void;
  /** Empties the conversation and the draft; the status stays. */
  resetChat: () => void;
}

/**
 * The Command Center conversation, held by the shell so it outlives the surface. Replies are
 * appended in the order they complete; a second send while one is under way is not blocked.
 */
export function useChatConversation(paused: boolean, llmRuntime: LlmRuntime): ChatConversation {
  const [draft, setDraft] = useState('');
  const [turns, setTurns] = useState<readonly ChatTurn[]>([]);
  const [chatStatus, setChatStatus] = useState<SurfaceStatus>(surfaceStatuses.chat);

  const submitChat = useCallback(() => {
    if (paused) return;
    const text = draft.trim();
    if (!text) return;
    setChatStatus(pendingSurfaceStatus('chat'));
    // The reply pipeline builds turns from the demo fixtures; it is loaded with the first send.
    void import('../../services/chat/submitTurn')
      .then(({ submitTurn }) => submitTurn(text, llmRuntime))
      .then((reply) => {
        setChatStatus(reply.status);
        setTurns((earlier) => [
          ...earlier,
          { author: 'user', text, context: 'Tavio' },
          { author: 'solvane', text: reply.data.text, context: reply.data.context },
        ]);
        setDraft('');
      });
  }, [paused, draft, llmRuntime]);

  const resetChat = useCallback(() => {
    setTurns([]);
    setDraft('');
  }, []);

  return useMemo(
    () => ({ draft, setDraft, turns, chatStatus, submitChat, resetChat }),
    [draft, turns, chatStatus, submitChat, resetChat],
  );
}
