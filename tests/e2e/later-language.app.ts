import { afterAll, beforeAll, expect, it } from "vitest";
import { clickOn, fillIn } from "./harness/page-queries";
import { storeValues } from "./harness/stored-state";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";

// A language beyond German and English in the real window: its texts arrive as chunks of their
// own, for the stored language before the first screen shows it and for a language chosen in
// the settings before the page switches to it.

let home: AppHome;
let app: RunningApp;

/**
 * The page's texts from three tables: the status line (base texts), the tool bar's name and the
 * input mode's hint (each a table of its own), and the settings' title once they are open.
 */
const shownTexts = () =>
  app.evaluate<Record<string, string | null>>(`({
    statusLine: document.querySelector(".status-line")?.textContent ?? null,
    toolbar: document.querySelector(".chat-area [role=toolbar]")?.getAttribute("aria-label") ?? null,
    inputModeHint: document.querySelector(".input-mode-hint")?.textContent ?? null,
    settingsTitle: document.querySelector("#settings_title")?.textContent ?? null,
  })`);

beforeAll(async () => {
  home = makeHome();
  storeValues(home, {
    setting_language: "pl",
    setting_player_input_mode: "classic",
    setting_security_offer_seen: "true",
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

it("starts in the stored Polish and switches to French in the settings", async () => {
  const polish = {
    statusLine: "⚪ System gotowy. Wybierz model.",
    toolbar: "Pasek narzędzi",
    inputModeHint: "✍️ Klasyczny · swobodna narracja · opisane rozmowy też się liczą",
    settingsTitle: null,
  };
  await waitFor(async () => (await shownTexts()).statusLine === polish.statusLine);
  expect(await shownTexts()).toEqual(polish);

  await clickOn(app, '[title="⚙️ Ustawienia"]');
  await waitFor(async () => (await shownTexts()).settingsTitle !== null);
  await fillIn(app, "#setting_language", "fr", "change");
  await waitFor(async () => (await shownTexts()).settingsTitle !== "⚙️ Ustawienia aplikacji");
  expect(await shownTexts()).toEqual({
    statusLine: "⚪ Système prêt. Choisis un modèle.",
    toolbar: "Barre d’outils",
    inputModeHint: "✍️ Classique · narration libre · les dialogues décrits comptent aussi",
    settingsTitle: "⚙️ Réglages de l’application",
  });
});
