import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { BASE_STRINGS_EN } from "../../shell/i18n";
import { DEFAULT_SD_SETTINGS } from "../services/service-settings";
import { createAiTaskSlot } from "../../ai";
import { createEscapeOrder } from "../../shell/dialogs";
import { createImageJob } from "./image-job";
import { createImagePromptTools } from "./image-prompt-tools";
import { registerPictureEscapes } from "./picture-escapes";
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

function pictureTools() {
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
  const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
  const prompts = createImagePromptTools({
    settings,
    imageError: job.imageError,
    lang: signal("en"),
    strings: signal(BASE_STRINGS_EN),
    ai: () => {
      throw new Error("no request in these tests");
    },
    koboldReady: () => false,
    openChat: () => null,
    excerptSources: () => {
      throw new Error("no excerpt in these tests");
    },
    showMessage: () => Promise.resolve(),
    showAiBusyNotice: () => undefined,
  });
  return { settings, job, slot, prompts };
}

function renderDialog(tools: ReturnType<typeof pictureTools>) {
  return renderView(
    <ImageDialog
      job={tools.job}
      prompts={tools.prompts}
      slot={tools.slot}
      settings={tools.settings}
      ui={BASE_STRINGS_EN}
      language="en"
      remoteHint="HTTPS only"
      koboldReady={false}
      spellcheck={true}
      openHelp={() => undefined}
      openWaitingGames={() => undefined}
    />,
  );
}

describe("ImageDialog", () => {
  it("keeps typed sizes and warns under a remote address", () => {
    const tools = pictureTools();
    const { settings, job } = tools;
    view = renderDialog(tools);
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

  it("locks its fields and shows the task's progress while the automatic prompt runs", () => {
    const tools = pictureTools();
    view = renderDialog(tools);
    view.update(() => {
      tools.slot.beginAiTask("image-auto-prompt");
      tools.prompts.isAutoPrompting.value = true;
    });
    expect(view.root.querySelector(".ai-progress")?.textContent).toContain("Creating image prompt");
    expect(view.button(BASE_STRINGS_EN.analyzing).disabled).toBe(true);
    expect(view.button(BASE_STRINGS_EN.translatePromptBtn).disabled).toBe(true);
    expect(view.button(BASE_STRINGS_EN.genBtn).disabled).toBe(true);
    expect(view.root.querySelector<HTMLTextAreaElement>("textarea")!.disabled).toBe(true);
  });

  it("opens the translator over the dialog with the language badge and the counter", () => {
    const tools = pictureTools();
    view = renderDialog(tools);
    view.update(() => {
      view.button(BASE_STRINGS_EN.translatePromptBtn).click();
    });
    const layer = view.root.querySelector(".prompt-translator")!;
    expect(layer.textContent).toContain("🇬🇧 English → English");
    expect(layer.textContent).toContain(BASE_STRINGS_EN.errNoModel);
    expect(layer.textContent).toContain("0 / 4000");
    expect(view.button(BASE_STRINGS_EN.translatePromptAction).disabled).toBe(true);
    const box = layer.querySelector("textarea")!;
    view.update(() => {
      box.value = "Regen";
      box.dispatchEvent(new Event("input"));
    });
    expect(layer.textContent).toContain("5 / 4000");
    expect(view.button(BASE_STRINGS_EN.translatePromptAction).disabled).toBe(false);
  });
});

describe("Escape in the picture dialog", () => {
  it("closes the translator first and the dialog only while nothing of it runs", () => {
    const { job, prompts } = pictureTools();
    const order = createEscapeOrder();
    registerPictureEscapes(order, job, prompts);
    prompts.openPromptTranslator();
    prompts.isTranslatingImagePrompt.value = true;
    expect(order.closeTopOverlay()).toBe(true);
    expect(prompts.imagePromptTranslatorOpen.value).toBe(true);
    prompts.isTranslatingImagePrompt.value = false;
    order.closeTopOverlay();
    expect(prompts.imagePromptTranslatorOpen.value).toBe(false);
    for (const busy of [job.isImageGenerating, prompts.isAutoPrompting]) {
      busy.value = true;
      expect(order.closeTopOverlay()).toBe(true);
      expect(job.imageDialogOpen.value).toBe(true);
      busy.value = false;
    }
    job.comfyMemoryState.value = "releasing";
    order.closeTopOverlay();
    expect(job.imageDialogOpen.value).toBe(true);
    job.comfyMemoryState.value = "released";
    order.closeTopOverlay();
    expect(job.imageDialogOpen.value).toBe(false);
    expect(order.closeTopOverlay()).toBe(false);
  });
});
