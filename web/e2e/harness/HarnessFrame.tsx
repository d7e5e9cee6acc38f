import { useEffect, useRef } from "preact/hooks";
import { APP_VERSION } from "../../shell/app-version";
import { AppContainer } from "../../shell/appearance";
import { AppDialogView, type AppDialogService } from "../../shell/dialogs";
import { useChatAreaWidthClass } from "../../shell/frame";
import { SettingsDialog } from "../../app/settings/dialog";
import type { SettingsFixture } from "../../app/settings/settings-fixture";
import type { AppState } from "../../app/state";
import { ChatControls } from "../../app/toolbar";
import type { ChatControlSources } from "../../chat";

interface HarnessFrameProps {
  readonly state: AppState;
  readonly settings: SettingsFixture;
  readonly controls: ChatControlSources;
  readonly dialogs: AppDialogService;
}

/**
 * The three columns with stand-ins where the chat screens will draw: the profile panel's and
 * the scenery panel's content, the message list and the composer.
 */
export function HarnessFrame({ state, settings, controls, dialogs }: HarnessFrameProps) {
  const chatArea = useRef<HTMLElement>(null);
  const history = useRef<HTMLDivElement>(null);
  const widthClass = useChatAreaWidthClass(chatArea);
  useEffect(() => {
    // Off-screen messages have estimated heights; bringing the last one into view lays out
    // what is needed to land at the true end.
    history.current?.lastElementChild?.scrollIntoView({ block: "end" });
  }, []);
  const ui = controls.uiStrings.value;
  const chat = state.chats.openChat.value;
  return (
    <AppContainer
      appearance={settings.appearance}
      cells={state.appearance}
      lang={state.shell.lang}
      spellcheckEnabled={state.layout.spellcheckEnabled}
    >
      <aside class="sidebar" id="profile-sidebar" aria-label={ui.leftPanelLabel}>
        <div class="harness-tabs">
          <span class="active">{ui.tabChar}</span>
          <span>{ui.tabGroup}</span>
          <span>{ui.tabPlayer}</span>
        </div>
        {["Mira", "Aldric", "Die Wirtin", "Hauptmann Roe"].map((name) => (
          <div key={name} class="harness-profile">
            {name}
          </div>
        ))}
      </aside>
      <section ref={chatArea} class={`chat-area ${widthClass}`}>
        <header class="chat-header">
          <button type="button" class="panel-toggle left" title={ui.hideLeftPanel}>
            ◀ <span class="panel-toggle-label">{ui.leftPanelLabel}</span>
          </button>
          <span class="chat-header-wordmark">ZANTO</span>
          <span class="chat-header-divider" />
          <span class="chat-header-title">{chat?.title}</span>
          <span class="app-version">v{APP_VERSION}</span>
          <button type="button" class="panel-toggle right" title={ui.hideRightPanel}>
            <span class="panel-toggle-label">{ui.rightPanelLabel}</span> ▶
          </button>
        </header>
        <div class="chat-history" ref={history}>
          {chat?.messages.map((message, index) => (
            <div key={index} class={`harness-message ${message.role}`}>
              {message.content}
            </div>
          ))}
        </div>
        <ChatControls {...controls} />
        <div class="harness-composer">
          <span class="muted small">{ui.messageSenderLabel} Mira</span>
          <textarea class="harness-input" placeholder={ui.placeholder} />
        </div>
      </section>
      <aside class="right-panel" id="scene-image-sidebar" aria-label={ui.rightPanelLabel}>
        <div class="harness-scene">🏞️</div>
      </aside>
      <SettingsDialog {...settings.sources} />
      <AppDialogView dialogs={dialogs} />
    </AppContainer>
  );
}
