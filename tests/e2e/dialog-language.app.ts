import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeKobold } from "./harness/fake-kobold";
import { storeValues } from "./harness/stored-state";
import { runAfterAnswer } from "./harness/page-queries";
import {
  launch,
  makeHome,
  pressKeys,
  waitFor,
  windowState,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// The window's own dialogs speak the page's language: the model picker that starting the text AI
// opens, and the save dialog of a download, in a German and an English interface.

let home: AppHome | null = null;
let app: RunningApp | null = null;

afterEach(async () => {
  await app?.kill();
  app = null;
  home?.remove();
  home = null;
});

/**
 * Waits until the dialog of that title shows, then closes it as a cancel. A dialog is shown
 * before it has the keyboard; an Escape that comes first goes to the window under it, so the key
 * is pressed again until the dialog is gone.
 */
async function cancelDialog(shown: AppHome, title: string) {
  const dialog = `${title} \u2014 ZANTO`;
  await waitFor(async () => (await windowState(shown, dialog)).startsWith("viewable"));
  await waitFor(async () => {
    if ((await windowState(shown, dialog)) === "absent") return true;
    await pressKeys(shown, "Escape");
    return false;
  });
}

describe.each([
  {
    language: "de",
    start: "⚙️ KI Starten",
    picker: "GGUF-Modell auswählen",
    save: "Datei speichern",
  },
  { language: "en", start: "⚙️ Start AI", picker: "Select GGUF model", save: "Save file" },
])("in the $language interface", ({ language, start, picker, save }) => {
  it("titles the model picker and the save dialog in that language", async () => {
    const opened = makeHome();
    home = opened;
    const kobold = installFakeKobold(join(opened.root, "KoboldCpp"));
    const models = join(opened.root, "models");
    mkdirSync(models);
    writeFileSync(join(models, "mira-7b.Q4_K_M.gguf"), "GGUF");
    storeValues(opened, {
      setting_security_offer_seen: "true",
      setting_language: language,
      setting_player_input_mode: "classic",
      setting_koboldcpp_path: kobold.path,
      setting_model_directory: models,
    });
    app = await launch(opened);
    const running = app;
    const startButton = `[...document.querySelectorAll("button")].find((b) => b.textContent.includes(${JSON.stringify(start)}))`;
    await waitFor(() => running.evaluate<boolean>(`${startButton}?.disabled === false`));
    await running.evaluate(`${startButton}.click()`);
    await cancelDialog(opened, picker);

    // A download of the page, as its recovery-key and backup files are offered.
    await runAfterAnswer(
      running,
      `(() => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob(["text"], { type: "text/plain" }));
      link.download = "zanto-test.txt";
      document.body.append(link);
      link.click();
      link.remove();
    })()`,
    );
    await cancelDialog(opened, save);
    expect(await windowState(opened)).toMatch(/^viewable/);
  });
});
