import { useCallback } from "preact/hooks";
import { CHAT_INPUT_CLASS } from "./chat-input";
import type { ChatScreen } from "./chat-screen-model";
import { CompactStatusRow } from "./CompactStatusRow";
import { SenderBar } from "./SenderBar";
import { chatScreenTexts } from "./screen-texts";

// The composer area below the list: the status row of the compact layouts, the sender bar and
// the input with its buttons.

const INPUT_MIN_PX = 60;
const INPUT_MAX_PX = 260;
const INPUT_MAX_SHARE = 0.32;

function fitInputHeight(input: HTMLTextAreaElement) {
  requestAnimationFrame(() => {
    input.style.height = "auto";
    const limit = Math.min(INPUT_MAX_PX, window.innerHeight * INPUT_MAX_SHARE);
    input.style.height = `${Math.max(INPUT_MIN_PX, Math.min(limit, input.scrollHeight))}px`;
  });
}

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
  const showsWritingTools = cells.chatControlLayout.value !== "minimal";
  return (
    <div class={`composer layout-${cells.chatControlLayout.value}`}>
      <CompactStatusRow screen={screen} />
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
            fitInputHeight(event.currentTarget);
          }}
          onKeyDown={(event) => {
            if (event.key !== "Enter" || event.shiftKey || event.isComposing) return;
            event.preventDefault();
            if (!aiBusy) void composer.sendMessage();
          }}
        />
        {showsWritingTools && tools.voiceTyping && (
          <button
            type="button"
            class="btn-icon"
            title={texts.voiceTyping}
            disabled={aiBusy || !chat}
            onClick={tools.voiceTyping}
          >
            🎙
          </button>
        )}
        {showsWritingTools && chat?.mode !== "free" && tools.enhanceDraft && (
          <button
            type="button"
            class="btn-icon"
            title={texts.draftEnhancer}
            disabled={aiBusy || blank}
            onClick={tools.enhanceDraft}
          >
            ✨
          </button>
        )}
        {showsWritingTools && tools.proofreadInput && (
          <button
            type="button"
            class="btn-icon"
            title={texts.proofread}
            disabled={aiBusy || blank}
            onClick={tools.proofreadInput}
          >
            📝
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
