import { render } from "preact";
import { ChatHeader, ChatOverviewDialog, NewChatDialog, registerChatEscapes } from "../../chat";
import type { ChatRecord } from "../../records";
import { said } from "../../chat/test-support/chat-action-harness";
import { listChat } from "../../chat/test-support/chat-list-harness";
import { createChatScreens } from "../../chat/test-support/chat-screens-fixture";
import {
  appearanceVariables,
  DEFAULT_ACCENT_COLOR,
  DEFAULT_CHAT_FONT,
} from "../../shell/appearance";
import { createEscapeOrder, createWindowKeys } from "../../shell/dialogs";
import "../../shell/frame";
import "./harness.css";

// The chat header, the "new chat" dialog and the chat overview over a handful of chats, with
// the page's Escape order, for the browser test to drive.

declare global {
  interface Window {
    chatScreens: { chats: () => readonly ChatRecord[]; openChatId: () => string };
  }
}

const stamp = (day: number) => `2026-03-${String(day).padStart(2, "0")}T18:00:00.000Z`;
const chats = [
  listChat("hafen", { title: "Hafen", messages: [said("Ahoi")], updatedAt: stamp(3) }),
  listChat("wald", {
    title: "Wald",
    messages: [said("Still hier"), said("Ja.", "ai"), said("Weiter")],
    updatedAt: stamp(1),
  }),
  listChat("crew", {
    title: "Lagerfeuer",
    isGroup: true,
    groupId: "crew",
    charId: null,
    messages: [said("Wer erzählt?")],
    updatedAt: stamp(4),
  }),
  listChat("frage", {
    title: "Frage an die KI",
    playerId: "ben",
    mode: "free",
    messages: [said("Was ist ein Anker?")],
    updatedAt: stamp(2),
  }),
  listChat("gruss", { title: "Nur Gruß", messages: [said("Willkommen!", "ai")] }),
];

const screens = createChatScreens(chats, "hafen");
const escapeOrder = createEscapeOrder();
registerChatEscapes(escapeOrder, screens.sources.cells, screens.sources.actions);
const keys = createWindowKeys({
  closeTopOverlay: escapeOrder.closeTopOverlay,
  isFullscreen: () => false,
  quitApp: () => undefined,
});
window.addEventListener("keydown", keys.handleWindowKeydown, true);

window.chatScreens = {
  chats: () => screens.chats.value,
  openChatId: () => screens.activeChatId.value,
};

const root = document.getElementById("app");
if (root) {
  render(
    <div
      class="chat-screens-harness"
      style={appearanceVariables("dark", DEFAULT_ACCENT_COLOR, DEFAULT_CHAT_FONT)}
    >
      <ChatHeader sources={screens.sources} />
      <button
        type="button"
        class="harness-open-overview"
        onClick={() => {
          screens.sources.actions.overview.openChatOverview("all");
        }}
      >
        Chat-Übersicht
      </button>
      <NewChatDialog sources={screens.sources} />
      <ChatOverviewDialog sources={screens.sources} />
    </div>,
    root,
  );
}
