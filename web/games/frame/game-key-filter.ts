// Whether a key press may steer a key-driven game. A game keeps working while the chat input
// has the focus, but typing in any other field is never taken by a game.
import { CHAT_INPUT_SELECTOR } from "../../chat";

export const GAME_SHELL_CLASS = "waiting-game-shell";

const TEXT_FIELDS = 'input, textarea, select, [contenteditable="true"]';
const DOCUMENT_NODE = 9;
const ELEMENT_NODE = 1;

function nodeType(target: EventTarget | null): number | null {
  if (typeof target !== "object" || target === null || !("nodeType" in target)) return null;
  return typeof target.nodeType === "number" ? target.nodeType : null;
}

export function isGameKeyEvent(event: KeyboardEvent): boolean {
  if (event.altKey || event.ctrlKey || event.metaKey || event.isComposing) return false;
  const target = event.target;
  const type = nodeType(target);
  if (type === DOCUMENT_NODE) return true;
  if (type !== ELEMENT_NODE) return false;
  const element = target as Element;
  const page = element.ownerDocument;
  if (element === page.body || element === page.documentElement) return true;
  const inChatInput = element.closest(CHAT_INPUT_SELECTOR) !== null;
  if (element.closest(TEXT_FIELDS) !== null && !inChatInput) return false;
  return inChatInput || element.closest(`.${GAME_SHELL_CLASS}`) !== null;
}
