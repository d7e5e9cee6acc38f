import type { ReadonlySignal } from "@preact/signals";
import type { BaseStrings } from "../../shell/i18n";
import { type PictureScale, useShownPicture } from "../../shell/shown-pictures";
import "./pictures.css";

export interface ScenePanelProps {
  /** The open chat's picture as a data URL, empty for none. */
  sceneImage: string;
  comfyOnline: ReadonlySignal<boolean>;
  ui: BaseStrings;
  openImageDialog: () => void;
  removeSceneImage: () => void;
  /** Makes the copy of the picture the panel shows; the stored picture stays as it is. */
  scalePicture: PictureScale;
}

/** The right panel: the open chat's scene picture, or a button that asks for one. */
export function ScenePanel({
  sceneImage,
  comfyOnline,
  ui,
  openImageDialog,
  removeSceneImage,
  scalePicture,
}: ScenePanelProps) {
  const shown = useShownPicture(sceneImage, scalePicture);
  if (sceneImage !== "") {
    return (
      <div class="scene-panel">
        {shown !== "" && <img class="scene-image" src={shown} alt="Szenerie" />}
        <div class="scene-panel-actions">
          <button type="button" class="settings-btn" onClick={openImageDialog}>
            {ui.newImgBtn}
          </button>
          <button type="button" class="settings-btn danger-outline" onClick={removeSceneImage}>
            {ui.delImgBtn}
          </button>
        </div>
      </div>
    );
  }
  const online = comfyOnline.value;
  // The label brings its own 🎨; label and status sit on lines of their own.
  return (
    <div class="scene-panel">
      <button type="button" class="settings-btn scene-placeholder" onClick={openImageDialog}>
        <span class="scene-placeholder-label">{ui.genImgBtn}</span>
        <span class={`scene-comfy-status ${online ? "online" : "offline"}`}>
          {online ? "ComfyUI ist verbunden" : "ComfyUI ist offline"}
        </span>
      </button>
    </div>
  );
}
