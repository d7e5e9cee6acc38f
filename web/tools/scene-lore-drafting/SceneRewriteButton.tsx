import type { BaseStrings } from "../../shell/i18n";
import type { SceneDraftCellsIn, SceneTools } from "./scene-tools";

// The scene book's rewrite button.

export function SceneRewriteButton(props: {
  readonly tools: SceneTools;
  readonly cells: SceneDraftCellsIn;
  readonly ui: BaseStrings;
}) {
  const running = props.cells.isSceneRewriting.value;
  return (
    <button
      type="button"
      class="settings-btn compact"
      disabled={running}
      onClick={() => void props.tools.rewriteScene()}
    >
      {running ? props.ui.rewriteWait : props.ui.rewriteBtn}
    </button>
  );
}
