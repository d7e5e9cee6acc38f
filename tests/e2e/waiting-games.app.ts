import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { queueReplies, releaseHeldReplies } from "./harness/fake-kobold-http";
import { pageQueries, clickButtonIn } from "./harness/page-queries";
import {
  launch,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type RunningApp,
} from "./harness/zanto-app";
import { homeWithModel, startTextAi, type ModelHome } from "./harness/text-ai";

// The waiting games in the real window: opened from the live reply's play button while the
// compiled KoboldCpp stand-in holds the reply, following it to its end and back to the result;
// closed by Escape; and the sound switch kept through a restart by the window's own profile.

const RUNNING = "Die KI arbeitet im Hintergrund weiter.";
const FINISHED = "Das KI-Ergebnis ist fertig.";

let home: ModelHome;
let app: RunningApp;

const { text, click } = pageQueries(() => app);
const buttonOf = (scope: string, label: string) =>
  `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})]
    .find((b) => b.textContent === ${JSON.stringify(label)})`;
const clickButton = (scope: string, label: string) => clickButtonIn(app, scope, label);
const panelOpen = async () => (await text(".waiting-game-panel")) !== null;
const openFromToolbar = async () => {
  await click('button.tool-button[title="Spiele"]');
  await waitFor(panelOpen);
};
const soundLabel = () =>
  app.evaluate<string | null>(
    `document.querySelector(".game-sound-toggle")?.getAttribute("aria-label") ?? null`,
  );

beforeAll(async () => {
  home = homeWithModel();
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the waiting games in the window", () => {
  it("follow a held reply from the live bubble's play button back to the result", async () => {
    // The start-up has looked for a running text AI and found none.
    await waitFor(
      async () => (await text(".status-bar .status-line"))?.includes("System bereit") ?? false,
      20_000,
    );
    await startTextAi(app, home);
    expect(home.kobold.serverRuns()).toHaveLength(1);

    await queueReplies({ chunks: ["Guten ", "Abend, ", "Reisender."], hold_after: 1 });
    await app.evaluate(`(() => {
      const field = document.querySelector(".chat-input");
      field.value = "Hallo!";
      field.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector(".btn-send").click();
    })()`);
    await waitFor(async () => (await text(".live-bubble .generation-play")) !== null);
    await click(".live-bubble .generation-play");
    await waitFor(panelOpen);
    await waitFor(async () => (await text(".game-ai-text span")) === RUNNING);
    expect(
      await app.evaluate<boolean>(`${buttonOf(".game-ai-status", "■ Abbrechen")} !== undefined`),
    ).toBe(true);

    await releaseHeldReplies();
    await waitFor(async () => (await text(".game-ai-text span")) === FINISHED);
    await clickButton(".game-ai-status", "Zum Ergebnis");
    await waitFor(async () => !(await panelOpen()));
    const lastMessage = await app.evaluate<string>(
      `[...document.querySelectorAll("article.message")].at(-1)?.textContent ?? ""`,
    );
    expect(lastMessage).toContain("Guten Abend, Reisender.");
  });

  it("closes on Escape", async () => {
    await openFromToolbar();
    await pressKeys(home, "Escape");
    await waitFor(async () => !(await panelOpen()));
  });

  it("keeps the sound switched off after a restart", async () => {
    await openFromToolbar();
    expect(await soundLabel()).toBe("Spielton ausschalten");
    await click(".game-sound-toggle");
    await waitFor(async () => (await soundLabel()) === "Spielton einschalten");

    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await openFromToolbar();
    expect(await soundLabel()).toBe("Spielton einschalten");
  });
});
