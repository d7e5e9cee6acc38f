import { signal } from "@preact/signals";
import { render } from "preact";
import { afterEach, describe, expect, it, vi, type MockInstance } from "vitest";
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
import { offerPictureBytes } from "../../shell/shown-pictures";

let view: Rendered;
afterEach(() => {
  view.unmount();
  vi.restoreAllMocks();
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
        scalePicture={asItIs}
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

  // A picture the view cannot scale is shown as it is, as the engine would show it.
  it.each([
    ["scaled", asItIs],
    ["that cannot be scaled", () => Promise.reject(new Error("no worker"))],
  ] as const)("shows the chat's picture, %s, with its two buttons", async (_case, scale) => {
    const made = vi.spyOn(URL, "createObjectURL");
    const remove = vi.fn();
    view = renderView(
      <ScenePanel
        sceneImage="data:image/png;base64,iVBORw=="
        comfyOnline={signal(true)}
        ui={BASE_STRINGS_EN}
        openImageDialog={() => undefined}
        removeSceneImage={remove}
        scalePicture={scale}
      />,
    );
    await vi.waitFor(() => {
      expect(view.root.querySelector("img")).not.toBeNull();
    });
    const picture = view.root.querySelector("img")!;
    expect(picture.getAttribute("alt")).toBe("Szenerie");
    expect(await shownBytes(picture, made)).toEqual(["image/png", [0x89, 0x50, 0x4e, 0x47]]);
    view.button(BASE_STRINGS_EN.delImgBtn).click();
    expect(remove).toHaveBeenCalledOnce();
  });

  it("shows a new picture from the bytes it was made of and lets go of each one it showed", async () => {
    const made = vi.spyOn(URL, "createObjectURL");
    const revoked = vi.spyOn(URL, "revokeObjectURL");
    const panel = (sceneImage: string) => (
      <ScenePanel
        sceneImage={sceneImage}
        comfyOnline={signal(true)}
        ui={BASE_STRINGS_EN}
        openImageDialog={() => undefined}
        removeSceneImage={() => undefined}
        scalePicture={asItIs}
      />
    );
    const first = "data:image/webp;base64,UklGRg==";
    view = renderView(panel(first));
    await vi.waitFor(() => {
      expect(made).toHaveBeenCalledOnce();
    });
    // The new picture's data URL is never decoded: its view gets the downloaded bytes.
    const second = "data:image/png;base64,never-decoded";
    const bytes = new Blob([new Uint8Array([1, 2, 3])], { type: "image/png" });
    offerPictureBytes(second, bytes);
    view.update(() => {
      render(panel(second), view.root);
    });
    await vi.waitFor(() => {
      expect(made).toHaveBeenCalledTimes(2);
    });
    expect(made.mock.calls[1]?.[0]).toBe(bytes);
    const [firstUrl, secondUrl] = made.mock.results.map((result) => result.value as string);
    expect(revoked.mock.calls).toEqual([[firstUrl]]);
    await vi.waitFor(() => {
      expect(view.root.querySelector("img")?.src).toBe(secondUrl);
    });
    view.update(() => {
      render(panel(""), view.root);
    });
    expect(revoked.mock.calls).toEqual([[firstUrl], [secondUrl]]);
    expect(view.root.querySelector("img")).toBeNull();
  });
});

const asItIs = (bytes: Blob) => Promise.resolve(bytes);

/** The type and bytes of what an <img> shows, found among the object URLs `made` made. */
async function shownBytes(
  picture: HTMLImageElement,
  made: MockInstance<typeof URL.createObjectURL>,
): Promise<[string, number[]]> {
  const call = made.mock.results.findIndex((result) => result.value === picture.src);
  const blob = made.mock.calls[call]?.[0] as Blob;
  return [blob.type, [...new Uint8Array(await blob.arrayBuffer())]];
}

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
