import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { BASE_STRINGS_EN } from "../../shell/i18n";
import { DEFAULT_SD_SETTINGS } from "../services/service-settings";
import { createImageJob } from "./image-job";
import { ImageDialog } from "./ImageDialog";
import { ScenePanel } from "./ScenePanel";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

describe("ScenePanel", () => {
  it("offers a picture while none exists and tells whether ComfyUI answers", () => {
    const online = signal(false);
    const open = vi.fn();
    view = renderView(
      <ScenePanel
        sceneImage=""
        comfyOnline={online}
        ui={BASE_STRINGS_EN}
        openImageDialog={open}
        removeSceneImage={() => undefined}
      />,
    );
    expect(view.root.textContent).toContain("ComfyUI ist offline");
    view.update(() => {
      online.value = true;
    });
    expect(view.root.textContent).toContain("ComfyUI ist verbunden");
    view.root.querySelector("button")!.click();
    expect(open).toHaveBeenCalledOnce();
  });

  it("shows the chat's picture with its two buttons", () => {
    const remove = vi.fn();
    view = renderView(
      <ScenePanel
        sceneImage="data:image/png;base64,AA=="
        comfyOnline={signal(true)}
        ui={BASE_STRINGS_EN}
        openImageDialog={() => undefined}
        removeSceneImage={remove}
      />,
    );
    expect(view.root.querySelector("img")!.getAttribute("alt")).toBe("Szenerie");
    view.button(BASE_STRINGS_EN.delImgBtn).click();
    expect(remove).toHaveBeenCalledOnce();
  });
});

describe("ImageDialog", () => {
  it("keeps typed sizes and warns under a remote address", () => {
    const settings = signal({ ...DEFAULT_SD_SETTINGS });
    const job = createImageJob({
      settings,
      dialogOpen: signal(true),
      lang: signal("en"),
      strings: signal(BASE_STRINGS_EN),
      policy: { confirmExternalService: () => Promise.resolve(false) },
      activeChatId: () => null,
      storeSceneImage: () => undefined,
      isTextAiBusy: () => false,
      showAiBusyNotice: () => undefined,
      setStatusLine: () => undefined,
      pollHealth: () => undefined,
    });
    view = renderView(
      <ImageDialog
        job={job}
        settings={settings}
        ui={BASE_STRINGS_EN}
        remoteHint="HTTPS only"
        openHelp={() => undefined}
      />,
    );
    expect(view.root.textContent).not.toContain("HTTPS only");
    const [url] = view.root.querySelectorAll("input");
    view.update(() => {
      url!.value = "https://pictures.example";
      url!.dispatchEvent(new Event("input"));
    });
    expect(view.root.textContent).toContain("⚠️ HTTPS only");
    const width = view.root.querySelector<HTMLInputElement>('input[type="number"]')!;
    view.update(() => {
      width.value = "512";
      width.dispatchEvent(new Event("input"));
    });
    expect(settings.value.width).toBe(512);
    view.button(BASE_STRINGS_EN.cancel).click();
    expect(job.imageDialogOpen.value).toBe(false);
  });
});
