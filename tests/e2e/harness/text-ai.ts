import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { installFakeKobold, type FakeKobold } from "./fake-kobold";
import { pressButtonIn, textOf } from "./page-queries";
import { storeValues } from "./stored-state";
import { answerFilePicker, makeHome, waitFor, type AppHome, type RunningApp } from "./zanto-app";

// A home where the text AI can be started: the compiled KoboldCpp stand-in and one model file
// in it, their paths and the German page stored; and the start itself, as the user does it.

/** The status line once the text AI answers. */
export const READY_STATUS = "🟢 KI ist einsatzbereit!";

/** A test's home with the KoboldCpp stand-in and a model to start it with. */
export interface ModelHome extends AppHome {
  readonly kobold: FakeKobold;
  readonly modelFolder: string;
  readonly modelPath: string;
}

export interface ModelHomeOptions {
  /** The player input method stored; null leaves it unchosen, so the page asks for it. */
  readonly inputMode?: "classic" | "strict" | null;
  /** Further stored values, beside the settings. */
  readonly stored?: Record<string, string>;
}

export function homeWithModel({
  inputMode = "classic",
  stored = {},
}: ModelHomeOptions = {}): ModelHome {
  const home = makeHome();
  const kobold = installFakeKobold(join(home.root, "KoboldCpp"));
  const modelFolder = join(home.root, "Modelle");
  mkdirSync(modelFolder);
  const modelPath = join(modelFolder, "mira-7b.Q4_K_M.gguf");
  writeFileSync(modelPath, "GGUF");
  storeValues(home, {
    setting_security_offer_seen: "true",
    setting_language: "de",
    ...(inputMode === null ? {} : { setting_player_input_mode: inputMode }),
    setting_koboldcpp_path: kobold.path,
    setting_model_directory: modelFolder,
    ...stored,
  });
  return { ...home, kobold, modelFolder, modelPath };
}

/** The status line's text, or null while there is none. */
export const statusLine = (app: RunningApp) => textOf(app, ".status-bar .status-line");

/** Waits until the status line says the text AI is ready. */
export const waitForTextAi = (app: RunningApp) =>
  waitFor(async () => (await statusLine(app)) === READY_STATUS);

/** Starts the text AI with the home's model, as the user does, and waits until it is ready. */
export async function startTextAi(app: RunningApp, home: ModelHome): Promise<void> {
  await pressButtonIn(app, "body", "⚙️ KI Starten", "startsWith");
  await answerFilePicker(home, "GGUF-Modell auswählen", home.modelPath);
  await waitForTextAi(app);
}
