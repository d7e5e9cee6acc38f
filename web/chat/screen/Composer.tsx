import { useCallback } from "preact/hooks";
import { voiceTypingLabels } from "../../shell/voice-typing";
import { CHAT_INPUT_CLASS } from "./chat-input";
import type { ChatScreen } from "./chat-screen-model";
import { CompactStatusRow } from "./CompactStatusRow";
import { SenderBar } from "./SenderBar";
import { StorylineFlowRow } from "./StorylineFlowRow";
import { chatScreenTexts } from "./screen-texts";

// The composer area below the list: the status row of the compact layouts, the sender bar and
// the input with its buttons.

export function ChatComposer({ screen }: { screen: ChatScreen }) {
  const { deps, composer } = screen;
  const { sources, ai, cells, tools } = deps;
  const register = useCallback(
    (element: HTMLTextAreaElement | null) => {
      screen.registerInput(element);
    },
    [screen],
  );
  const chat = sources.openChat.value;
  const language = sources.language.value;
  const ui = sources.uiStrings.value;
  const texts = chatScreenTexts(language);
  const generating = ai.session.isGenerating.value;
  const aiBusy = generating || ai.isAiTaskRunning.value;
  const blank = composer.userInput.value.trim() === "";
  const voiceTypingTitle = voiceTypingLabels(language).composerTitle;
  // The minimal layout has no room beside the input: its tool menu carries these buttons.
  const showsWritingTools = cells.chatControlLayout.value !== "minimal";
  const labels = tools.inputToolLabels?.value;
  return (
    <div class={`composer layout-${cells.chatControlLayout.value}`}>
      <CompactStatusRow screen={screen} />
      <StorylineFlowRow screen={screen} />
      <SenderBar screen={screen} />
      <div class="composer-row">
        <textarea
          ref={register}
          class={CHAT_INPUT_CLASS}
          lang={language}
          spellcheck={cells.spellcheckEnabled.value}
          placeholder={chat?.mode === "free" ? texts.freePlaceholder : ui.placeholder}
          disabled={generating || !chat}
          value={composer.userInput.value}
          onInput={(event) => {
            composer.userInput.value = event.currentTarget.value;
          }}
          onKeyDown={(event) => {
            if (event.key !== "Enter" || event.shiftKey || event.isComposing) return;
            event.preventDefault();
            if (!aiBusy) void composer.sendMessage();
          }}
        />
        {showsWritingTools && cells.showWindowsVoiceTypingButton.value && tools.voiceTyping && (
          <button
            type="button"
            class="btn-icon"
            title={voiceTypingTitle}
            aria-label={voiceTypingTitle}
            disabled={aiBusy || !chat}
            // The press keeps the focus and the selection in the input voice typing writes to.
            onMouseDown={(event) => {
              event.preventDefault();
            }}
            onClick={tools.voiceTyping}
          >
            🎙
          </button>
        )}
        {showsWritingTools && labels && chat?.mode !== "free" && tools.enhanceDraft && (
          <button
            type="button"
            class="btn-icon"
            title={labels.enhanceTitle}
            disabled={aiBusy || blank}
            onClick={tools.enhanceDraft}
          >
            {labels.enhance}
          </button>
        )}
        {showsWritingTools && labels && tools.proofreadInput && (
          <button
            type="button"
            class="btn-icon"
            disabled={aiBusy || blank}
            onClick={tools.proofreadInput}
          >
            {labels.proofread}
          </button>
        )}
        <button
          type="button"
          class="btn-send"
          disabled={aiBusy || !chat}
          onClick={() => void composer.sendMessage()}
        >
          {ui.sendBtn}
        </button>
      </div>
    </div>
  );
}
