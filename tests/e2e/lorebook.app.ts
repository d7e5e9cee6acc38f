import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { loggedCompletions, queueReplies } from "./harness/fake-kobold-http";
import { mouseClickOn, pageQueries, clickButtonIn } from "./harness/page-queries";
import { storedRows } from "./harness/stored-state";
import {
  launch,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type RunningApp,
} from "./harness/zanto-app";
import { homeWithModel, startTextAi, type ModelHome } from "./harness/text-ai";

// The lorebook and the scene book in the real window: a house with its kitchen built as places,
// the player owning the house; a turn that walks into the kitchen moves the chat there, and the
// model is told so as binding canon; the house deleted, the kitchen stands alone, and all of it
// is there after a restart. Then a scene written in the scene book is copied into the composer.

const CANON_HEADING = "=== AKTUELLE LOCATION – VERBINDLICHER SZENENZUSTAND / HARD CANON ===";
const CANON_NOTE = "[OOC HARD CANON: Aktuelle Location: Haus → Küche.";

interface StoredLore {
  id: string;
  name: string;
  category: string;
  parentLocationId: string | null;
}

interface StoredChat {
  activeLocationLoreId: string | null;
  loreEntryStates: Record<string, { enabled: boolean; locationOwners: { kind: string }[] }>;
}

let home: ModelHome;
let app: RunningApp;

const { text, texts, fill } = pageQueries(() => app);
const clickButton = (label: string, within = "body") =>
  clickButtonIn(app, within, label, "startsWith");
/** Chooses the option shown as `label` in the select `selector`. */
const choose = (selector: string, label: string) =>
  app.evaluate(`(() => {
    const field = document.querySelector(${JSON.stringify(selector)});
    field.value = [...field.options].find((o) => o.textContent === ${JSON.stringify(label)}).value;
    field.dispatchEvent(new Event("change", { bubbles: true }));
  })()`);

async function answerDialog(answer?: string) {
  await waitFor(async () => (await text(".app-dialog-primary")) !== null);
  if (answer !== undefined) await fill(".app-dialog-input", answer);
  await app.evaluate("document.querySelector('.app-dialog-primary').click()");
  await waitFor(async () => (await text(".app-dialog-primary")) === null);
}

/** A real click of the mouse on `selector`'s centre, as the user's own gesture. */
const mouseClick = (selector: string) => mouseClickOn(app, selector);

const storedLore = () => JSON.parse(storedRows(home).holma_rp_lorebook ?? "[]") as StoredLore[];
const storedChat = () =>
  (JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[])[0];
const idOf = (name: string) => storedLore().find((entry) => entry.name === name)?.id;

/** Makes a place with content in the open lorebook. */
async function makePlace(name: string, content: string) {
  await clickButton("➕ Neu", ".lorebook-window");
  await answerDialog(name);
  await waitFor(async () => (await text(".lorebook-editor-name")) === name);
  await choose(".lorebook-editor select", "📍 Location");
  await fill("#lorebook_content", content);
}

