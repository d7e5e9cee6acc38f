import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { storedRows, storeValues } from "./harness/stored-state";
import {
  launch,
  makeHome,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// The window reopens where the user left it: a typed draft, an open message editor and the help
// at its section and scroll offset come back after the user quit through the quit question and
// started the program again; so does the profile editor with the text typed into it. A window
// killed right after its load reopens a long chat at its newest turn.

let home: AppHome;
let app: RunningApp | null = null;

const FIRST_START = {
  setting_language: "de",
  setting_security_offer_seen: "true",
  setting_player_input_mode: "classic",
};

beforeAll(() => {
  home = makeHome();
  storeValues(home, {
    ...FIRST_START,
    // The former single-chat format: carried over as the open chat at the first start.
    holma_rp_chat: JSON.stringify([{ role: "user", content: "Wo sind wir?" }]),
  });
});

afterEach(async () => {
  await app?.kill();
  app = null;
});

afterAll(() => {
  home.remove();
});

const DRAFT = "Ein halber Gedanke";
const EDITED = "Wo sind wir hier eigentlich?";

describe("a new start", () => {
  it("brings back the draft, the message editor and the help at its offset", async () => {
    app = await launch(home);
    const running = app;
    await waitFor(
      async () =>
        (await running.evaluate<number>(`document.querySelectorAll("article.message").length`)) > 0,
      20_000,
    );
    await running.evaluate(`(() => {
      const input = document.querySelector(".chat-input");
      input.value = ${JSON.stringify(DRAFT)};
      input.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector("article.message .message-action[title='Editieren']").click();
    })()`);
    await waitFor(() =>
      running.evaluate<boolean>(`document.querySelector(".edit-textarea") !== null`),
    );
    await running.evaluate(`(() => {
      const editor = document.querySelector(".edit-textarea");
      editor.value = ${JSON.stringify(EDITED)};
      editor.dispatchEvent(new Event("input", { bubbles: true }));
      [...document.querySelectorAll(".tool-button")].find((b) => b.textContent.includes("Hilfe")).click();
    })()`);
    await waitFor(() => running.evaluate<boolean>(`document.querySelector(".help-body") !== null`));
    await running.evaluate(`document.querySelector('a[href="#section-5"]').click()`);
    // The smooth jump ends where the section's top lies 16 px below the body's top.
    await waitFor(() =>
      running.evaluate<boolean>(`(() => {
        const body = document.querySelector(".help-body");
        const gap = document.getElementById("section-5").getBoundingClientRect().top - body.getBoundingClientRect().top;
        return Math.abs(gap - 16) < 1;
      })()`),
    );
    const offset = await running.evaluate<number>(`document.querySelector(".help-body").scrollTop`);
    expect(offset).toBeGreaterThan(0);

    expect(await quitThroughQuestion(running, home)).toBe(0);
    const stored = JSON.parse(storedRows(home).holma_rp_ui_resume_state ?? "{}") as {
      workspace?: string;
    };
    expect(stored.workspace).toBe("help");

    app = await launch(home);
    const again = app;
    await waitFor(
      async () =>
        (await again.evaluate<number>(`document.querySelector(".help-body")?.scrollTop ?? -1`)) ===
        offset,
      20_000,
    );
    await again.evaluate(`document.querySelector(".help-close").click()`);
    await waitFor(() => again.evaluate<boolean>(`document.querySelector(".help-body") === null`));
    await expect(again.evaluate(`document.querySelector(".chat-input").value`)).resolves.toBe(
      DRAFT,
    );
    await expect(
      again.evaluate(`document.querySelector(".edit-textarea")?.value ?? null`),
    ).resolves.toBe(EDITED);
  });
});

describe("the profile editor", () => {
  const ROLE = "Eine Kapitänin, die jedem Hafen misstraut.";
  /** The editor's title and the text of its role description, or null while it is closed. */
  const editorState = (running: RunningApp) =>
    running.evaluate<[string, string] | null>(`(() => {
      const title = document.querySelector("#profile-editor-title");
      const boxes = document.querySelectorAll(".profile-editor-modal textarea");
      return title ? [title.textContent, boxes[1].value] : null;
    })()`);

  it("comes back open on the character it edited, with the typed description", async () => {
    const editorHome = makeHome();
    try {
      storeValues(editorHome, FIRST_START);
      app = await launch(editorHome);
      const running = app;
      await waitFor(
        () => running.evaluate<boolean>(`document.querySelector(".profile-definition") !== null`),
        20_000,
      );
      await running.evaluate(`document.querySelector(".profile-definition").click()`);
      await waitFor(async () => (await editorState(running)) !== null);
      await running.evaluate(`(() => {
        const box = document.querySelectorAll(".profile-editor-modal textarea")[1];
        box.value = ${JSON.stringify(ROLE)};
        box.dispatchEvent(new Event("input", { bubbles: true }));
      })()`);
      expect(await quitThroughQuestion(running, editorHome)).toBe(0);
      const stored = JSON.parse(storedRows(editorHome).holma_rp_ui_resume_state ?? "{}") as {
        workspace?: string;
      };
      expect(stored.workspace).toBe("prompt-editor");

      app = await launch(editorHome);
      const again = app;
      await waitFor(async () => (await editorState(again)) !== null);
      expect(await editorState(again)).toEqual(["📝 Charakter bearbeiten", ROLE]);
    } finally {
      await app?.kill();
      app = null;
      editorHome.remove();
    }
  });
});

describe("a window killed right after its load", () => {
  const TURNS = Array.from({ length: 300 }, (_, index) => ({
    role: index % 2 === 0 ? "user" : "assistant",
    content: `Zug ${index + 1}: Die Möwen kreisen über dem Hafen, und der Wind dreht nach Westen.`,
  }));
  /** Where the newest message stands in the list's view, and the list's offset. */
  const newestTurn = (running: RunningApp) =>
    running.evaluate<{ inView: boolean; offset: number }>(`(() => {
      const history = document.querySelector(".chat-history");
      const rows = document.querySelectorAll("article.message");
      if (!history || rows.length === 0) return { inView: false, offset: -1 };
      const list = history.getBoundingClientRect();
      const { top, bottom } = rows[rows.length - 1].getBoundingClientRect();
      return { inView: bottom > list.top && top < list.bottom, offset: history.scrollTop };
    })()`);
  const storedChatOffset = (killedHome: AppHome) =>
    (
      JSON.parse(storedRows(killedHome).holma_rp_ui_resume_state ?? "{}") as {
        scroll?: { chat?: number };
      }
    ).scroll?.chat ?? null;

  it("reopens a 300-message chat at its newest turn", async () => {
    const killedHome = makeHome();
    try {
      storeValues(killedHome, { ...FIRST_START, holma_rp_chat: JSON.stringify(TURNS) });
      app = await launch(killedHome);
      const running = app;
      await waitFor(async () => (await newestTurn(running)).inView);
      // The save that follows the load records where the list is, not the top it had before it
      // was placed (nor a point on the way there); then the window goes without a word.
      await waitFor(async () => {
        const { offset } = await newestTurn(running);
        return offset > 0 && storedChatOffset(killedHome) === offset;
      });
      await running.kill();

      app = await launch(killedHome);
      const again = app;
      await waitFor(async () => {
        const { inView, offset } = await newestTurn(again);
        return inView && offset > 0;
      });
    } finally {
      await app?.kill();
      app = null;
      killedHome.remove();
    }
  });
});
