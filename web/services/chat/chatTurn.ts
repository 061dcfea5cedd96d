/** One entry of the Command Center conversation. */
export interface ChatTurn {
  author: 'user' | 'solvane';
  text: string;
  /** The short label above the text: "Tavio" for the owner, the answering source for replies. */
  context: string;
}
