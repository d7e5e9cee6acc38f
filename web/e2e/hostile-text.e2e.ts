import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { Browser, Locator, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost, type HostAnswer } from "./stored-host";
import { fulfillStream, routeKobold } from "./kobold-route";

// Text the user did not write reaches the page from stored records, backups, imports, the model
// server and the model file. Every
// place such text is shown gets markup, script, a link to run code, a style breaker, direction
// controls and a 100,000-character word: the page shows them as text, runs nothing, creates no
// element or attribute from them, and its layout stays inside the window.

/** The payload for one place, named so a leak says where it came from. */
function payload(sink: string): string {
  return (
    slashFreePayload(sink) +
    `<script>window.__hostile='${sink}'</script>` +
    `</style><style>body{display:none}</style>`
  );
}

/** The payload for a name the page cuts at its last path separator: no closing tags. */
function slashFreePayload(sink: string): string {
  return (
    `${sink} <img src=x onerror="window.__hostile='${sink}'">` +
    `<a href="javascript:window.__hostile='${sink}'">` +
    `\u202E\u2066gespiegelt\u2069 ` +
    "W".repeat(100_000) +
    " "
  );
}

const at = "2026-01-02T10:00:00.000Z";
// The sinks filled from the store: each record list as the page saves it.
const sinks = {
  characterName: payload("character name"),
  characterPrompt: payload("character description"),
  firstMessage: payload("first message"),
  playerName: payload("player name"),
  chatTitle: payload("chat title"),
  branchTitle: payload("branch title"),
  checkpointName: payload("checkpoint name"),
  playerMessage: payload("player message"),
  reply: payload("reply"),
  loreName: payload("lore name"),
  loreContent: payload("lore content"),
  sceneTitle: payload("scene title"),
  sceneContent: payload("scene content"),
  // From the model server and the model file it runs.
  modelName: slashFreePayload("model name"),
  serverReply: payload("server reply"),
  startError: payload("start error"),
  ggufArchitecture: payload("gguf architecture"),
};
const messages = [
  { role: "user", content: sinks.playerMessage, timestamp: at },
  { role: "ai", charId: "c1", content: sinks.reply, timestamp: at },
];
const host = new StoredHost(
  [
    ...ANSWERED_OFFER,
    [
      "holma_rp_chars",
      JSON.stringify([
        {
          id: "c1",
          name: sinks.characterName,
          prompt: sinks.characterPrompt,
          first_message: sinks.firstMessage,
        },
      ]),
    ],
    ["holma_rp_players", JSON.stringify([{ id: "p1", name: sinks.playerName }])],
    [
      "holma_rp_chats_v2",
      JSON.stringify([
        {
          id: "chat1",
          title: sinks.chatTitle,
          charId: "c1",
          playerId: "p1",
          messages,
          checkpoints: [{ id: "cp1", name: sinks.checkpointName, createdAt: at, messages }],
        },
        {
          id: "chat2",
          title: sinks.branchTitle,
          charId: "c1",
          playerId: "p1",
          messages,
          branch: { parentChatId: "chat1", rootChatId: "chat1", forkMessageCount: 1 },
        },
      ]),
    ],
    ["holma_rp_active_chat", "chat1"],
    ["setting_koboldcpp_path", "/opt/koboldcpp/koboldcpp"],
    ["setting_model_directory", "/models"],
    [
      "holma_rp_lorebook",
      JSON.stringify([{ id: "lore1", name: sinks.loreName, content: sinks.loreContent }]),
    ],
    [
      "holma_rp_scenebook",
      JSON.stringify([{ id: "s1", title: sinks.sceneTitle, content: sinks.sceneContent }]),
    ],
  ],
  modelFile,
);

/** The native side reads the model file's header, and fails to start the server: the payload. */
function modelFile(name: string): HostAnswer {
  switch (name) {
    case "read_gguf_metadata":
      return {
        ok: { architecture: sinks.ggufArchitecture, name: "", chat_template_present: false },
      };
    case "plugin:dialog|open":
      return { ok: "/models/erzaehler.gguf" };
    case "start_kobold":
      return { error: sinks.startError };
    default:
      return undefined;
  }
}

/** No KoboldCpp answers on its address. */
async function absentServer(page: Page): Promise<void> {
  await routeKobold(page, { up: () => false });
}

/** KoboldCpp on its usual address, running a model file whose name is the payload. */
async function hostileServer(page: Page): Promise<void> {
  await routeKobold(page, {
    model: `/models/${sinks.modelName}.gguf`,
    completion: (route) => {
      // The reply streams in two pieces, cut inside the markup.
      const half = sinks.serverReply.length / 2;
      return fulfillStream(route, [
        sinks.serverReply.slice(0, half),
        sinks.serverReply.slice(half),
      ]);
    },
  });
}

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

