import { ServerButton } from "../../ai";
import type { ChatRecord } from "../../records";
import type { ChatScreen } from "./chat-screen-model";
import { CompactMenus } from "./CompactMenus";
import { chatScreenTexts } from "./screen-texts";
import { selectedChoice, senderChoices, senderHint } from "./sender-choices";

// The bar above the input: who the next turn is from, and the actions that stay at hand in
// every layout (force a reply, insert a player turn, start or stop the text AI).

function SenderSelect({ screen, chat }: { screen: ChatScreen; chat: ChatRecord }) {
  const { sources, cells } = screen.deps;
  const ui = sources.uiStrings.value;
  const directory = sources.directory.value;
  const choices = senderChoices(chat, directory, ui);
  const current = selectedChoice(chat, sources.senderSelection.value, directory, ui);
  const open = cells.senderMenuOpen.value;
  const close = () => {
    cells.senderMenuOpen.value = false;
  };
  return (
    <div class="sender-select">
      <span class="sender-label">{ui.messageSenderLabel}</span>
      <button
        type="button"
        class="sender-button"
        aria-haspopup="listbox"
        aria-expanded={open}
        onClick={() => {
          cells.senderMenuOpen.value = !open;
        }}
      >
        {current.label} <span aria-hidden="true">{open ? "⌃" : "⌄"}</span>
      </button>
      {open && (
        <>
          <div class="selection-menu-backdrop" onClick={close} />
          <ul class="sender-menu" role="listbox">
            {choices.map((choice) => (
              <li key={choice.selection} role="option" aria-selected={choice === current}>
                <button
                  type="button"
                  class={choice.selection === current.selection ? "selected" : ""}
                  onClick={() => {
                    close();
                    sources.senderSelection.value = choice.selection;
                    screen.focusInputSoon();
                  }}
                >
                  {choice.label}
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
      {cells.chatControlLayout.value === "classic" && (
        <p class="sender-hint muted small">{senderHint(current.kind, ui)}</p>
      )}
    </div>
  );
}

function FreeChatLabel({ screen }: { screen: ChatScreen }) {
  const texts = chatScreenTexts(screen.deps.sources.language.value);
  return (
    <div class="sender-select free">
      <strong>💬 {texts.freeChatLabel}</strong>
      {screen.deps.cells.chatControlLayout.value === "classic" && (
        <span class="muted small">{texts.freeChatSubtitle}</span>
      )}
    </div>
  );
}

function PrimaryActions({ screen, chat }: { screen: ChatScreen; chat: ChatRecord | null }) {
  const { deps } = screen;
  const { sources, ai, controls, replies } = deps;
  const ui = sources.uiStrings.value;
  const texts = chatScreenTexts(sources.language.value);
  const short = controls.texts.toolbarLayoutStrings.value;
  const busy = ai.session.isGenerating.value || ai.isAiTaskRunning.value;
  const noMembers = chat?.isGroup === true && controls.groupReply.members.value.length === 0;
  const forceLabel = chat?.mode === "free" ? `💬 ${texts.generateReply}` : ui.forceReply;
  return (
    <div class="sender-actions">
      <button
        type="button"
        class="btn-icon accent"
        title={forceLabel}
        disabled={busy || noMembers || !chat}
        onClick={() => void replies.forceReply()}
      >
        <span class="label-full">{forceLabel}</span>
        <span class="label-short">🪄 {short.shortForce}</span>
      </button>
      <button
        type="button"
        class="btn-icon"
        title={ui.insertPlayerMessage}
        disabled={busy || !chat}
        onClick={() => {
          screen.insert.openInsertPlayerMessage();
        }}
      >
        <span class="label-full">{ui.insertPlayerMessage}</span>
        <span class="label-short">✍️ {short.shortInsert}</span>
      </button>
      <ServerButton
        language={sources.language}
        koboldStatus={ai.koboldStatus}
        onClick={deps.startOrStopKobold}
      />
    </div>
  );
}

export function SenderBar({ screen }: { screen: ChatScreen }) {
  const { sources, cells, controls } = screen.deps;
  const layout = cells.chatControlLayout.value;
  const region = controls.texts.controlRegionStrings.value;
  const texts = chatScreenTexts(sources.language.value);
  const chat = sources.openChat.value;
  if (layout === "classic" && !cells.isMessageSenderBarVisible.value) {
    return (
      <button
        type="button"
        class="sender-bar-collapsed"
        title={region.senderShow}
        onClick={() => {
          cells.isMessageSenderBarVisible.value = true;
        }}
      >
        ▲ <span>{region.senderShow}</span>
      </button>
    );
  }
  return (
    <div class={`sender-bar layout-${layout}`} role="region" aria-label={texts.senderRegion}>
      {chat &&
        (chat.mode === "free" ? (
          <FreeChatLabel screen={screen} />
        ) : (
          <SenderSelect screen={screen} chat={chat} />
        ))}
      <PrimaryActions screen={screen} chat={chat} />
      {layout === "classic" ? (
        <button
          type="button"
          class="sender-bar-hide"
          title={region.senderHide}
          onClick={() => {
            cells.isMessageSenderBarVisible.value = false;
          }}
        >
          ✕ <span class="visually-hidden">{region.senderHide}</span>
        </button>
      ) : (
        <CompactMenus screen={screen} />
      )}
    </div>
  );
}
