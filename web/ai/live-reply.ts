// What the chat's live reply bubble shows while a reply is generated: the live text, or a
// notice saying why the text is held back.
import type { GenerationTextKey } from "./generation-texts";

export type ResponseDisplayMode = "live" | "complete";

export interface LiveReplyState {
  displayMode: ResponseDisplayMode;
  /** The chat holds the text back for its leak check. */
  privateContextGuard: boolean;
  /** The reply waits for the chat's storyline update. */
  held: boolean;
  hasText: boolean;
}

export type LiveReplyBody = { kind: "text" } | { kind: "notice"; text: GenerationTextKey };

export function liveReplyBody(state: LiveReplyState): LiveReplyBody {
  const { displayMode, privateContextGuard, held, hasText } = state;
  if (displayMode === "live" && !privateContextGuard && !held && hasText) return { kind: "text" };
  if (privateContextGuard && hasText) return { kind: "notice", text: "checkingPrivate" };
  if (held && hasText) return { kind: "notice", text: "heldForStoryline" };
  if (displayMode === "complete" && hasText) return { kind: "notice", text: "appearsWhenComplete" };
  return { kind: "notice", text: "requestSent" };
}

export function showsTypingIndicator(state: LiveReplyState): boolean {
  return (
    state.displayMode === "complete" || state.privateContextGuard || state.held || !state.hasText
  );
}
