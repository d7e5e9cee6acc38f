import { useCallback } from "preact/hooks";
import "./chat-screen.css";
import { UndoBar } from "../UndoBar";
import type { ChatMessage, ChatRecord } from "../chat-types";
import type { ChatScreen } from "./chat-screen-model";
import { EmptyChatView } from "./EmptyChatView";
import { LiveBubble } from "./LiveBubble";
import { messageLoreHints } from "./lore-hints";
import { messageMeta } from "./message-meta";
import { MessageRow } from "./MessageRow";

// The open chat's messages, the live bubble of a running reply and the undo offer of the last
// deletion. The list is the element that scrolls.

function continuationIndexOf(target: EventTarget | null): number | null {
  if (!(target instanceof Element)) return null;
  const marker = target.closest("[data-continuation-message-index]");
  const index = Number(marker?.getAttribute("data-continuation-message-index"));
  return marker && Number.isInteger(index) ? index : null;
}

export function ChatMessageList({ screen }: { screen: ChatScreen }) {
  const { deps, scroll, editing } = screen;
  const attach = useCallback(
    (element: HTMLDivElement | null) => {
      scroll.attach(element);
    },
    [scroll],
  );
  const chat = deps.sources.openChat.value;
  return (
    <div
      class="chat-history"
      ref={attach}
      onClick={(event) => {
        const index = continuationIndexOf(event.target);
        if (index !== null) scroll.scrollToContinuation(index);
      }}
    >
      {chat && <Messages screen={screen} chat={chat} editingIndex={editing.editingIndex.value} />}
      <LiveBubble screen={screen} />
      <UndoBar
        record={deps.records.undoRecord.value}
        language={deps.sources.language.value}
        onUndo={() => {
          deps.records.deletes.undoDelete();
        }}
        onDismiss={() => {
          deps.records.deletes.dismissUndo();
        }}
      />
    </div>
  );
}

function Messages(props: { screen: ChatScreen; chat: ChatRecord; editingIndex: number }) {
  const { screen, chat } = props;
  const { deps, editing, insert, scroll } = screen;
  const { sources, ai, records, replies, tools, controls } = deps;
  if (chat.messages.length === 0) {
    return ai.session.isGenerating.value ? null : <EmptyChatView screen={screen} chat={chat} />;
  }
  const language = sources.language.value;
  const ui = sources.uiStrings.value;
  const metaSources = {
    directory: sources.directory.value,
    characters: deps.characters.value,
    language,
    ui,
  };
  const loreEntries = controls.lore.entries.value;
  const mode = sources.inputMode.value;
  const highlight = scroll.highlight.value;
  const isGenerating = ai.session.isGenerating.value;
  const isAiBusy = isGenerating || ai.isAiTaskRunning.value;
  const editsHere = editing.editingChatId.value === chat.id;
  const actions = {
    isRoleplay: chat.mode !== "free",
    isGenerating,
    isAiBusy,
    onSpeak: tools.speakReply,
    onAuthorNote: chat.mode === "free" ? undefined : tools.openAuthorNote,
    onRephrase: tools.rewriteMessage,
    onEdit: editing.startEditMessage,
    onRegenerate: (index: number) => void replies.regenerateReply(index),
    onContinue: (index: number) => void replies.continueReply(index),
    onInsertAfter: insert.openInsertPlayerMessage,
    onQuickBranch: (index: number) => void records.quickBranch(index),
    onDelete: (index: number) => void records.deletes.deleteMessage(index),
    onDeleteFromHere: (index: number) => void records.deletes.deleteFromHere(index),
  };
  const editorFor = (index: number) =>
    editsHere && props.editingIndex === index
      ? {
          text: editing.editingText.value,
          spellcheck: deps.cells.spellcheckEnabled.value,
          onInput: (text: string) => {
            editing.editingText.value = text;
          },
          onSave: () => void editing.saveEditMessage(index),
          onCancel: editing.cancelEditMessage,
          onProofread: tools.proofreadInput,
        }
      : null;
  const last = chat.messages.length - 1;
  return (
    <>
      {chat.messages.map((message: ChatMessage, index) => (
        <MessageRow
          key={index}
          message={message}
          index={index}
          meta={messageMeta(chat, message, metaSources)}
          language={language}
          ui={ui}
          highlight={
            highlight?.chatId === chat.id && highlight.messageIndex === index ? highlight : null
          }
          loreHints={messageLoreHints(chat, message, loreEntries, mode, language)}
          onOpenLore={controls.lore.openLoreBook}
          onStepVariant={(at, step) => void records.stepVariant(at, step)}
          onDeleteVariant={(at) => void records.deleteVariant(at)}
          editor={editorFor(index)}
          actions={{ ...actions, isLast: index === last }}
        />
      ))}
    </>
  );
}
