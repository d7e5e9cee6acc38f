import { useMemo, useRef } from "preact/hooks";
import { ChatComposer, ChatHeader, ChatMessageList, ProfilePanel } from "../../chat";
import { ScenePanel } from "../../tools";
import { LoreTabBody } from "../../story/lorebook";
import { APP_VERSION } from "../../shell/app-version";
import { useChatAreaWidthClass } from "../../shell/frame";
import { pickEnglish } from "../../shell/languages";
import { scaledForPanel } from "../../shell/panel-pictures";
import { OnFirstUse } from "../../shell/on-first-use";
import { UPDATE_LINK_LABELS } from "../../shell/links";
import { createInterfaceSetters } from "../state";
import { ChatControls } from "../toolbar";
import type { ZantoPage } from "./create-page";
import { ChatModeButtons } from "./ChatModeButtons";
import { workspaceViews } from "./workspace-views-part";

/**
 * The three columns: the profile panel, the chat area with its header, message list, control
 * drawer and composer, and the scenery panel with the open chat's picture; then the settings
 * dialog, loaded on first use.
 */
export function PageFrame({ page }: { page: ZantoPage }) {
  const { state, chatControls, aiScreens } = page;
  const chatArea = useRef<HTMLElement>(null);
  const widthClass = useChatAreaWidthClass(chatArea);
  const setters = useMemo(() => createInterfaceSetters(state), [state]);
  const ui = page.language.uiStrings.value;
  const { isLeftPanelVisible, isRightPanelVisible } = state.layout;
  const leftOpen = isLeftPanelVisible.value;
  const rightOpen = isRightPanelVisible.value;
  const updateLinkLabel = pickEnglish(UPDATE_LINK_LABELS, state.shell.lang.value);
  return (
    <>
      {leftOpen && (
        <aside class="sidebar" id="profile-sidebar" aria-label={ui.leftPanelLabel}>
          <div class="profile-panel-slot">
            <ProfilePanel
              panel={page.profilePanel}
              loreTab={
                <LoreTabBody
                  book={page.loreBook}
                  openHelp={() => {
                    page.help.openHelp("section-6");
                  }}
                />
              }
            />
          </div>
        </aside>
      )}
      <section ref={chatArea} class={`chat-area ${widthClass}`}>
        <header class="chat-header">
          <PanelToggle
            side="left"
            open={leftOpen}
            label={ui.leftPanelLabel}
            title={leftOpen ? ui.hideLeftPanel : ui.showLeftPanel}
            onToggle={setters.toggleLeftPanel}
          />
          <button
            type="button"
            class="chat-header-brand"
            title={updateLinkLabel}
            aria-label={updateLinkLabel}
            onClick={() => void page.openTrustedLink("website")}
          >
            <span class="chat-header-wordmark">
              ZANTO<span class="chat-header-brand-dot">.</span>
            </span>
            <span class="chat-header-divider" />
            <span class="chat-header-product">
              <span>Roleplay &amp; Story</span>
              <span>Local AI</span>
            </span>
            <span class="app-version" aria-label={`Version v${APP_VERSION}`}>
              v{APP_VERSION}
            </span>
          </button>
          <span class="chat-header-divider" />
          <ChatModeButtons panel={page.profilePanel} />
          <ChatHeader sources={page.chatList.sources} />
          <PanelToggle
            side="right"
            open={rightOpen}
            label={ui.rightPanelLabel}
            title={rightOpen ? ui.hideRightPanel : ui.showRightPanel}
            onToggle={setters.toggleRightPanel}
          />
        </header>
        <ChatMessageList screen={page.chatScreen} />
        <ChatControls {...chatControls} />
        <ChatComposer screen={page.chatScreen} />
      </section>
      {rightOpen && (
        <aside class="right-panel" id="scene-image-sidebar" aria-label={ui.rightPanelLabel}>
          <div class="scene-panel-slot">
            <ScenePanel
              sceneImage={state.chats.openChat.value?.sceneImage ?? ""}
              comfyOnline={aiScreens.control.comfyOnline}
              ui={ui}
              openImageDialog={page.services.pictures.openImageDialog}
              removeSceneImage={() => void page.chatList.records.removeSceneImage()}
              scalePicture={scaledForPanel}
            />
          </div>
        </aside>
      )}
      <OnFirstUse part={workspaceViews} isOpen={() => state.workspaces.settingsOpen.value}>
        {(views) => <views.Settings page={page} />}
      </OnFirstUse>
    </>
  );
}

interface PanelToggleProps {
  readonly side: "left" | "right";
  readonly open: boolean;
  readonly label: string;
  readonly title: string;
  readonly onToggle: () => void;
}

/** A header corner's button that shows or hides the side panel; its arrow points the way. */
function PanelToggle({ side, open, label, title, onToggle }: PanelToggleProps) {
  const towardsLeft = (side === "left") === open;
  return (
    <button
      type="button"
      class={`panel-toggle ${side}`}
      title={title}
      aria-expanded={open}
      onClick={onToggle}
    >
      {towardsLeft && "◀ "}
      <span class="panel-toggle-label">{label}</span>
      {!towardsLeft && " ▶"}
    </button>
  );
}
