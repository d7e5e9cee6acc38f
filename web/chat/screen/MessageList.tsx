import { useEffect, useMemo, useRef } from "preact/hooks";
import "./chat-screen.css";
import { UndoBar } from "../UndoBar";
import type { ChatRecord, ChatMessage } from "../../records";
import type { ChatScreen } from "./chat-screen-model";
import { estimatedLines, rowBlocks, type RowBlock } from "./drawn-rows";
import { EmptyChatView } from "./EmptyChatView";
import { LiveBubble } from "./LiveBubble";
import { entriesForHints } from "./lore-hints";
import { MessageRow, type RowActions, type RowSources } from "./MessageRow";
import { PENDING_BLOCK_CLASS, pendingBlockAttribute } from "./rows-near-view";

// The open chat's messages, the live bubble of a running reply and the undo offer of the last
// deletion. The list is the element that scrolls.

function continuationIndexOf(target: EventTarget | null): number | null {
  if (!(target instanceof Element)) return null;
  const marker = target.closest("[data-continuation-message-index]");
  const index = Number(marker?.getAttribute("data-continuation-message-index"));
  return marker && Number.isInteger(index) ? index : null;
}

export function ChatMessageList({ screen }: { screen: ChatScreen }) {
  const { deps, scroll } = screen;
  const chat = deps.sources.openChat.value;
  return (
    <div
      class="chat-history"
      ref={scroll.attach}
      onClick={(event) => {
        const index = continuationIndexOf(event.target);
        if (index !== null) scroll.scrollToContinuation(index);
      }}
    >
      {chat && <Messages screen={screen} chat={chat} />}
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

/**
 * The rows. What they share is handed down as values that stay the same while only the messages
 * change, so appending a message or streaming a reply redraws no row that did not change.
 */
function Messages({ screen, chat }: { screen: ChatScreen; chat: ChatRecord }) {
  const { deps, editing, insert, scroll } = screen;
  const { sources, ai, records, replies, tools, controls } = deps;
  const language = sources.language.value;
  const ui = sources.uiStrings.value;
  const directory = sources.directory.value;
  const characters = deps.characters.value;
  const hintEntries = useRef(controls.lore.entries.peek());
  hintEntries.current = entriesForHints(hintEntries.current, controls.lore.entries.value);
  const loreEntries = hintEntries.current;
  const mode = sources.inputMode.value;
  const isGenerating = ai.session.isGenerating.value;
  const isAiBusy = isGenerating || ai.isAiTaskRunning.value;
  const { mode: chatMode, playerId, freeChatSettings } = chat;
  const rowSources = useMemo<RowSources>(
    () => ({
      chat: { mode: chatMode, playerId, freeChatSettings },
      meta: { directory, characters, language, ui },
      loreEntries,
      inputMode: mode,
    }),
    [chatMode, playerId, freeChatSettings, directory, characters, language, ui, loreEntries, mode],
  );
  const isRoleplay = chatMode !== "free";
  const actions = useMemo<RowActions>(
    () => ({
      isRoleplay,
      isGenerating,
      isAiBusy,
      onSpeak: tools.speakReply,
      onAuthorNote: isRoleplay ? tools.openAuthorNote : undefined,
      onRephrase: tools.rewriteMessage,
      onEdit: editing.startEditMessage,
      onRegenerate: (index) => void replies.regenerateReply(index),
      onContinue: (index) => void replies.continueReply(index),
      onInsertAfter: insert.openInsertPlayerMessage,
      onQuickBranch: (index) => void records.quickBranch(index),
      onDelete: (index) => void records.deletes.deleteMessage(index),
      onDeleteFromHere: (index) => void records.deletes.deleteFromHere(index),
      onOpenLore: controls.lore.openLoreBook,
      onStepVariant: (index, step) => void records.stepVariant(index, step),
      onDeleteVariant: (index) => void records.deleteVariant(index),
    }),
    [isRoleplay, isGenerating, isAiBusy, tools, editing, replies, insert, records, controls],
  );
  const drawnRows = scroll.drawnRows.value;
  const highlight = scroll.highlight.value;
  const editingIndex = editing.editingChatId.value === chat.id ? editing.editingIndex.value : -1;
  const editingText = editing.editingText.value;
  const spellcheck = deps.cells.spellcheckEnabled.value;
  const proofreadLabel = tools.inputToolLabels?.value.proofread;
  const editor = useMemo(
    () => ({
      text: editingText,
      spellcheck,
      onInput: (text: string) => {
        editing.editingText.value = text;
      },
      onSave: () => void editing.saveEditMessage(editingIndex),
      onCancel: editing.cancelEditMessage,
      ...(tools.proofreadEdit && proofreadLabel !== undefined
        ? { proofread: { label: proofreadLabel, onClick: tools.proofreadEdit } }
        : {}),
    }),
    [editingText, spellcheck, editingIndex, editing, tools, proofreadLabel],
  );
  const count = chat.messages.length;
  if (count === 0) {
    return isGenerating ? null : <EmptyChatView screen={screen} chat={chat} />;
  }
  const rowFor = (index: number, message: ChatMessage) => (
    <MessageRow
      key={index}
      message={message}
      index={index}
      isLast={index === count - 1}
      sources={rowSources}
      actions={actions}
      highlight={
        highlight?.chatId === chat.id && highlight.messageIndex === index ? highlight : null
      }
      editor={index === editingIndex ? editor : null}
    />
  );
  return (
    <div class="message-rows" key={chat.id}>
      {rowBlocks(drawnRows, chat.id, count, editingIndex).map((block) =>
        block.drawn ? (
          chat.messages
            .slice(block.first, block.end)
            .map((message, at) => rowFor(block.first + at, message))
        ) : (
          <PendingBlock
            key={`pending:${block.first}`}
            block={block}
            messages={chat.messages}
            watch={scroll.watchPendingBlock}
          />
        ),
      )}
    </div>
  );
}

/** A block of messages not drawn yet: one empty box of about their height, drawn once near. */
function PendingBlock(props: {
  block: RowBlock;
  messages: readonly ChatMessage[];
  watch: (box: Element) => (() => void) | undefined;
}) {
  const { block, messages, watch } = props;
  const box = useRef<HTMLDivElement | null>(null);
  useEffect(() => (box.current ? watch(box.current) : undefined), [watch]);
  const lines = messages
    .slice(block.first, block.end)
    .reduce((sum, message) => sum + estimatedLines(message.content), 0);
  return (
    <div
      ref={box}
      class={PENDING_BLOCK_CLASS}
      style={{ "--rows": String(block.end - block.first), "--text-lines": String(lines) }}
      {...pendingBlockAttribute(block.first)}
    />
  );
}
