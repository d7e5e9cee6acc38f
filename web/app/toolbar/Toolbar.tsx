import { useComputed } from "@preact/signals";
import type { ChatRecord } from "../../records";
import {
  type ChatControlSources,
  type ToolSource,
  hasCategoryTabs,
  hasMoreButton,
  imageDot,
  parseToolbarCategory,
  speechDot,
  TOOL_SECTIONS,
  toolLabel,
  visibleToolSections,
  type ToolActionId,
  type ToolSection,
  type ToolbarLayoutStrings,
} from "../../chat";
import { ToolButton, type ToolMarker } from "./ToolButton";

type ToolbarProps = Pick<
  ChatControlSources,
  "cells" | "texts" | "uiStrings" | "activeChat" | "tools"
>;

/** A story so far that waits for a rebuild or a review is flagged; one being updated spins. */
function storylineMarkerOf(chat: ChatRecord | null, tools: ToolSource): ToolMarker | undefined {
  if (!chat) return undefined;
  const { pendingText, needsRebuild } = chat.storyline;
  if (pendingText !== "" || needsRebuild) {
    return { text: "⚠️", title: tools.storylineWarningTitle.value, class: "tool-warning" };
  }
  if (tools.storylineUpdatingChatId.value === chat.id) {
    return { text: "⟳", title: tools.storylineLabel.value, class: "storyline-spinner" };
  }
  return undefined;
}

const SECTION_LABEL_KEYS = {
  story: "groupStory",
  output: "groupOutput",
  app: "groupApp",
} as const satisfies Record<ToolSection, keyof ToolbarLayoutStrings>;

export function Toolbar({ cells, texts, uiStrings, activeChat, tools }: ToolbarProps) {
  const strings = texts.toolbarLayoutStrings.value;
  const layout = cells.toolbarLayout.value;
  const category = parseToolbarCategory(cells.toolbarCategory.value);
  const moreOpen = cells.toolbarMoreOpen.value;
  const chat = activeChat.value;
  const sections = useComputed(() =>
    visibleToolSections({
      layout: cells.toolbarLayout.value,
      category: parseToolbarCategory(cells.toolbarCategory.value),
      moreOpen: cells.toolbarMoreOpen.value,
      isFreeChat: activeChat.value?.mode === "free",
    }),
  );
  const labelTexts = {
    ui: uiStrings.value,
    toolbar: strings,
    storylineLabel: tools.storylineLabel.value,
  };
  const storylineMarker = storylineMarkerOf(chat, tools);

  const button = (id: ToolActionId) => (
    <ToolButton
      key={id}
      label={toolLabel(id, labelTexts)}
      iconsOnly={layout === "icons"}
      onClick={tools.handlers[id]}
      disabled={id === "storyline" && chat === null}
      dot={
        id === "speech"
          ? speechDot(tools.speechEnabled.value, tools.speechServerReady.value)
          : id === "image"
            ? imageDot(tools.imageServerReady.value)
            : undefined
      }
      tone={
        id === "help"
          ? "blue"
          : id === "storyline" && !storylineMarker && tools.storylineActive?.value
            ? "accent"
            : undefined
      }
      marker={id === "storyline" ? storylineMarker : undefined}
    />
  );

  return (
    <div
      role="toolbar"
      aria-label={strings.toolbarLabel}
      class={`toolbar toolbar-${layout} category-${category}${moreOpen ? " more-open" : ""}`}
    >
      {hasCategoryTabs(layout) && (
        <div role="group" aria-label={strings.toolbarLabel} class="toolbar-tabs">
          {TOOL_SECTIONS.map((section) => (
            <button
              key={section}
              type="button"
              class={`btn-sm toolbar-tab${section === category ? " accent" : ""}`}
              aria-pressed={section === category}
              onClick={() => {
                cells.toolbarCategory.value = section;
              }}
            >
              {strings[SECTION_LABEL_KEYS[section]]}
            </button>
          ))}
        </div>
      )}
      {sections.value.map(({ section, actions }) => (
        <div key={section} class={`toolbar-section section-${section}`}>
          {layout === "grouped" && (
            <div class="toolbar-section-label">{strings[SECTION_LABEL_KEYS[section]]}</div>
          )}
          <div class="toolbar-section-actions">{actions.map(button)}</div>
        </div>
      ))}
      {hasMoreButton(layout) && (
        <button
          type="button"
          class="settings-btn toolbar-more"
          aria-expanded={moreOpen}
          onClick={() => {
            cells.toolbarMoreOpen.value = !moreOpen;
          }}
        >
          {moreOpen ? strings.less : strings.more}
        </button>
      )}
    </div>
  );
}
