// Where the message list of a chat that has just been opened is scrolled to: its newest turn.

export interface ListMeasures {
  /** Height of the list's whole content. */
  readonly scrollHeight: number;
  /** Height of the list's view. */
  readonly clientHeight: number;
  /** Offset of the newest message's top within the content; null when the chat has none. */
  readonly newestTop: number | null;
}

/**
 * The list's end, as in every chat program; but a newest message taller than the view (a long
 * first message of a new chat, a long reply) is shown from its beginning, not from its end.
 */
export function newestTurnOffset({ scrollHeight, clientHeight, newestTop }: ListMeasures): number {
  const end = Math.max(0, scrollHeight - clientHeight);
  return newestTop === null ? end : Math.min(end, Math.max(0, newestTop));
}
