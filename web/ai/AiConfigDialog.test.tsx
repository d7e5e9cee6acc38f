import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { BASE_STRINGS_DE } from "../shell/i18n";
import { AiConfigDialog } from "./AiConfigDialog";
import type { KoboldInspection } from "./kobold-records";
import {
  createAiConfigFixture,
  storedChat,
  type AiConfigFixture,
} from "./test-support/ai-config-fixture";
import { INSPECTION } from "./test-support/server-control-fixture";
import { renderView, type Rendered } from "../shell/test-support/render";

let view: Rendered;
let fixture: AiConfigFixture;

afterEach(() => {
  view.unmount();
  fixture.dispose();
});

function openDialog(chats = [storedChat("c1")]) {
  fixture = createAiConfigFixture(chats);
  const { ai, config } = fixture;
  const trueContextLength = signal(0);
  view = renderView(
    <AiConfigDialog
      sources={{
        language: fixture.language,
        config,
        sampling: ai.sampling,
        loadedModel: ai.loadedModel,
        templates: ai.templates,
        openChatTitle: signal(chats.length > 0 ? "Die Schmugglerin" : null),
        koboldStatus: ai.koboldStatus,
        trueContextLength,
        koboldInspection: fixture.koboldInspection,
      }}
    />,
  );
  view.update(config.openAiConfig);
  return { trueContextLength };
}

function input(selector: string, text: string) {
  const element = view.root.querySelector<HTMLInputElement | HTMLSelectElement>(selector)!;
  view.update(() => {
    element.value = text;
    const kind = element instanceof HTMLSelectElement ? "change" : "input";
    element.dispatchEvent(new Event(kind, { bubbles: true }));
  });
}

describe("the AI configuration dialog", () => {
  it("names the open chat, or the new-chat text without one", () => {
    openDialog([]);
    expect(view.root.querySelector(".ai-config-chat-line")?.textContent).toBe(
      `${BASE_STRINGS_DE.newChatDefault} · ${BASE_STRINGS_DE.contextParamHint}`,
    );
  });

  it("makes the values manual on a sampling input but not on a context change", () => {
    openDialog([storedChat("c1", { aiProfileMode: "automatic" })]);
    const sampling = fixture.ai.sampling;
    view.update(() => {
      view.button("16K").click();
    });
    expect(sampling.aiParams.value.context_tokens).toBe(16_384);
    expect(view.button("16K").classList.contains("active")).toBe(true);
    expect(sampling.aiProfileModeDraft.value).toBe("automatic");

    input("#ai_param_temperature", "1.3");
    expect(sampling.aiParams.value.temperature).toBe(1.3);
    expect(sampling.aiProfileModeDraft.value).toBe("manual");
    const info = view.root.querySelector("#ai_param_temperature")?.previousElementSibling;
    expect(info?.querySelector("button")?.getAttribute("aria-label")).toBe(
      "Temperatur: Erklärung anzeigen",
    );
  });

  it.each([
    { language: "de", text: "Aktuell von KoboldCpp zugewiesen: 16.384 Tokens." },
    { language: "fr", text: "Currently allocated by KoboldCpp: 16,384 tokens." },
  ])("tells the context the server allocated in $language", ({ language, text }) => {
    const { trueContextLength } = openDialog();
    view.update(() => {
      fixture.language.value = language;
      trueContextLength.value = 16_384;
    });
    expect(view.root.textContent).toContain(text);
  });

  it("lists the executable's adapters by file name and warns when it has none to offer", () => {
    openDialog();
    const inspection: KoboldInspection = {
      ...INSPECTION,
      available_adapters: ["/opt/kobold/adapters/ChatML.json"],
    };
    view.update(() => {
      fixture.koboldInspection.value = inspection;
    });
    input("#chat_template_mode", "manual");
    view.update(() => {
      fixture.config.setAdapterPath("/home/me/own.json");
    });
    const options = [...view.root.querySelectorAll("#chat_template_adapter option")];
    expect(options.map((option) => option.textContent)).toEqual([
      "Adapter auswählen",
      "/home/me/own.json",
      "ChatML.json",
    ]);
    view.update(() => {
      fixture.koboldInspection.value = {
        ...inspection,
        capabilities: { ...inspection.capabilities, chat_completions_adapter: false },
      };
    });
    expect(view.root.textContent).toContain(
      "Die gewählte KoboldCpp-EXE unterstützt diesen Modus nicht.",
    );
  });

  it("closes by its save button", async () => {
    openDialog();
    view.button(BASE_STRINGS_DE.saveClose).click();
    await vi.waitFor(() => {
      expect(fixture.saves).toHaveLength(1);
    });
    view.update(() => undefined);
    expect(view.root.querySelector("[role=dialog]")).toBeNull();
  });
});