beforeAll(async () => {
  home = homeWithModel();
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("places in the lorebook", () => {
  it("builds a kitchen inside a house the player owns", async () => {
    await app.evaluate(
      `[...document.querySelectorAll("[role=tab]")].find((t) => t.textContent === "📚 Lore").click()`,
    );
    await waitFor(async () => (await text("#lorebook_heading")) === "📚 Lorebook");
    await makePlace("Haus", "Ein altes Fachwerkhaus am Markt.");
    await app.evaluate(
      `[...document.querySelectorAll(".lorebook-roles")][0].querySelectorAll("label")
        .forEach((label) => { if (label.textContent.includes("👤")) label.querySelector("input").click(); })`,
    );
    await makePlace("Küche", "Eine enge Küche mit Herd.");
    await choose(".lorebook-location select", "Haus");
    await clickButton("Speichern & Schließen", ".lorebook-window");
    await waitFor(async () => (await text("#lorebook_heading")) === null);

    const [haus, kueche] = storedLore();
    expect(kueche).toMatchObject({
      name: "Küche",
      category: "location",
      parentLocationId: haus?.id,
    });
    const owners = storedChat()?.loreEntryStates[haus!.id]?.locationOwners ?? [];
    expect(owners.map((ref) => ref.kind)).toEqual(["player"]);
  });

  it("walks into the kitchen and tells the model where the scene is", async () => {
    await startTextAi(app, home);

    await queueReplies({ text: "Es riecht nach Brot." });
    await fill(".chat-input", "*Ich gehe in die Küche.*");
    await app.evaluate(`document.querySelector(".btn-send").click()`);
    await waitFor(async () => (await texts(".lore-chip.on-path")).length === 2);
    expect(await texts(".lore-chip.on-path")).toEqual(["📍 Haus", "📍 Küche"]);
    expect(await text(".status-detail.location-path")).toBe("📍 Haus → Küche");

    const request = (await loggedCompletions()).at(-1)?.json as
      { messages?: { role: string; content: string }[] } | undefined;
    const messages = request?.messages ?? [];
    expect(messages[0]?.content).toContain(CANON_HEADING);
    const lines = messages.flatMap((message) => message.content.split("\n"));
    expect(lines.some((line) => line.startsWith(CANON_NOTE))).toBe(true);
    await waitFor(() => storedChat()?.activeLocationLoreId === idOf("Küche"));
  });

  it("leaves the kitchen without a parent when the house is deleted", async () => {
    await clickButton("⚙️ Lore-Menü");
    await waitFor(async () => (await text(".lorebook-editor-name")) === "Küche");
    await choose(".lorebook-select", "Haus");
    await clickButton("🗑️ Löschen", ".lorebook-window");
    expect(await text(".app-dialog-message")).toBe("'Haus' wirklich löschen?");
    await answerDialog();
    await clickButton("Speichern & Schließen", ".lorebook-window");
    await waitFor(() => storedLore().length === 1);
    expect(storedLore()[0]).toMatchObject({ name: "Küche", parentLocationId: null });
    expect(Object.keys(storedChat()?.loreEntryStates ?? {})).toEqual([idOf("Küche")]);
  });

  it("has the kitchen and the chat's place after a restart", async () => {
    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await waitFor(async () => (await texts(".lore-chip.on-path")).length === 1);
    expect(await texts(".lore-chip.on-path")).toEqual(["📍 Küche"]);
    expect(storedChat()?.activeLocationLoreId).toBe(idOf("Küche"));
  });
});

describe("the scene book", () => {
  it("keeps a scene and copies its text into the composer", async () => {
    await clickButton("📖 Szenen-Buch");
    await waitFor(async () => (await text("#scene_book_heading")) === "📖 Szenen-Buch");
    await clickButton("➕ Neue Szene", ".scene-book-modal");
    await answerDialog("Am Hafen");
    await fill(".scene-book-content", "Möwen kreischen über dem Kai.");
    await mouseClick(".scene-book-footer button:last-child");
    await clickButton("Speichern & Schließen", ".scene-book-modal");
    await waitFor(async () => (await text("#scene_book_heading")) === null);
    await waitFor(() => (storedRows(home).holma_rp_scenebook ?? "").includes("Möwen kreischen"));

    await fill(".chat-input", "");
    await app.evaluate(`document.querySelector(".chat-input").focus()`);
    await pressKeys(home, "ctrl+v");
    await waitFor(
      async () =>
        (await app.evaluate<string>(`document.querySelector(".chat-input").value`)) ===
        "Möwen kreischen über dem Kai.",
    );
  });
});

describe("the online lore", () => {
  it("says the catalogue cannot be reached when no service answers", async () => {
    // zanto.example is a reserved name that resolves nowhere, so the window reaches no service.
    await clickButton("⚙️ Lore-Menü");
    await waitFor(async () => (await text("#lorebook_heading")) === "📚 Lorebook");
    await clickButton("🌐 zanto.example-Lore", ".lorebook-window");
    await waitFor(async () => (await text(".lore-online-error")) !== null);
    expect(await text(".lore-online-error")).toMatch(
      /^⚠️ Der Lore-Katalog auf ZANTO ist nicht erreichbar: \S/,
    );
    expect(await text(".lore-online-tab > p.muted")).toBe("Noch keine Online-Einträge vorhanden.");
  });
});
