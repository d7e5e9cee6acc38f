import { familySourceText, modelFamilyLabel, modelFamilyLabels, showsVram } from "../../ai";
import { modelButtonText } from "../controls/ai-status-details";
import type { ChatScreen } from "./chat-screen-model";
import { inputModeTexts } from "./input-mode-texts";

// The status chips of the compact layouts: lore, the text AI with its model figures, the input
// mode, and in full screen the quit button.

/** The model figures in their order (model, family, RAM, VRAM): narrow windows drop some. */
const FIGURE_CLASSES = ["status-model", "status-family", "status-memory", "status-memory"];

/** A mode's name without its explanation after " – ". */
function shortModeName(name: string): string {
  return name.split(" – ")[0] ?? name;
}

export function CompactStatusRow({ screen }: { screen: ChatScreen }) {
  const { cells, sources, controls } = screen.deps;
  if (cells.chatControlLayout.value === "classic") return null;
  const { aiStatus, lore } = controls;
  const language = sources.language.value;
  const chat = sources.openChat.value;
  const status = aiStatus.koboldStatus.value;
  const loreCount = lore.entries.value.filter(
    (entry) => entry.enabled && entry.content.trim() !== "",
  ).length;
  const modelName = aiStatus.modelName.value;
  const info = aiStatus.systemInfo.value;
  const family = aiStatus.detectedModelFamily.value;
  const figures =
    modelName === null
      ? null
      : modelButtonText({
          modelName,
          familyLine: `${modelFamilyLabels(language).familyLabel}: ${modelFamilyLabel(family, language)}`,
          sourceText: familySourceText(family, language),
          ramUsedMb: info.ram_used,
          vramUsedMb: showsVram(info) ? info.vram_used : null,
        });
  const statusTitle = figures
    ? [aiStatus.statusLine.value, figures.title, figures.parts[2], figures.parts[3]].join("\n")
    : aiStatus.statusLine.value;
  const modeTexts = inputModeTexts(language);
  const strict = sources.inputMode.value === "strict";
  const showsMode = chat !== null && chat.mode !== "free" && cells.showPlayerInputModeHint.value;
  const quit = aiStatus.quitStrings.value;
  return (
    <div class="compact-status-row">
      <button
        type="button"
        class="status-chip lore-chip"
        onClick={() => {
          lore.openLoreBook(
            lore.locationPath.value.at(-1)?.id ?? (lore.selectedLoreId.value || null),
          );
        }}
      >
        📚 Lore{loreCount > 0 ? `: ${loreCount}` : ""}
      </button>
      <button
        type="button"
        class={`status-chip ai-chip ${status}`}
        title={statusTitle}
        onClick={aiStatus.openSystemMonitor}
      >
        ● {aiStatus.statusLine.value}
      </button>
      {status === "ready" && figures && (
        <span class="status-details">
          {figures.parts.map((part, index) => (
            <span key={part} class={FIGURE_CLASSES[index]}>
              {part}
            </span>
          ))}
        </span>
      )}
      {showsMode && (
        <span
          class="status-chip mode-chip"
          title={strict ? modeTexts.composerStrict : modeTexts.composerClassic}
        >
          {strict
            ? `🔒 ${shortModeName(modeTexts.strictName)}`
            : `✍️ ${shortModeName(modeTexts.classicName)}`}
        </span>
      )}
      {aiStatus.isFullscreen.value && (
        <button
          type="button"
          class="status-chip danger-outline"
          title={quit.hint}
          disabled={aiStatus.isClosing.value}
          onClick={aiStatus.quitApp}
        >
          {aiStatus.isClosing.value ? quit.pending : quit.button}
        </button>
      )}
    </div>
  );
}
