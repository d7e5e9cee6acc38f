import type { ReadonlySignal } from "@preact/signals";
import type { BaseStrings } from "../../shell/i18n";

export interface ScenePanelProps {
  /** The open chat's picture as a data URL, empty for none. */
  sceneImage: string;
  comfyOnline: ReadonlySignal<boolean>;
  ui: BaseStrings;
  openImageDialog: () => void;
  removeSceneImage: () => void;
}

/** The right panel: the open chat's scene picture, or a button that asks for one. */
export function ScenePanel({
  sceneImage,
  comfyOnline,
  ui,
  openImageDialog,
  removeSceneImage,
}: ScenePanelProps) {
  if (sceneImage !== "") {
    return (
      <div class="scene-panel">
        <img class="scene-image" src={sceneImage} alt="Szenerie" />
        <button type="button" onClick={openImageDialog}>
          {ui.newImgBtn}
        </button>
        <button type="button" onClick={removeSceneImage}>
          {ui.delImgBtn}
        </button>
      </div>
    );
  }
  const online = comfyOnline.value;
  return (
    <div class="scene-panel">
      <button type="button" class="scene-placeholder" onClick={openImageDialog}>
        <span aria-hidden="true">🎨</span>
        <span>{ui.genImgBtn}</span>
        <span style={{ color: online ? "#10b981" : "#ef4444" }}>
          {online ? "ComfyUI ist verbunden" : "ComfyUI ist offline"}
        </span>
      </button>
    </div>
  );
}
