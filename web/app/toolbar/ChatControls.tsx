import { useRef } from "preact/hooks";
import { AiStatusBar } from "./AiStatusBar";
import type { ChatControlSources } from "../../chat";
import { CONTROL_DRAWER_ID, DrawerToggle } from "./DrawerToggle";
import { GroupReplyRow } from "./GroupReplyRow";
import { LoreQuickBar } from "./LoreQuickBar";
import { Toolbar } from "./Toolbar";
import { useFold } from "./use-fold";
import "./chat-controls.css";

/**
 * The chat's control area above the composer. Only the classic chat control layout has the
 * drawer and its toggle; the compact layouts carry their tools in the composer.
 */
export function ChatControls(sources: ChatControlSources) {
  if (sources.cells.chatControlLayout.value !== "classic") return null;
  return (
    <div class="chat-controls">
      <ControlDrawer {...sources} />
      <DrawerToggle cells={sources.cells} texts={sources.texts} />
    </div>
  );
}

function ControlDrawer(sources: ChatControlSources) {
  const { cells, activeChat } = sources;
  const drawerRef = useRef<HTMLDivElement>(null);
  const open = cells.isChatControlsVisible.value;
  useFold(drawerRef, open);
  const chat = activeChat.value;
  const showsLoreBar = !(chat?.mode === "free" && !chat.freeChatSettings.useLorebook);
  const inputModeHint = inputModeHintText(sources);

  return (
    <div
      id={CONTROL_DRAWER_ID}
      ref={drawerRef}
      class={`chat-control-drawer ${open ? "open" : "closed"}`}
      role="region"
      aria-label={sources.texts.controlRegionStrings.value.region}
      aria-hidden={!open}
      inert={!open}
    >
      <div class="chat-control-drawer-content">
        {showsLoreBar && (
          <LoreQuickBar lore={sources.lore} activeChat={activeChat} lang={sources.lang} />
        )}
        <AiStatusBar
          aiStatus={sources.aiStatus}
          lore={sources.lore}
          activeChat={activeChat}
          lang={sources.lang}
        />
        <div class={`input-area toolbar-layout-${cells.toolbarLayout.value}`}>
          {chat?.isGroup === true && (
            <GroupReplyRow groupReply={sources.groupReply} uiStrings={sources.uiStrings} />
          )}
          <Toolbar
            cells={cells}
            texts={sources.texts}
            uiStrings={sources.uiStrings}
            activeChat={activeChat}
            tools={sources.tools}
          />
          {inputModeHint && <p class="input-mode-hint muted small">{inputModeHint}</p>}
        </div>
      </div>
    </div>
  );
}

function inputModeHintText(sources: ChatControlSources): string | null {
  const chat = sources.activeChat.value;
  if (chat?.mode === "free" || !sources.cells.showPlayerInputModeHint.value) return null;
  const texts = sources.inputModeTexts.value;
  return sources.playerInputMode.value === "strict"
    ? `🔒 ${texts.composerStrict}`
    : `✍️ ${texts.composerClassic}`;
}
