import { useComputed } from "@preact/signals";
import { familySourceText, modelFamilyLabel, modelFamilyLabels, showsVram } from "../../ai";
import {
  locationPathText,
  locationPathTitle,
  loreMatchSummary,
  modelButtonText,
  type ChatControlSources,
} from "../../chat";

type AiStatusBarProps = Pick<ChatControlSources, "aiStatus" | "lore" | "activeChat" | "lang">;

export function AiStatusBar({ aiStatus, lore, activeChat, lang }: AiStatusBarProps) {
  const status = aiStatus.koboldStatus.value;
  const ready = status === "ready";
  const path = lore.locationPath.value;
  const chat = activeChat.value;
  const usesLore = chat !== null && (chat.mode !== "free" || chat.freeChatSettings.useLorebook);
  const matchSummary = useComputed(() =>
    loreMatchSummary(lore.matches.value, new Set(lore.locationPath.value.map((p) => p.id))),
  );
  const model = useComputed(() => {
    const name = aiStatus.modelName.value;
    if (name === null) return null;
    const family = aiStatus.detectedModelFamily.value;
    const info = aiStatus.systemInfo.value;
    return modelButtonText({
      modelName: name,
      familyLine: `${modelFamilyLabels(lang.value).familyLabel}: ${modelFamilyLabel(family, lang.value)}`,
      sourceText: familySourceText(family, lang.value),
      ramUsedMb: info.ram_used,
      vramUsedMb: showsVram(info) ? info.vram_used : null,
    });
  });
  const quit = aiStatus.quitStrings.value;
  const closing = aiStatus.isClosing.value;
  const currentLocation = path.at(-1);

  return (
    <div class={`status-bar${status === "loading" || ready ? ` ${status}` : ""}`}>
      <span class="status-line">{aiStatus.statusLine.value}</span>
      {ready && currentLocation && (
        <button
          type="button"
          class="status-detail location-path"
          title={locationPathTitle(locationPathText(path))}
          onClick={() => {
            lore.openLoreBook(currentLocation.id);
          }}
        >
          📍 {locationPathText(path)}
        </button>
      )}
      {ready && usesLore && matchSummary.value && (
        <button
          type="button"
          class="status-detail lore-match"
          title={matchSummary.value.title}
          onClick={() => {
            if (matchSummary.value) lore.openLoreBook(matchSummary.value.entryId);
          }}
        >
          {matchSummary.value.label}
          {matchSummary.value.badge && <span class="badge">{matchSummary.value.badge}</span>}
        </button>
      )}
      {ready && model.value && (
        <button
          type="button"
          class="status-detail model-figures"
          title={model.value.title}
          onClick={aiStatus.openSystemMonitor}
        >
          {model.value.parts.map((part, index) => (
            <span key={index} class="model-figure">
              {part}
            </span>
          ))}
        </button>
      )}
      {aiStatus.isFullscreen.value && (
        <button
          type="button"
          class="status-detail quit-button danger-outline"
          title={quit.hint}
          aria-label={quit.hint}
          disabled={closing}
          onClick={aiStatus.quitApp}
        >
          {closing ? quit.pending : quit.button}
        </button>
      )}
    </div>
  );
}
