import { LiveReplyReadout } from "../../ai";
import { GrowingMessageText } from "../GrowingMessageText";
import type { ChatScreen } from "./chat-screen-model";

// The bubble of the reply being generated. It alone reads the streamed text, so a new piece
// re-renders this bubble and nothing of the list above it.

export function LiveBubble({ screen }: { screen: ChatScreen }) {
  const { ai, cells, replies, sources } = screen.deps;
  const chat = sources.openChat.value;
  if (!ai.session.isGenerating.value || ai.theaterTurnRunning.value || !chat) return null;
  const language = sources.language.value;
  return (
    <div class="message-row from-other live-bubble" ref={screen.scroll.attachLiveBubble}>
      <span class="message-avatar placeholder" aria-hidden="true">
        🤖
      </span>
      <div class="message ai-msg">
        <LiveReplyReadout
          session={ai.session}
          systemInfo={ai.systemInfo.value}
          language={language}
          displayMode={cells.responseDisplayMode.value}
          held={replies.heldReplyChatId.value === chat.id}
          onPlay={screen.deps.openWaitingGames}
          renderText={(text) => <GrowingMessageText text={text} language={language} />}
        />
      </div>
    </div>
  );
}
