import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { installFakeKobold, processesRunning, type FakeKobold } from "./harness/fake-kobold";
import { storeValues } from "./harness/stored-state";
import {
  answerFilePicker,
  launch,
  makeHome,
  quitThroughQuestion,
  waitFor,
  windowState,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";
import { READY_STATUS } from "./harness/text-ai";
import { clickButtonIn } from "./harness/page-queries";

// The text AI started and stopped from the real window, against the compiled KoboldCpp stand-in
// under a real build's name: the pickers answered as a user would, the status line watched.

const STATUS = {
  wait: "⚪ System bereit. Wähle ein Modell.",
  loading: "🟡 Lade Modell...",
  ready: READY_STATUS,
  stopping: "🟡 Stoppe KI...",
  stopped: "⚪ KI gestoppt.",
  lost: "🔴 Verbindung zur KI verloren.",
};
const PICKERS = {
  kobold: "KoboldCpp auswählen",
  folder: "Modell-Verzeichnis auswählen",
  model: "GGUF-Modell auswählen",
};
const WAIT_MEMORY = "⏳ Bitte warte noch ein paar Sekunden!";
const PROFILE = {
  backend: "cpu",
  threadMode: "manual",
  threads: 3,
  memoryMode: "low",
};

let home: AppHome;
let app: RunningApp;
let kobold: FakeKobold;
let modelFolder: string;

/** Every text the status line has shown since the page was opened, in order. */
const statusesSeen = () => app.evaluate<string[]>("window.__statuses");
const clickButton = (label: string) => clickButtonIn(app, "body", label);
const dialogText = () =>
  app.evaluate<string | null>("document.querySelector('#app_dialog_message')?.textContent ?? null");
const answerDialog = () => app.evaluate("document.querySelector('.app-dialog-primary').click()");

/** Waits until the status line has shown `text` since the start, or shows it now (`now`). */
async function waitForStatus(text: string, limitMs = 20_000, now = false) {
  await waitFor(async () => {
    const seen = await statusesSeen();
    return now ? seen.at(-1) === text : seen.includes(text);
  }, limitMs);
}

async function waitForDialog(start: string) {
  await waitFor(async () => (await dialogText())?.startsWith(start) ?? false);
}

/**
 * Presses start until the page no longer refuses it for the stop just before: each refusal is
 * answered, and the model picker's window shows once the start goes ahead.
 */
async function startOnceAllowed() {
  const picker = `${PICKERS.model} \u2014 ZANTO`;
  const refused = async () => (await dialogText())?.startsWith(WAIT_MEMORY) ?? false;
  await waitFor(async () => {
    await clickButton("⚙️ KI Starten");
    await waitFor(
      async () => (await refused()) || (await windowState(home, picker)).startsWith("viewable"),
      20_000,
    );
    if (!(await refused())) return true;
    await answerDialog();
    await waitFor(async () => (await dialogText()) === null);
    return false;
  });
}

beforeAll(async () => {
  home = makeHome();
  kobold = installFakeKobold(join(home.root, "KoboldCpp"), { load_ms: 3_000 });
  modelFolder = join(home.root, "Modelle");
  mkdirSync(modelFolder);
  writeFileSync(join(modelFolder, "mira-7b.Q4_K_M.gguf"), "GGUF");
  storeValues(home, {
    setting_security_offer_seen: "true",
    setting_language: "de",
    setting_player_input_mode: "strict",
    setting_hardware_profile: JSON.stringify(PROFILE),
  });
  app = await launch(home);
  await app.evaluate(`(() => {
    window.__statuses = [];
    const line = document.querySelector(".chat-control-drawer .status-bar .status-line");
    const note = () => {
      const text = line.textContent;
      if (window.__statuses.at(-1) !== text) window.__statuses.push(text);
    };
    note();
    new MutationObserver(note).observe(line, { childList: true, subtree: true, characterData: true });
  })()`);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the text AI in the window", () => {
  it("starts with the chosen executable and model and the profile's options", async () => {
    await waitForStatus(STATUS.wait);
    await clickButton("⚙️ KI Starten");
    await waitForDialog("KoboldCpp ist noch nicht eingerichtet.");
    await answerDialog();
    await answerFilePicker(home, PICKERS.kobold, kobold.path);
    await waitForDialog("Es ist noch kein Modell-Verzeichnis eingerichtet.");
    await answerDialog();
    await answerFilePicker(home, PICKERS.folder, modelFolder);
    await answerFilePicker(home, PICKERS.model, join(modelFolder, "mira-7b.Q4_K_M.gguf"));

    await waitForStatus(STATUS.ready, 30_000);
    const seen = await statusesSeen();
    expect(seen.indexOf(STATUS.loading)).toBeGreaterThan(-1);
    expect(seen.indexOf(STATUS.loading)).toBeLessThan(seen.indexOf(STATUS.ready));
    const [run] = kobold.serverRuns();
    expect(run?.argv).toEqual([
      kobold.path,
      join(modelFolder, "mira-7b.Q4_K_M.gguf"),
      "--usecpu",
      "--threads",
      "3",
      "--blasbatchsize",
      "128",
      "--contextsize",
      "8192",
      "--skiplauncher",
    ]);
  });

  it("stops after the question, and refuses a new start for 5 s", async () => {
    await clickButton("🛑 KI Stoppen");
    await waitForDialog("Willst du die KI stoppen oder das Modell wechseln?");
    await answerDialog();
    await waitForStatus(STATUS.stopped);
    const seen = await statusesSeen();
    expect(seen.slice(seen.lastIndexOf(STATUS.ready))).toEqual([
      STATUS.ready,
      STATUS.stopping,
      STATUS.stopped,
    ]);
    expect(processesRunning(kobold.path)).toEqual([]);

    await clickButton("⚙️ KI Starten");
    await waitForDialog(WAIT_MEMORY);
    await answerDialog();
    expect(kobold.serverRuns()).toHaveLength(1);
  });

  it("reports a server that goes away as lost", async () => {
    await startOnceAllowed();
    await answerFilePicker(home, PICKERS.model, "mira-7b.Q4_K_M.gguf");
    await waitFor(() => kobold.serverRuns().length === 2);
    const server = kobold.serverRuns()[1]!;
    await waitForStatus(STATUS.ready, 30_000, true);
    process.kill(server.pid, "SIGKILL");
    await waitForStatus(STATUS.lost, 20_000, true);
  });

  it("leaves no KoboldCpp behind when the window closes", async () => {
    await clickButton("⚙️ KI Starten");
    await answerFilePicker(home, PICKERS.model, "mira-7b.Q4_K_M.gguf");
    await waitForStatus(STATUS.ready, 30_000, true);
    expect(processesRunning(kobold.path)).toHaveLength(1);

    expect(await quitThroughQuestion(app, home)).toBe(0);
    await waitFor(() => processesRunning(kobold.path).length === 0);
  });
});
