import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { loggedCompletions, queueReplies } from "./harness/fake-kobold-http";
import { storedRows } from "./harness/stored-state";
import { pageQueries, clickButtonIn } from "./harness/page-queries";
import { launch, quitThroughQuestion, waitFor, type RunningApp } from "./harness/zanto-app";
import { homeWithModel, startTextAi, type ModelHome } from "./harness/text-ai";

// A chat in the real window: the input method chosen on a fresh store, the text AI started
// against the compiled KoboldCpp stand-in, turns sent from the composer and the replies streamed
// into the list and stored; then a character's chat worked on with the message buttons (edit,
// regenerate, continue, delete and undo, branch) and found whole after a restart.

const SETUP_TITLE = "Wie möchtest du Spielertexte schreiben?";
const DEFAULT_REPLY = "This is the fake KoboldCpp speaking.";

interface StoredMessage {
  role: string;
  content: string;
  variants?: { content: string }[];
}

interface StoredChat {
  id: string;
  title: string;
  branch: { parentChatId: string | null } | null;
  messages: StoredMessage[];
}

let home: ModelHome;
let app: RunningApp;

const { text, fill } = pageQueries(() => app);
const clickButton = (label: string) => clickButtonIn(app, "body", label, "startsWith");
/** Puts a turn into the chat input, and sends it. */
async function send(turn: string) {
  await fill(".chat-input", turn);
  await app.evaluate(`document.querySelector(".btn-send").click()`);
}
const shownMessages = () =>
  app.evaluate<string[]>(
    `[...document.querySelectorAll("article.message")].map((m) => m.textContent)`,
  );

function storedChats(): StoredChat[] {
  return JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[];
}

/** The texts of a stored message's replies, in the switcher's order. */
const variantTexts = (message: StoredMessage | undefined) =>
  message?.variants?.map((variant) => variant.content);

/** Presses a button of the message at `index` once it can be pressed. */
async function pressMessageButton(index: number, button: string) {
  const selector = JSON.stringify(`article.message[data-message-index="${index}"] ${button}`);
  await waitFor(() =>
    app.evaluate<boolean>(`document.querySelector(${selector})?.disabled === false`),
  );
  await app.evaluate(`document.querySelector(${selector}).click()`);
}

/** Answers the page's open question or prompt with OK, typing `answer` into a prompt first. */
async function answerDialog(answer?: string) {
  await waitFor(async () => (await text(".app-dialog-primary")) !== null);
  if (answer !== undefined) await fill(".app-dialog-input", answer);
  await app.evaluate("document.querySelector('.app-dialog-primary').click()");
  await waitFor(async () => (await text(".app-dialog-primary")) === null);
}

/** The user messages of the newest completion request the stand-in was sent. */
async function lastRequestedUserText(): Promise<string> {
  const completion = (await loggedCompletions()).at(-1)?.json as
    { messages?: { role: string; content: string }[] } | undefined;
  return (completion?.messages ?? [])
    .filter((message) => message.role === "user")
    .map((message) => message.content)
    .join("\n");
}

beforeAll(async () => {
  // The language is chosen, the input method is not: the store is otherwise fresh.
  home = homeWithModel({ inputMode: null });
  app = await launch(home);
});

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
    await startTextAi(app, home);
    expect(home.kobold.serverRuns()).toHaveLength(1);
  });

  it("sends a turn, streams the reply into the list and stores both", async () => {
    await queueReplies({
      chunks: ["Guten ", "Abend, ", "Reisender."],
      delay_ms: 600,
    });
    await send("*Ich winke.* „Hallo!“");
    await waitFor(async () => (await text(".live-bubble"))?.includes("Guten Abend,") ?? false);
    expect(await text(".live-bubble")).not.toContain("Reisender.");

    await waitFor(async () => (await text(".live-bubble")) === null);
    expect((await shownMessages()).at(-1)).toContain("Guten Abend, Reisender.");
    expect(await lastRequestedUserText()).toContain("„Hallo!“");
    await waitFor(() => {
      const messages = storedChats()[0]?.messages ?? [];
      return messages.at(-1)?.content === "Guten Abend, Reisender.";
    });
    expect(storedChats()[0]?.messages.map(({ role }) => role)).toEqual(["user", "ai"]);
  });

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
    await waitFor(() => storedChats()[0]?.messages.length === 4);
    expect(storedChats()[0]?.messages[2]?.content).toBe("„Hallo");
  });
});

const TO_MIRA = "„Guten Tag, Mira.“";
const MIRA_GREETS = "Mira nickt dir zu.";
const EDITED = "Mira nickt dir freundlich zu.";
const REGENERATED = "Mira lacht leise.";
const CONTINUED = "Mira lacht leise. Dann setzt sie sich.";
const BRANCH_TITLE = "Mira am Brunnen";

/** The text of the message at `index` as shown, without the marker where a continuation begins. */
const shownText = (index: number) =>
  app.evaluate<string | null>(`(() => {
    const selector = 'article.message[data-message-index="${index}"] .message-text';
    const body = document.querySelector(selector)?.cloneNode(true);
    body?.querySelector(".continuation-boundary-marker")?.remove();
    return body?.textContent ?? null;
  })()`);
