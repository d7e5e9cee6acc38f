import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { installFakeKobold, type FakeKobold } from "./harness/fake-kobold";
import { storedRows, storeValues } from "./harness/stored-state";
import {
  answerFilePicker,
  launch,
  makeHome,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// A first chat in the real window: the input method chosen on a fresh store, the text AI started
// against the compiled KoboldCpp stand-in, turns sent from the composer and the replies streamed
// into the list and stored.

const FAKE_URL = "http://127.0.0.1:5001";
const SETUP_TITLE = "Wie möchtest du Spielertexte schreiben?";
const READY = "🟢 KI ist einsatzbereit!";
const DEFAULT_REPLY = "This is the fake KoboldCpp speaking.";

interface StoredChat {
  messages: { role: string; content: string }[];
}

let home: AppHome;
let app: RunningApp;
let kobold: FakeKobold;
let modelPath: string;

const text = (selector: string) =>
  app.evaluate<string | null>(
    `document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`,
  );
const clickButton = (label: string) =>
  app.evaluate(
    `[...document.querySelectorAll("button")].find((b) => b.textContent.startsWith(${JSON.stringify(label)})).click()`,
  );
/** Puts a turn into the chat input as typing would, and sends it. */
const send = (turn: string) =>
  app.evaluate(`(() => {
    const input = document.querySelector(".chat-input");
    input.value = ${JSON.stringify(turn)};
    input.dispatchEvent(new Event("input", { bubbles: true }));
    document.querySelector(".btn-send").click();
  })()`);
const shownMessages = () =>
  app.evaluate<string[]>(
    `[...document.querySelectorAll("article.message")].map((m) => m.textContent)`,
  );

function storedChats(): StoredChat[] {
  return JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[];
}

async function queueReply(script: Record<string, unknown>) {
  const answer = await fetch(`${FAKE_URL}/__fake/replies`, {
    method: "POST",
    body: JSON.stringify(script),
  });
  expect(answer.ok).toBe(true);
}

/** The user messages of the newest completion request the stand-in was sent. */
async function lastRequestedUserText(): Promise<string> {
  const answer = await fetch(`${FAKE_URL}/__fake/requests`);
  const requests = (await answer.json()) as {
    path: string;
    json: { messages?: { role: string; content: string }[] } | null;
  }[];
  const completion = requests.filter((request) => request.path === "/v1/chat/completions").at(-1);
  return (completion?.json?.messages ?? [])
    .filter((message) => message.role === "user")
    .map((message) => message.content)
    .join("\n");
}

beforeAll(async () => {
  home = makeHome();
  kobold = installFakeKobold(join(home.root, "KoboldCpp"));
  const modelFolder = join(home.root, "Modelle");
  mkdirSync(modelFolder);
  modelPath = join(modelFolder, "mira-7b.Q4_K_M.gguf");
  writeFileSync(modelPath, "GGUF");
  // The language is chosen, the input method is not: the store is otherwise fresh.
  storeValues(home, {
    setting_language: "de",
    setting_koboldcpp_path: kobold.path,
    setting_model_directory: modelFolder,
  });
  app = await launch(home);
}, 60_000);

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("a first chat in the window", () => {
  it("asks for the input method, and saves once it is chosen", async () => {
    await waitFor(async () => (await text("#input-mode-setup-title")) === SETUP_TITLE);
    expect(storedRows(home).setting_player_input_mode).toBeUndefined();
    await clickButton("Klassisch");
    await waitFor(async () => (await text("#input-mode-setup-title")) === null);
    await waitFor(() => storedRows(home).setting_player_input_mode === "classic");
    // The page made the chat the first turn goes into, and it is stored with the rest.
    expect(storedChats()).toHaveLength(1);
  });

  it("starts the text AI from the composer's sender bar", async () => {
    await clickButton("⚙️ KI Starten");
    await answerFilePicker(home, "GGUF-Modell auswählen", modelPath);
    await waitFor(async () => (await text(".status-bar .status-line")) === READY, 30_000);
    expect(kobold.serverRuns()).toHaveLength(1);
  }, 60_000);

  it("sends a turn, streams the reply into the list and stores both", async () => {
    await queueReply({ chunks: ["Guten ", "Abend, ", "Reisender."], delay_ms: 600 });
    await send("*Ich winke.* „Hallo!“");
    await waitFor(async () => (await text(".live-bubble"))?.includes("Guten Abend,") ?? false);
    expect(await text(".live-bubble")).not.toContain("Reisender.");

    await waitFor(async () => (await text(".live-bubble")) === null, 15_000);
    expect((await shownMessages()).at(-1)).toContain("Guten Abend, Reisender.");
    expect(await lastRequestedUserText()).toContain("„Hallo!“");
    await waitFor(() => {
      const messages = storedChats()[0]?.messages ?? [];
      return messages.at(-1)?.content === "Guten Abend, Reisender.";
    }, 10_000);
    expect(storedChats()[0]?.messages.map(({ role }) => role)).toEqual(["user", "ai"]);
  }, 40_000);

  it("asks before sending an unclosed quotation, and sends it when told to go on", async () => {
    await send("„Hallo");
    await waitFor(async () => (await text("#quote-validation-title")) !== null);
    expect(await shownMessages()).toHaveLength(2);

    await clickButton("Trotzdem fortfahren");
    await waitFor(
      async () => (await shownMessages()).at(-1)?.includes(DEFAULT_REPLY) ?? false,
      15_000,
    );
    expect(await text("#quote-validation-title")).toBeNull();
    expect(await lastRequestedUserText()).toContain("„Hallo");
    await waitFor(() => storedChats()[0]?.messages.length === 4, 10_000);
    expect(storedChats()[0]?.messages[2]?.content).toBe("„Hallo");
  }, 40_000);
});
