import { memo } from "preact/compat";
import { useMemo } from "preact/hooks";
import type { EffectiveLoreEntry, ChatMessage, ChatRecord } from "../../records";
import type { InputMode } from "../input-mode";
import { MessageText } from "../MessageText";
import { VariantSwitcher } from "../VariantSwitcher";
import { generationSummary } from "./generation-summary";
import { messageLoreHints, type LoreHint } from "./lore-hints";
import { MessageActions, type MessageActionProps } from "./MessageActions";
import { MessageEditor, type MessageEditorProps } from "./MessageEditor";
import { messageMeta, type MessageMeta, type MetaSources } from "./message-meta";

// One message of the list. A row redraws only when its message or what all rows share changes;
// its body only when its text or boundary changes.

/** What every row of the open chat reads. */
export interface RowSources {
  readonly chat: Pick<ChatRecord, "mode" | "playerId" | "freeChatSettings">;
  readonly meta: MetaSources;
  /** Matched for the hints; may be an earlier list equal in all the hints read. */
  readonly loreEntries: readonly EffectiveLoreEntry[];
  readonly inputMode: InputMode;
}

export type RowActions = Omit<
  MessageActionProps,
  "message" | "index" | "ui" | "language" | "isLast"
> & {
  readonly onOpenLore: (entryId: string) => void;
  readonly onStepVariant: (index: number, step: -1 | 1) => void;
  readonly onDeleteVariant: (index: number) => void;
};

export interface MessageRowProps {
  readonly message: ChatMessage;
  readonly index: number;
  readonly isLast: boolean;
  readonly sources: RowSources;
  readonly actions: RowActions;
  readonly highlight: { readonly offset: number; readonly key: string } | null;
  /** The editor's props while this message is being edited. */
  readonly editor: Omit<MessageEditorProps, "language"> | null;
}

const ROLE_CLASSES = { user: "user-msg", ai: "ai-msg", system: "system-msg" } as const;

function Avatar({ meta }: { meta: MessageMeta }) {
  if (!meta.avatar) return null;
  if ("image" in meta.avatar) {
    return <img class="message-avatar" src={meta.avatar.image} alt="" />;
  }
  return (
    <span class="message-avatar placeholder" aria-hidden="true">
      {meta.avatar.placeholder}
    </span>
  );
}

function LoreHints(props: { hints: readonly LoreHint[]; onOpen: (id: string) => void }) {
  if (props.hints.length === 0) return null;
  const hasPlace = props.hints.some((hint) => hint.category === "location");
  return (
    <div class="message-lore-hints">
      <span>{hasPlace ? "📍 Location/Lore erkannt:" : "📚 Lore erkannt:"}</span>
      {props.hints.map((hint) => (
        <button
          key={hint.entryId}
          type="button"
          class="btn-sm"
          title={`Lore-Eintrag öffnen: ${hint.entryName}`}
          onClick={() => {
            props.onOpen(hint.entryId);
          }}
        >
          {hint.category === "location" ? "📍" : "📖"} „{hint.keyword}“ → {hint.entryName}
        </button>
      ))}
    </div>
  );
}

export const MessageRow = memo(function MessageRow(props: MessageRowProps) {
  const { message, index, sources, actions } = props;
  const { language, ui } = sources.meta;
  const meta = useMemo(() => messageMeta(sources.chat, message, sources.meta), [sources, message]);
  const loreHints = useMemo(
    () => messageLoreHints(sources.chat, message, sources.loreEntries, sources.inputMode, language),
    [sources, message, language],
  );
  const summary =
    message.role === "ai" && message.generation ? generationSummary(message.generation, ui) : null;
  return (
    <div class={`message-row ${message.role === "user" ? "from-user" : "from-other"}`}>
      <Avatar meta={meta} />
      <article class={`message ${ROLE_CLASSES[message.role]}`} data-message-index={index}>
        {message.role !== "system" && (
          <header class="message-meta">
            <strong>{meta.name}</strong>
            {meta.badge && <span class="message-badge">{meta.badge}</span>}
            {message.timestamp && <time>{message.timestamp}</time>}
          </header>
        )}
        {props.editor ? (
          <MessageEditor {...props.editor} language={language} />
        ) : (
          <MessageText
            text={message.content}
            language={language}
            messageIndex={index}
            continuationOffset={message.firstContinuationOffset}
            continuationCount={message.continuationCount}
            highlightOffset={props.highlight?.offset}
            highlightKey={props.highlight?.key}
          />
        )}
        {summary && (
          <p
            class={`generation-summary${summary.limitReached ? " limit-reached" : ""}`}
            title={summary.title}
          >
            <span>{summary.figures}</span> <span>{summary.status}</span>
          </p>
        )}
        {message.role === "ai" && (
          <VariantSwitcher
            message={message}
            language={language}
            onStep={(step) => {
              actions.onStepVariant(index, step);
            }}
            onDelete={() => {
              actions.onDeleteVariant(index);
            }}
          />
        )}
        <LoreHints hints={loreHints} onOpen={actions.onOpenLore} />
        {message.role !== "system" && (
          <MessageActions
            {...actions}
            message={message}
            index={index}
            isLast={props.isLast}
            ui={ui}
            language={language}
          />
        )}
      </article>
    </div>
  );
});
