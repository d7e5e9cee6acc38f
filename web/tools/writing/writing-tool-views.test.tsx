import { signal } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { createAiTaskSlot, createKoboldClient, type KoboldStatus } from "../../ai";
import { said, testChat } from "../../chat/test-support/chat-action-harness";
import type { LoreEntry } from "../../records";
import { BASE_STRINGS } from "../../shell/i18n";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { DraftEnhancerDialog } from "../draft-enhancer/DraftEnhancerDialog";
import { createLoreDrafter } from "../scene-lore-drafting/lore-drafter";
import { LoreDraftGenerator } from "../scene-lore-drafting/LoreDraftGenerator";
import { writingToolsOver } from "./writing-tools-fixture";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

function control() {
  return {
    slot: createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) }),
    // Nothing is sent in these tests.
    client: createKoboldClient("http://127.0.0.1:1"),
    koboldStatus: signal<KoboldStatus>("ready"),
  };
}

describe("DraftEnhancerDialog", () => {
  it("asks for a review of changed dialogue as a warning, and shows model markup as text", () => {
    const ai = control();
    const tools = writingToolsOver(ai, [testChat("chat_1", { messages: [said("Hallo")] })]);
    tools.userInput.value = 'Ich sage "Hallo".';
    tools.enhancer.openDraftEnhancer();
    view = renderView(
      <DraftEnhancerDialog
        open
        enhancer={tools.enhancer}
        view={{
          slot: ai.slot,
          koboldStatus: ai.koboldStatus,
          language: tools.language,
          uiStrings: signal(BASE_STRINGS.de),
          spellcheck: signal(true),
          onPlay: () => undefined,
        }}
        activePlayerName="Spieler"
      />,
    );
    expect(view.button("In Eingabefeld übernehmen").disabled).toBe(true);
    view.update(() => {
      tools.enhancer.result.value = "<b>Ich sage</b> nichts.";
      tools.enhancer.needsReview.value = true;
      tools.enhancer.notice.value = "Das Modell hat direkte Rede verändert.";
    });
    expect(view.button("Nach Prüfung übernehmen").disabled).toBe(false);
    expect(view.root.querySelector("[role=alert]")?.textContent).toBe(
      "Das Modell hat direkte Rede verändert.",
    );
    const preview = view.root.querySelectorAll("textarea")[1];
    expect(preview?.value).toBe("<b>Ich sage</b> nichts.");
    expect(view.root.querySelector("b")).toBeNull();
  });
});

describe("LoreDraftGenerator", () => {
  it("shows the preview card only under the entry it was made for", () => {
    const cells = {
      showLoreGenerator: signal(false),
      loreDraftText: signal(""),
      loreDraftError: signal(""),
      isLoreDrafting: signal(false),
      loreRewrittenText: signal("Ein langer Text."),
      lorePreviewTargetId: signal("l1"),
    };
    const drafter = createLoreDrafter({
      ai: control(),
      koboldStatus: signal<KoboldStatus>("ready"),
      language: signal("de"),
      uiStrings: signal(BASE_STRINGS.de),
      cells,
      lorebook: signal<readonly LoreEntry[]>([]),
      activeLoreId: signal("l2"),
      selectEntry: () => undefined,
      copyText: () => undefined,
    });
    const entry = (id: string) => ({ id, name: id }) as LoreEntry;
    const props = { drafter, cells, ui: BASE_STRINGS.de, language: "de", spellcheck: true };
    view = renderView(<LoreDraftGenerator {...props} entry={entry("l2")} />);
    expect(view.root.textContent).not.toContain("✔️ Als Lore übernehmen");
    view.unmount();
    view = renderView(<LoreDraftGenerator {...props} entry={entry("l1")} />);
    expect(view.button("✔️ Als Lore übernehmen")).toBeTruthy();
    view.update(() => {
      view.button("✨ Aus Stichpunkten generieren").click();
    });
    expect(view.button("🪄 Generieren").disabled).toBe(true);
  });
});