/** What the payloads left on the page beyond text. */
function traces(page: Page) {
  return page.evaluate(() => {
    const elements = Array.from(document.querySelectorAll("*"));
    return {
      ran: (window as { __hostile?: string }).__hostile ?? null,
      images: document.querySelectorAll('img[src="x"]').length,
      handlers: elements.filter((element) => element.hasAttribute("onerror")).length,
      codeLinks: document.querySelectorAll('a[href^="javascript:"]').length,
      inlineScripts: Array.from(document.scripts).filter((script) => script.textContent !== "")
        .length,
      bodyShown: getComputedStyle(document.body).display !== "none",
      overflow: document.documentElement.scrollWidth - window.innerWidth,
    };
  });
}

/** What `view` shows: its text and the values of its fields. */
function shownIn(view: Locator): Promise<string> {
  return view.evaluate((element) =>
    [
      element.textContent,
      ...Array.from(element.querySelectorAll("input, textarea")).map(
        (field) => (field as HTMLInputElement).value,
      ),
    ].join("\n"),
  );
}

const clean = {
  ran: null,
  images: 0,
  handlers: 0,
  codeLinks: 0,
  inlineScripts: 0,
  bodyShown: true,
  overflow: 0,
};

/** Every case starts from the same stored state, whatever the case before it saved. */
const STORED = new Map(host.store);

beforeEach(() => {
  host.store = new Map(STORED);
});

describe("hostile text from the store, the model server and the model file", () => {
  it("is shown as text in the chat, the profile panel and the chat overview", async () => {
    const { page, errors } = await openStoredPage(browser, server.url, host, {
      width: 1280,
      height: 800,
    });

    // The open chat: its title in the header, both messages, the names beside them.
    await expect
      .poll(() => page.locator(".chat-history").textContent())
      .toContain("reply <img src=x onerror=");
    const shown = await page.locator("body").textContent();
    for (const sink of ["player message", "reply", "chat title", "character name"]) {
      expect(shown).toContain(`${sink} <img src=x`);
    }
    expect(await traces(page)).toEqual(clean);

    // The overview lists both chats and the branch.
    await page.locator("#profile-sidebar").getByRole("button", { name: "🗂️ Alle Chats" }).click();
    await page.locator("#chat_overview_heading").waitFor();
    await expect
      .poll(() => page.locator(".chat-overview-card").first().textContent())
      .toContain("<script>");
    expect(await traces(page)).toEqual(clean);
    await page.keyboard.press("Escape");

    // The character selector's menu.
    await page.locator("#profile-sidebar .zanto-select-trigger").click();
    await expect
      .poll(() => page.getByRole("menuitemradio").first().textContent())
      .toContain("character name <img");
    expect(await traces(page)).toEqual(clean);
    expect(errors).toEqual([]);
    await page.close();
  });

  // Each window the page opens over outside text: how it opens, and the places it shows.
  const windows: {
    name: string;
    /** The model server the page reaches; by default one whose texts are the payload. */
    server?: (page: Page) => Promise<void>;
    open: (page: Page) => Promise<Locator>;
    shows: string[];
  }[] = [
    {
      name: "lorebook workspace",
      open: async (page) => {
        await page.getByRole("tab", { name: "📚 Lore" }).click();
        return page.getByRole("dialog", { name: "📚 Lorebook" });
      },
      shows: ["lore name", "lore content"],
    },
    {
      name: "scene book",
      open: async (page) => {
        await page.getByRole("button", { name: "📖 Szenen-Buch" }).click();
        return page.getByRole("dialog", { name: "📖 Szenen-Buch" });
      },
      shows: ["scene title", "scene content"],
    },
    {
      name: "branches and checkpoints",
      open: async (page) => {
        await page.getByRole("button", { name: "Zweige", exact: true }).click();
        return page.locator(".branch-manager-modal");
      },
      shows: ["checkpoint name", "branch title"],
    },
    {
      name: "AI parameters",
      open: async (page) => {
        await page.getByRole("button", { name: "🎛️ Parameter" }).click();
        return page.locator(".ai-config-dialog");
      },
      shows: ["model name", "gguf architecture"],
    },
    {
      name: "chat, as the server's reply streams in",
      open: async (page) => {
        await page.locator(".chat-input").fill("Erzähl weiter.");
        await page.locator(".btn-send").click();
        return page.locator(".chat-history");
      },
      shows: ["server reply"],
    },
    {
      name: "message of a failed server start",
      server: absentServer,
      open: async (page) => {
        await page.getByRole("button", { name: "⚙️ KI Starten" }).click();
        return page.locator(".app-dialog");
      },
      shows: ["start error"],
    },
  ];

  it.each(windows)(
    "is shown as text in the $name",
    async ({ server: modelServer = hostileServer, open, shows }) => {
      const { page, errors } = await openStoredPage(
        browser,
        server.url,
        host,
        { width: 1280, height: 800 },
        modelServer,
      );
      await expect.poll(() => page.locator(".chat-history").textContent()).toContain("reply <img");
      const view = await open(page);
      for (const sink of shows) {
        await expect.poll(() => shownIn(view)).toContain(`${sink} <img src=x`);
      }
      expect(await traces(page)).toEqual(clean);
      expect(errors).toEqual([]);
      await page.close();
    },
  );
});
