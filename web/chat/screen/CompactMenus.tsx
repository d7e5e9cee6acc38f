import type { CompactMenu } from "../controls/chat-control-layout";
import { toolLabel } from "../controls/tool-actions";
import { voiceTypingLabels } from "../../shell/voice-typing";
import type { ChatScreen } from "./chat-screen-model";
import { compactMenuEntries, compactMenusOf, type CompactMenuEntry } from "./compact-menus";
import { chatScreenTexts } from "./screen-texts";

// The tool menus of the compact layouts. Every entry closes its menu before it acts.

const MENU_ICONS: Record<CompactMenu, string> = {
  story: "📁",
  media: "🎨",
  more: "⋯",
  tools: "🧰",
};

export function CompactMenus({ screen }: { screen: ChatScreen }) {
  const { cells, sources } = screen.deps;
  const layout = cells.chatControlLayout.value;
  const openMenu = cells.openCompactMenu.value;
  const texts = chatScreenTexts(sources.language.value);
  const titles: Record<CompactMenu, string> = {
    story: texts.storyMenu,
    media: texts.outputMenu,
    more: texts.moreMenu,
    tools: texts.toolsMenu,
  };
  return (
    <div class="compact-menus">
      {compactMenusOf(layout).map((menu) => (
        <div key={menu} class="compact-menu">
          <button
            type="button"
            class="btn-icon compact-menu-button"
            title={titles[menu]}
            aria-label={titles[menu]}
            aria-expanded={openMenu === menu}
            onClick={() => {
              cells.openCompactMenu.value = openMenu === menu ? null : menu;
            }}
          >
            {layout === "minimal" ? "⚙️" : MENU_ICONS[menu]}
            {layout === "double" && <span> {titles[menu]}</span>}
          </button>
          {openMenu === menu && (
            <>
              <div
                class="selection-menu-backdrop"
                onClick={() => {
                  cells.openCompactMenu.value = null;
                }}
              />
              <MenuEntries screen={screen} menu={menu} />
            </>
          )}
        </div>
      ))}
    </div>
  );
}

function MenuEntries({ screen, menu }: { screen: ChatScreen; menu: CompactMenu }) {
  const { cells, sources } = screen.deps;
  const chat = sources.openChat.value;
  const entries = compactMenuEntries(menu, {
    layout: cells.chatControlLayout.value,
    isFreeChat: chat?.mode === "free",
    isGroupChat: chat?.isGroup === true,
    voiceTyping: cells.showWindowsVoiceTypingButton.value,
  });
  const closeThen = (action: () => void) => () => {
    cells.openCompactMenu.value = null;
    action();
  };
  return (
    <div class="compact-tool-popover" role="menu">
      {entries.map((entry) => (
        <Entry key={entryKey(entry)} screen={screen} entry={entry} closeThen={closeThen} />
      ))}
    </div>
  );
}

const entryKey = (entry: CompactMenuEntry) => (entry.kind === "groupReply" ? "group" : entry.id);

function Entry(props: {
  screen: ChatScreen;
  entry: CompactMenuEntry;
  closeThen: (action: () => void) => () => void;
}) {
  const { entry, closeThen } = props;
  const { sources, controls, tools, ai, replies } = props.screen.deps;
  if (entry.kind === "groupReply") {
    const group = controls.groupReply;
    const chatId = sources.openChat.value?.id ?? "";
    return (
      <div class="compact-group-reply">
        <span>{sources.uiStrings.value.replyFrom}</span>
        {group.members.value.map((member) => (
          <button
            key={member.id}
            type="button"
            role="menuitem"
            class={member.id === group.defaultSpeakerId.value ? "accent" : ""}
            disabled={ai.session.isGenerating.value}
            onClick={closeThen(() => void replies.generateChatReply(member.id, chatId))}
          >
            {member.name}
          </button>
        ))}
      </div>
    );
  }
  if (entry.kind === "writing") {
    const labels = tools.inputToolLabels?.value;
    const writing = {
      draftEnhancer: { action: tools.enhanceDraft, label: labels?.enhance },
      voiceTyping: {
        action: tools.voiceTyping,
        label: `🎙 ${voiceTypingLabels(sources.language.value).title}`,
      },
      proofread: { action: tools.proofreadInput, label: labels?.proofread },
    }[entry.id];
    const { action } = writing;
    if (!action || writing.label === undefined) return null;
    const aiBusy = ai.session.isGenerating.value || ai.isAiTaskRunning.value;
    return (
      <button
        type="button"
        role="menuitem"
        disabled={entry.id === "voiceTyping" && aiBusy}
        onClick={closeThen(action)}
      >
        {writing.label}
      </button>
    );
  }
  const label = toolLabel(entry.id, {
    ui: sources.uiStrings.value,
    toolbar: controls.texts.toolbarLayoutStrings.value,
    storylineLabel: controls.tools.storylineLabel.value,
  });
  return (
    <button
      type="button"
      role="menuitem"
      title={label.title}
      onClick={closeThen(controls.tools.handlers[entry.id])}
    >
      {label.label}
    </button>
  );
}
