import type { BaseStrings } from "../../shell/i18n";
import type { SceneDraftCellsIn, SceneTools } from "./scene-tools";
import { parseSceneDraftMode } from "./scene-tasks";
import "./drafting.css";

// The scene book's generator: its toggle and, while shown, the notes, the mode and the button
// that writes a scene from them into the scene book's variation.

export function SceneDraftGenerator(props: {
  readonly tools: SceneTools;
  readonly cells: SceneDraftCellsIn;
  readonly ui: BaseStrings;
  readonly language: string;
  readonly spellcheck: boolean;
}) {
  const { tools, cells, ui } = props;
  const shown = cells.showDraftGenerator.value;
  const running = cells.isSceneDrafting.value;
  return (
    <div class="scene-draft-generator">
      <button
        type="button"
        class="settings-btn compact accent"
        onClick={() => {
          cells.showDraftGenerator.value = !shown;
        }}
      >
        {shown ? ui.hideDraft : ui.genFromDraft}
      </button>
      {shown && (
        <div class="framed draft-panel scene-draft-panel">
          <label class="setting-group">
            <span class="setting-label">{ui.draftLabel}</span>
            <textarea
              class="edit-textarea short-textarea draft-notes"
              value={cells.sceneDraftText.value}
              lang={props.language}
              spellcheck={props.spellcheck}
              onInput={(event) => {
                cells.sceneDraftText.value = event.currentTarget.value;
              }}
            />
          </label>
          <select
            class="settings-select"
            value={cells.sceneDraftMode.value}
            onChange={(event) => {
              cells.sceneDraftMode.value = parseSceneDraftMode(event.currentTarget.value);
            }}
          >
            <option value="standard">{ui.modeStandard}</option>
            <option value="extreme">{ui.modeExtreme}</option>
          </select>
          <button
            type="button"
            class="btn-send"
            disabled={running || cells.sceneDraftText.value.trim() === ""}
            onClick={() => void tools.draftScene()}
          >
            {running ? ui.genWait : ui.writeSceneBtn}
          </button>
        </div>
      )}
    </div>
  );
}
