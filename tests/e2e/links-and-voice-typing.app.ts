import { existsSync, readFileSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { clickButtonIn, clickOn, textOf } from "./harness/page-queries";
import { storeValues } from "./harness/stored-state";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";

// Links leave the window for the user's browser (here a test browser that writes down each
// address it is given), and voice typing, which only Windows offers, says so on this system.

let home: AppHome;
let app: RunningApp;

beforeAll(async () => {
  home = makeHome();
  storeValues(home, {
    setting_language: "de",
    setting_player_input_mode: "strict",
    setting_security_offer_seen: "true",
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

const openedUrls = () =>
  existsSync(home.openedUrls) ? readFileSync(home.openedUrls, "utf8").trim().split("\n") : [];

describe("links and voice typing in the window", () => {
  it("opens the brand button's web site and a model card's page in the browser", async () => {
    await clickOn(app, '.chat-header-brand[title="ZANTO-Website öffnen und nach Updates suchen"]');
    await waitFor(() => openedUrls().length === 1);

    await app.evaluate(
      `[...document.querySelectorAll(".tool-button")].find((b) => b.textContent.includes("Hilfe")).click()`,
    );
    await waitFor(async () => (await textOf(app, "#section-1 .help-model-card h5")) !== null);
    const model = await textOf(app, "#section-1 .help-model-card h5");
    await clickOn(app, "#section-1 .help-model-card .help-text-button");
    await waitFor(() => openedUrls().length === 2);

    expect({ model, opened: openedUrls() }).toEqual({
      model: "RimDialogue v1 · 3B",
      opened: [
        "https://zanto.example/",
        "https://huggingface.co/mradermacher/RimDialogue-3B-v1-GGUF",
      ],
    });
    await clickOn(app, ".help-close");
  });

  it("runs the voice typing test in the settings to the Windows-only message", async () => {
    await clickOn(app, '[title="⚙️ Einstellungen"]');
    await waitFor(async () => (await textOf(app, ".voice-typing-settings legend")) !== null);
    await clickButtonIn(app, ".voice-typing-settings", "🎙 Spracheingabe testen");
    await waitFor(async () => (await textOf(app, ".voice-typing-settings [role=alert]")) !== null);
    expect(await textOf(app, ".voice-typing-settings [role=alert]")).toBe(
      "Diese Funktion ist nur unter Windows verfügbar.",
    );
  });
});
