import type { BaseStrings } from "../../shell/i18n";
import type { ChatMessage } from "../../records";
import { chatScreenTexts } from "./screen-texts";

// The buttons under a human turn or a reply, in their fixed order.

export interface MessageActionProps {
  readonly message: ChatMessage;
  readonly index: number;
  readonly ui: BaseStrings;
  readonly language: string;
  readonly isRoleplay: boolean;
  readonly isLast: boolean;
  readonly isGenerating: boolean;
  readonly isAiBusy: boolean;
  readonly onSpeak?: (index: number) => void;
  readonly onAuthorNote?: (characterId: string) => void;
  readonly onRephrase?: (index: number) => void;
  readonly onEdit: (index: number) => void;
  readonly onRegenerate: (index: number) => void;
  readonly onContinue: (index: number) => void;
  readonly onInsertAfter: (index: number) => void;
  readonly onQuickBranch: (index: number) => void;
  readonly onDelete: (index: number) => void;
  readonly onDeleteFromHere: (index: number) => void;
}

function IconButton(props: {
  icon: string;
  title: string;
  disabled?: boolean;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      class="message-action"
      title={props.title}
      aria-label={props.title}
      disabled={props.disabled}
      onClick={props.onClick}
    >
      {props.icon}
    </button>
  );
}

export function MessageActions(props: MessageActionProps) {
  const { message, index, ui } = props;
  const texts = chatScreenTexts(props.language);
  const isReply = message.role === "ai";
  const characterId = message.charId;
  const call = (action: (at: number) => void) => () => {
    action(index);
  };
  return (
    <div class="message-actions">
      {isReply && props.onSpeak && (
        <IconButton icon="🔊" title={texts.speak} onClick={call(props.onSpeak)} />
      )}
      {isReply && props.isRoleplay && props.onAuthorNote && characterId !== null && (
        <IconButton
          icon="📌"
          title={texts.authorNote}
          onClick={() => props.onAuthorNote?.(characterId)}
        />
      )}
      {!isReply && props.isRoleplay && props.onRephrase && (
        <IconButton icon="✨" title={texts.rephrase} onClick={call(props.onRephrase)} />
      )}
      <IconButton icon="✏️" title={texts.edit} onClick={call(props.onEdit)} />
      {isReply && (
        <IconButton icon="🔄" title={texts.regenerate} onClick={call(props.onRegenerate)} />
      )}
      {isReply && props.isLast && (
        <button
          type="button"
          class="message-action continue-reply"
          title={ui.continueReplyHint}
          disabled={props.isGenerating}
          onClick={call(props.onContinue)}
        >
          {ui.continueReply}
        </button>
      )}
      <IconButton icon="➕" title={texts.insertHere} onClick={call(props.onInsertAfter)} />
      <IconButton
        icon="🌿"
        title={texts.quickBranch}
        disabled={props.isAiBusy}
        onClick={call(props.onQuickBranch)}
      />
      <IconButton icon="🗑️" title={texts.delete} onClick={call(props.onDelete)} />
      <button type="button" class="message-action" onClick={call(props.onDeleteFromHere)}>
        🗑️ {texts.deleteFromHere}
      </button>
    </div>
  );
}
