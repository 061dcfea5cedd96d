// The canned replies the Command Center falls back on when neither the backend nor a provider
// answers. The first rule whose keyword the lower-cased request contains wins.

import { contractFixtures } from '@contracts-fixtures';

export interface ChatReplyText {
  context: string;
  text: string;
}

interface ReplyRule {
  keywords: readonly string[];
  reply: () => ChatReplyText;
}

// The fixture values are read when a reply is built, so the text follows the fixtures.
const replyRules: readonly ReplyRule[] = [
  {
    keywords: ['plan', 'mañana', 'manana'],
    reply: () => ({
      context: 'Plan de trabajo',
      text: 'Puedo convertirlo en plan operativo: meta, responsable, horario, evidencia esperada, reporte y decisión del supervisor. Para mañana sugiero priorizar remisión pendiente, SKUs bloqueados y recuperación de cotización.',
    }),
  },
  {
    keywords: ['riesgo', 'bloqueo', 'alerta'],
    reply: () => ({
      context: 'Riesgos',
      text: `Veo tres focos desde fixture: ${contractFixtures.rhDossier.solvane_reading} La acción más urgente es pedir evidencia final antes del cierre.`,
    }),
  },
  {
    keywords: ['reporte', 'informe'],
    reply: () => ({
      context: 'Reporte',
      text: `${contractFixtures.aiReportDraft.body} Queda trazado en Bitácora como borrador de Solvane con source health ${contractFixtures.scenario.source_health.state}.`,
    }),
  },
];

const coordinationReply: ChatReplyText = Object.freeze({
  context: 'Coordinación',
  text: 'Entendido, Tavio. Lo puedo bajar a acciones, responsables y evidencia verificable. Dime si quieres verlo como plan, insight ejecutivo, alerta o reporte para firma.',
});

/** The canned reply for a request: plain substring search, no trimming, no accent folding. */
export function localReply(request: string): ChatReplyText {
  const lowered = request.toLowerCase();
  const rule = replyRules.find(({ keywords }) => keywords.some((keyword) => lowered.includes(keyword)));
  return rule ? rule.reply() : { ...coordinationReply };
}
