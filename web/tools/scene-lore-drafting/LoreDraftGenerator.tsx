import type { LoreEntry } from "../../records";
import type { BaseStrings } from "../../shell/i18n";
import type { LoreDraftCellsIn, LoreDrafter } from "./lore-drafter";
import "./drafting.css";

// The lore entry's generator: its toggle, the notes panel while shown, and the preview card
// while a draft made for this entry waits.

const GENERATE_LABEL = "🪄 Generieren";
const APPLY_LABEL = "✔️ Als Lore übernehmen";

export function LoreDraftGenerator(props: {
  readonly drafter: LoreDrafter;
  readonly cells: LoreDraftCellsIn;
  readonly entry: LoreEntry;
  readonly ui: BaseStrings;
  readonly language: string;
  readonly spellcheck: boolean;
}) {
  const { drafter, cells, ui } = props;
  const shown = cells.showLoreGenerator.value;
  const running = cells.isLoreDrafting.value;
  const preview = cells.loreRewrittenText.value;
  const error = cells.loreDraftError.value;
  return (
    <div class="lore-draft-generator">
      <button
        type="button"
        class="settings-btn compact accent"
        onClick={() => {
          cells.showLoreGenerator.value = !shown;
        }}
      >
        {shown ? ui.hideDraft : ui.genFromDraft}
      </button>
      {shown && (
        <div class="framed draft-panel lore-draft-panel">
          <label class="setting-group">
            <span class="setting-label">{ui.draftLabel}</span>
            <textarea
              class="edit-textarea short-textarea draft-notes"
              value={cells.loreDraftText.value}
              lang={props.language}
              spellcheck={props.spellcheck}
              onInput={(event) => {
                drafter.editNotes(event.currentTarget.value);
              }}
            />
          </label>
          <button
            type="button"
            class="btn-send"
            disabled={running || cells.loreDraftText.value.trim() === ""}
            onClick={() => void drafter.draftLoreEntry()}
          >
            {running ? ui.genWait : GENERATE_LABEL}
          </button>
        </div>
      )}
      {error !== "" && (
        <p class="notice error tool-error" role="alert">
          {error}
        </p>
      )}
      {preview !== "" && cells.lorePreviewTargetId.value === props.entry.id && (
        <div class="framed draft-preview lore-draft-preview">
          <strong>{ui.kiVar}</strong>
          <textarea class="edit-textarea" value={preview} readOnly />
          <div class="draft-preview-actions">
            <button type="button" class="btn-sm accent" onClick={drafter.applyPreview}>
              {APPLY_LABEL}
            </button>
            <button type="button" class="btn-sm" onClick={drafter.copyPreview}>
              {ui.copyTxt}
            </button>
            <button type="button" class="btn-sm" onClick={drafter.discardPreview}>
              {ui.discardTxt}
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
