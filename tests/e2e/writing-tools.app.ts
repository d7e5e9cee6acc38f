import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { queueReplies } from "./harness/fake-kobold-http";
import { mouseClickOn, pageQueries } from "./harness/page-queries";
import { storedRows } from "./harness/stored-state";
import { clipboardText, launch, waitFor, type RunningApp } from "./harness/zanto-app";
import { homeWithModel, startTextAi, type ModelHome } from "./harness/text-ai";

// The writing tools in the real window against the compiled KoboldCpp stand-in: the chat input
// proofread and corrected, the last player message rephrased and stored with the chat's place
// following it, a draft with two quoted passages elaborated into the input with its speech
// unchanged, and a scene rewritten by the model whose proposal is copied to the X clipboard.

let home: ModelHome;
let app: RunningApp;

const { text, fill } = pageQueries(() => app);
const value = (selector: string) =>
  app.evaluate<string | null>(`document.querySelector(${JSON.stringify(selector)})?.value ?? null`);
/** Presses the button of `scope` whose text starts with `label`, once it can be pressed. */
async function press(scope: string, label: string) {
  const button = `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})].find((b) => (b.textContent + (b.title ?? "")).includes(${JSON.stringify(label)}))`;
  await waitFor(() => app.evaluate<boolean>(`${button}?.disabled === false`));
  await app.evaluate(`${button}.click()`);
}

interface StoredChat {
  messages: { role: string; content: string }[];
  activeLocationLoreId?: string | null;
}

const storedChats = () => JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[];

beforeAll(async () => {
  home = homeWithModel({
    stored: {
      holma_rp_lorebook: JSON.stringify([
        {
          id: "lore_lighthouse",
          name: "Leuchtturm",
          category: "location",
          keywords: "Leuchtturm",
          content: "Ein weißer Turm über dem Hafen.",
        },
      ]),
      holma_rp_scenebook: JSON.stringify([
        { id: "scene_quay", title: "Am Kai", content: "Möwen kreischen über dem Kai." },
      ]),
      holma_rp_chat: JSON.stringify([
        { role: "user", content: "Wo sind wir?" },
        { role: "ai", content: "Am Hafen." },
        { role: "user", content: "Ich sehe mich um." },
      ]),
    },
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the writing tools in the window", () => {
  it("starts the text AI", async () => {
    await startTextAi(app, home);
    expect(home.kobold.serverRuns()).toHaveLength(1);
  });

  it("proofreads the chat input and applies the correction", async () => {
    await fill(".chat-input", "hallo welt, wie gehts");
    await press(".composer-row", "✓ Text prüfen");
    await waitFor(async () => (await text("#proofreader-title")) !== null);
    await queueReplies({ text: "<ZANTO_CORRECTED>Hallo Welt, wie geht's?</ZANTO_CORRECTED>" });
    await press(".proofreader-modal .dialog-buttons", "Text prüfen");
    await press(".proofreader-modal .dialog-buttons", "Korrektur übernehmen");
    await waitFor(async () => (await text("#proofreader-title")) === null);
    expect(await value(".chat-input")).toBe("Hallo Welt, wie geht's?");
  });

  it("rephrases the last player message, stores it and moves the chat to the place it names", async () => {
    expect(storedChats()[0]?.activeLocationLoreId ?? null).toBeNull();
    await press('article.message[data-message-index="2"]', "Neu formulieren");
    await waitFor(async () => (await text(".message-rewrite-modal")) !== null);
    await queueReplies({ text: "Ich steige hinauf zum Leuchtturm." });
    await press(".message-rewrite-modal .dialog-buttons", "Alternative erzeugen");
    await press(".message-rewrite-modal .dialog-buttons", "Neue Formulierung übernehmen");
    await waitFor(async () => (await text(".message-rewrite-modal")) === null);
    await waitFor(
      () => storedChats()[0]?.messages[2]?.content === "Ich steige hinauf zum Leuchtturm.",
      15_000,
    );
    expect(storedChats()[0]?.activeLocationLoreId).toBe("lore_lighthouse");
  });

  it("elaborates a draft with two quoted passages and keeps its speech", async () => {
    await fill(".chat-input", 'Ich trete vor. "Wer da?" Ich warte. „Antworte!“');
    await press(".composer-row", "✨ Ausarbeiten");
    await waitFor(async () => (await text(".player-draft-enhancer-modal")) !== null);
    await queueReplies({
      text:
        "<ZANTO_EXPANDED>Ich trete langsam in das Licht der Laterne vor, die Hand am Mantel. " +
        "[[ZANTO_PROTECTED_DIALOGUE_1]] Ich warte und lausche in die feuchte Stille hinein. " +
        '"Antworte sofort!"</ZANTO_EXPANDED>',
    });
    await press(".player-draft-enhancer-modal .dialog-buttons", "Vorschau erstellen");
    await press(".player-draft-enhancer-modal .dialog-buttons", "In Eingabefeld übernehmen");
    await waitFor(async () => (await text(".player-draft-enhancer-modal")) === null);
    const input = (await value(".chat-input")) ?? "";
    expect(input).toContain('die Hand am Mantel. "Wer da?" Ich warte');
    expect(input.endsWith("„Antworte!“")).toBe(true);
  });

  it("rewrites a scene and copies the proposal to the system clipboard", async () => {
    const proposal = "Über dem stillen Kai kreisen die Möwen und rufen in den Abend.";
    await press("", "📖 Szenen-Buch");
    await waitFor(async () => (await text("#scene_book_heading")) === "📖 Szenen-Buch");
    await press(".scene-book-list", "Am Kai");
    await queueReplies({ text: proposal });
    await press(".scene-book-footer", "🔄 KI Text umschreiben");
    await waitFor(async () => (await value(".scene-book-variation textarea")) === proposal);
    expect(await clipboardText(home)).toBe("");
    await mouseClickOn(app, ".scene-book-variation .scene-book-actions button:nth-child(2)");
    await waitFor(async () => (await clipboardText(home)) === proposal);
    // A proposal is written nowhere until applied.
    expect(storedRows(home).holma_rp_scenebook).not.toContain("Abend");
  });
});
