import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeKoboldServer, type FakeKoboldServer } from "./harness/fake-kobold";
import { storeValues } from "./harness/stored-state";
import { textOf } from "./harness/page-queries";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";
import { READY_STATUS } from "./harness/text-ai";

// What a user meets in the first minutes with a store and a running text AI: the status names the
// model as soon as it says the AI is ready, and a chat opens at its newest turn: the stored chat
// at start-up, each chat chosen from the menu, and a new chat at its first message.

const MODEL = "mira-7b.Q4_K_M";
const FIRST_MESSAGE = Array.from(
  { length: 40 },
  (_, line) => `Zeile ${line + 1}: Mira hebt den Blick von der Karte.`,
).join("\n\n");

let home: AppHome;
let kobold: FakeKoboldServer | undefined;
let app: RunningApp;

function storedChat(id: string, title: string, count: number) {
  return {
    id,
    title,
    charId: "mira",
    playerId: "default_player",
    messages: Array.from({ length: count }, (_, index) => ({
      role: index % 2 === 0 ? "user" : "ai",
      content: `${title}, Nachricht ${index + 1}: „Weiter geht es.“`,
      timestamp: "14:05 – 16.12.2026",
      charId: index % 2 === 0 ? null : "mira",
    })),
    createdAt: "2026-12-16T13:05:00.000Z",
    updatedAt: "2026-12-16T13:05:00.000Z",
  };
}

const text = (selector: string) => textOf(app, selector);
const headerTitle = () => text(".chat-header-title strong");

/** Where the message at `index` stands in the list's view. */
const placeInView = (index: number) =>
  app.evaluate<"absent" | "above" | "in view" | "below">(`(() => {
    const list = document.querySelector(".chat-history").getBoundingClientRect();
    const row = document.querySelector('article.message[data-message-index="${index}"]');
    if (!row) return "absent";
    const { top, bottom } = row.getBoundingClientRect();
    if (bottom <= list.top) return "above";
    if (top >= list.bottom) return "below";
    return "in view";
  })()`);
/** The message at `index` has its top edge in the list's view. */
const topInView = (index: number) =>
  app.evaluate<boolean>(`(() => {
    const list = document.querySelector(".chat-history").getBoundingClientRect();
    const row = document.querySelector('article.message[data-message-index="${index}"]');
    const top = row?.getBoundingClientRect().top ?? -1;
    return top >= list.top - 1 && top < list.bottom;
  })()`);

async function chooseFromMenu(title: string) {
  await app.evaluate("document.querySelector('.chat-header-title').click()");
  await waitFor(async () => (await text(".chat-header-menu")) !== null);
  await app.evaluate(
    `[...document.querySelectorAll(".chat-header-menu button")]
      .find((b) => b.textContent.endsWith(${JSON.stringify(title)})).click()`,
  );
  await waitFor(async () => (await headerTitle()) === title);
}

beforeAll(async () => {
  home = makeHome();
  kobold = await startFakeKoboldServer(join(home.root, "KoboldCpp"), [
    join(home.root, `${MODEL}.gguf`),
  ]);
  storeValues(home, {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "classic",
    holma_rp_chars: JSON.stringify([{ id: "mira", name: "Mira", first_message: FIRST_MESSAGE }]),
    holma_rp_chats_v2: JSON.stringify([
      storedChat("chat_markt", "Markt", 300),
      storedChat("chat_turm", "Turm", 300),
    ]),
    holma_rp_active_chat: "chat_markt",
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  await kobold?.stop();
  home.remove();
});

// The chats are opened by the page as started, before anything could store a view state: the
// status test below starts the page anew, over the view state its first run saved.
describe("opening a chat", () => {
  it("shows the newest turn of the chat open at start-up", async () => {
    await waitFor(async () => (await headerTitle()) === "Markt");
    await waitFor(async () => (await placeInView(299)) === "in view");
    expect(await placeInView(0)).not.toBe("in view");
  });

  it("shows the newest turn of each chat chosen from the menu", async () => {
    // The opening's second look at the newest turn may come after a first scroll on a slow
    // machine: the list is scrolled to its start until it stays there.
    await waitFor(async () => {
      await app.evaluate("document.querySelector('.chat-history').scrollTop = 0");
      return (await placeInView(0)) === "in view";
    });
    await chooseFromMenu("Turm");
    await waitFor(async () => (await placeInView(299)) === "in view");
    expect(await text('article.message[data-message-index="299"] .message-text')).toContain(
      "Turm, Nachricht 300",
    );

    await app.evaluate("document.querySelector('.chat-history').scrollTop = 0");
    await chooseFromMenu("Markt");
    await waitFor(async () => (await placeInView(299)) === "in view");
    expect(await text('article.message[data-message-index="299"] .message-text')).toContain(
      "Markt, Nachricht 300",
    );
  });

  it("shows a new chat at the beginning of its first message", async () => {
    await app.evaluate(
      `[...document.querySelectorAll(".chat-header-actions button")]
        .find((b) => b.textContent === "Neu").click()`,
    );
    await waitFor(async () => (await text(".new-chat-dialog")) !== null);
    await app.evaluate("document.querySelector('.new-chat-actions .btn-send').click()");
    await waitFor(async () => (await headerTitle()) === "Neues Abenteuer");
    await waitFor(() => topInView(0));
    expect(await text('article.message[data-message-index="0"] .message-text')).toContain(
      "Zeile 1:",
    );
  });
});

describe("the status of the text AI", () => {
  it("names the model from the first answer on", async () => {
    // Every text the status bar shows, from the first moment of a page started anew.
    await app.page.Page.enable();
    await app.page.Page.addScriptToEvaluateOnNewDocument({
      source: `window.__statusTexts = [];
        new MutationObserver(() => {
          const shown = document.querySelector(".status-bar")?.textContent ?? "";
          if (window.__statusTexts.at(-1) !== shown) window.__statusTexts.push(shown);
        }).observe(document, { childList: true, subtree: true, characterData: true });`,
    });
    await app.page.Page.reload({});
    await waitFor(
      async () => (await text(".status-bar .model-figures"))?.includes(MODEL) ?? false,
      20_000,
    );
    const shown = await app.evaluate<string[]>("window.__statusTexts");
    const ready = shown.filter((status) => status.startsWith(READY_STATUS));
    expect(ready.length).toBeGreaterThan(0);
    expect(ready.filter((status) => !status.includes(MODEL))).toEqual([]);
  });
});