const headerTitle = () => text(".chat-header-title strong");
const variantPosition = () => text(".variant-position");
/** Mira's own chat as stored: not its branch, which begins with the same turn. */
const storedMiraChat = () =>
  storedChats().find((chat) => chat.branch === null && chat.messages[0]?.content === TO_MIRA);
const storedReply = () => storedMiraChat()?.messages[1];

describe("a character's chat, worked on with the message buttons", () => {
  it("creates a character and chats with her", async () => {
    await app.evaluate(
      `[...document.querySelectorAll("#profile-sidebar button")]
        .find((b) => b.textContent === "➕ Neu").click()`,
    );
    await answerDialog("Mira");
    await waitFor(async () => (await text(".chat-header-title small")) === "Spieler ↔ Mira");
    expect(await shownMessages()).toEqual([]);

    await queueReplies({ text: MIRA_GREETS });
    await send(TO_MIRA);
    await waitFor(async () => (await shownText(1)) === MIRA_GREETS);
    await waitFor(() => storedReply()?.content === MIRA_GREETS);
  });

  it("stores a reply's edited text", async () => {
    await pressMessageButton(1, 'button[aria-label="Editieren"]');
    await fill(".edit-textarea", EDITED);
    await clickButton("Speichern & Schließen");
    await waitFor(async () => (await text(".edit-textarea")) === null);
    expect(await shownText(1)).toBe(EDITED);
    await waitFor(() => storedReply()?.content === EDITED);
  });

  it("regenerates the reply into a second variant and keeps the edited one", async () => {
    await queueReplies({ text: REGENERATED });
    await pressMessageButton(1, 'button[aria-label="Regenerate"]');
    await waitFor(async () => (await variantPosition()) === "2 / 2");
    await waitFor(async () => (await shownText(1)) === REGENERATED);
    await waitFor(() => storedReply()?.content === REGENERATED);
    expect(variantTexts(storedReply())).toEqual([EDITED, REGENERATED]);
  });

  it("continues the last reply, which grows in place", async () => {
    await queueReplies({ text: "Dann setzt sie sich." });
    await pressMessageButton(1, ".continue-reply");
    await waitFor(async () => (await shownText(1)) === CONTINUED);
    expect(await text(".continuation-boundary-marker")).toBe("Fortsetzung · 2 Teile");
    expect(await shownMessages()).toHaveLength(2);
    expect(await variantPosition()).toBe("2 / 2");
    await waitFor(() => storedReply()?.content === CONTINUED);
    expect(variantTexts(storedReply())).toEqual([EDITED, CONTINUED]);
  });

  it("brings a deleted reply back with its variants when the deletion is undone", async () => {
    await pressMessageButton(1, 'button[aria-label="Löschen"]');
    await answerDialog();
    await waitFor(async () => (await shownMessages()).length === 1);
    await waitFor(() => storedMiraChat()?.messages.length === 1);

    await clickButton("↶ Rückgängig");
    await waitFor(async () => (await shownMessages()).length === 2);
    expect(await shownText(1)).toBe(CONTINUED);
    expect(await variantPosition()).toBe("2 / 2");
    await waitFor(() => storedReply()?.content === CONTINUED);
    expect(variantTexts(storedReply())).toEqual([EDITED, CONTINUED]);
  });

  it("branches the chat at the reply and opens the branch", async () => {
    await pressMessageButton(1, 'button[aria-label="Ab hier neuen Zweig erstellen"]');
    await answerDialog(BRANCH_TITLE);
    await waitFor(async () => (await headerTitle()) === BRANCH_TITLE);
    expect(await shownText(1)).toBe(CONTINUED);

    await waitFor(() => storedChats().some((chat) => chat.title === BRANCH_TITLE));
    const branch = storedChats().find((chat) => chat.title === BRANCH_TITLE);
    expect(branch?.branch?.parentChatId).toBe(storedMiraChat()?.id);
    expect(variantTexts(branch?.messages[1])).toEqual([EDITED, CONTINUED]);
  });

  it("has the chat, its variants and the branch after a restart", async () => {
    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await waitFor(async () => (await headerTitle()) === BRANCH_TITLE);
    expect(variantTexts(storedReply())).toEqual([EDITED, CONTINUED]);
    const branch = storedChats().find((chat) => chat.title === BRANCH_TITLE);
    expect(branch?.branch?.parentChatId).toBe(storedMiraChat()?.id);
    expect(variantTexts(branch?.messages[1])).toEqual([EDITED, CONTINUED]);

    await app.evaluate("document.querySelector('.chat-header-title').click()");
    await waitFor(async () => (await text(".chat-header-menu")) !== null);
    const miraTitle = storedMiraChat()?.title ?? "";
    expect(
      await app.evaluate<string[]>(
        `[...document.querySelectorAll(".chat-header-menu button")].map((b) => b.textContent)`,
      ),
    ).toEqual(expect.arrayContaining([miraTitle, `✓${BRANCH_TITLE}`]));

    await app.evaluate(
      `[...document.querySelectorAll(".chat-header-menu button")]
        .find((b) => b.textContent === ${JSON.stringify(miraTitle)}).click()`,
    );
    await waitFor(async () => (await headerTitle()) === miraTitle);
    await waitFor(async () => (await shownMessages()).length === 2);
    expect(await shownText(1)).toBe(CONTINUED);
    expect(await variantPosition()).toBe("2 / 2");
  });
});
