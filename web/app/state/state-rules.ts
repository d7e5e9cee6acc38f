import { batch, effect } from "@preact/signals";
import { chatContextKey, type ChatRecord, type PlayerProfile } from "../../records";
import type { Cancel } from "../../shell/clock";
import type { AppState } from "./app-state";

// Values that follow other cells: the chat memory remembers the open chat of each selection,
// and the message sender choice belongs to the chat it was made for.

const GUEST_PREFIX = "guest:";

/** A guest sender is valid only in an open roleplay chat, naming a player other than its own. */
export function isValidSenderSelection(
  selection: string,
  chat: ChatRecord | null,
  players: readonly PlayerProfile[],
): boolean {
  if (!selection.startsWith(GUEST_PREFIX)) return true;
  const guestId = selection.slice(GUEST_PREFIX.length);
  if (!chat || chat.mode === "free" || guestId === chat.playerId) return false;
  return players.some((player) => player.id === guestId);
}

function rememberOpenChat({ shell, chats }: AppState): Cancel {
  return effect(() => {
    const chat = chats.openChat.value;
    if (!shell.stateLoaded.value || !chat) return;
    const key = chatContextKey(chat);
    const memory = chats.chatMemory.peek();
    if (memory[key] !== chat.id) chats.chatMemory.value = { ...memory, [key]: chat.id };
  });
}

function keepSenderWithChat({ chats, profiles }: AppState): Cancel {
  return effect(() => {
    const chatId = chats.activeChatId.value;
    const selection = chats.messageSenderSelection.value;
    batch(() => {
      if (chatId !== chats.senderSelectionChatId.peek()) {
        chats.messageSenderSelection.value = "player";
        chats.senderSelectionChatId.value = chatId;
        chats.senderMenuOpen.value = false;
      } else if (!isValidSenderSelection(selection, chats.openChat.value, profiles.players.value)) {
        chats.messageSenderSelection.value = "player";
      }
    });
  });
}

/** Starts the rules; the returned function stops them when the page goes away. */
export function installStateRules(state: AppState): Cancel {
  const stops = [rememberOpenChat(state), keepSenderWithChat(state)];
  return () => {
    for (const stop of stops) stop();
  };
}
