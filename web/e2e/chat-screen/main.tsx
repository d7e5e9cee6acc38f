import { render } from "preact";
import { ChatComposer, ChatMessageList, ChatScreenDialogs } from "../../chat";
import { createChatScreenFixture } from "../../app/test-support/chat-screen-fixture";
import "../../shell/frame";

// The chat screen on its own in the browser, over a real state model: the query's `messages`
// fills the open chat, `kind` picks a one-to-one ("single"), group or free chat.

const query = new URLSearchParams(location.search);
const count = Number(query.get("messages") ?? "0");
const kind = query.get("kind") ?? "single";
const fixture = createChatScreenFixture();
const { state } = fixture.controls;

const messages = Array.from({ length: count }, (_, index) =>
  index % 2 === 0
    ? { role: "user", content: `*Ich gehe ${index} Schritte.* „Hallo“`, charId: null }
    : { role: "ai", content: `Antwort ${index} mit "Rede" und \`code\`.`, charId: "default_char" },
);
const loadStartedAt = performance.now();
fixture.controls.openChat({
  id: "c1",
  title: "Abend",
  playerId: "default_player",
  charId: "default_char",
  isGroup: kind === "group",
  groupId: kind === "group" ? "default_group" : undefined,
  mode: kind === "free" ? "free" : "roleplay",
  messages,
});

function ChatArea() {
  return (
    <div class="chat-area" style="height: 100vh; display: flex; flex-direction: column">
      <ChatMessageList screen={fixture.screen} />
      <ChatComposer screen={fixture.screen} />
      <ChatScreenDialogs screen={fixture.screen} />
    </div>
  );
}

const loadMs = performance.now() - loadStartedAt;
const startedAt = performance.now();
const root = document.getElementById("app");
if (root) render(<ChatArea />, root);

declare global {
  interface Window {
    chatScreen: {
      fixture: typeof fixture;
      state: typeof state;
      /** Milliseconds the chat's records took to load (normalising its messages). */
      loadMs: number;
      /** Milliseconds from rendering the open chat to the first paint after it. */
      firstPaintMs: Promise<number>;
    };
  }
}

window.chatScreen = {
  fixture,
  state,
  loadMs,
  firstPaintMs: new Promise((resolve) => {
    requestAnimationFrame(() => {
      setTimeout(() => {
        resolve(performance.now() - startedAt);
      }, 0);
    });
  }),
};
