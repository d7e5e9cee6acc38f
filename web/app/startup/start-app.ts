import { isLanguage } from "../../shell/languages";
import { every, type Cancel } from "../../shell/clock";
import type { CloseRequest } from "../../shell/host-window";
import type { Persistence } from "../persistence";
import { createTextRepair } from "../../shell/text-repair";
import { onlyWhenTrue, type AppState, type UiResumeState } from "../state";
import { parseUiScale } from "../../shell/appearance";
import { fatalLoadText } from "./quit-strings";
import { loadStoredState } from "./load-stored-state";
import { revealWindow } from "./reveal-window";
import type { StartupHooks } from "./startup-hooks";

// The page's start-up, step by step, and its teardown. Nothing is saved until the load has
// finished without a fatal error; after a fatal one, nothing is saved for the rest of the run.

const HEALTH_POLL_INTERVAL_MS = 2_000;

type LoadOutcome = { fatal: true } | { fatal: false; resume: UiResumeState | null };

export function createStartup(
  state: AppState,
  persistence: Persistence,
  hooks: StartupHooks,
  handleCloseRequest: (request: CloseRequest) => void,
) {
  const { shell, appearance, chats } = state;
  const textRepair = createTextRepair();
  const stops: Cancel[] = [];
  let stopped = false;

  function reveal(): Promise<void> {
    return revealWindow(hooks.appWindow, appearance.isLightMode.peek());
  }

  function listenToViewport(): void {
    const viewport = window.visualViewport;
    if (!viewport) return;
    const onResize = () => {
      hooks.viewport.handleViewportResize();
    };
    viewport.addEventListener("resize", onResize);
    stops.push(() => {
      viewport.removeEventListener("resize", onResize);
    });
  }

  async function registerCloseRequest(): Promise<void> {
    try {
      stops.push(await hooks.appWindow.onCloseRequested(handleCloseRequest));
    } catch (error) {
      console.error("Could not register the close-request handler:", error);
    }
  }

  async function load(): Promise<LoadOutcome> {
    try {
      // The three settings the first frame needs are asked for at once: the data-protection
      // check waits for one round trip to the host, not three.
      const [lightMode, uiScale, storedLanguage] = await Promise.all([
        persistence.readState("setting_light_mode"),
        persistence.readState("setting_ui_scale"),
        persistence.readState("setting_language"),
      ]);
      appearance.isLightMode.value = onlyWhenTrue(lightMode);
      appearance.uiScaleMode.value = parseUiScale(uiScale);
      hooks.viewport.measureViewport();
      // The stored language's texts arrive before anything is shown in it: the data-protection
      // screens below are the first. When they do not load, the page stays in German.
      if (isLanguage(storedLanguage) && (await hooks.language.loadTexts(storedLanguage))) {
        shell.lang.value = storedLanguage;
      }
      if (!(await hooks.protection.checkDataProtectionAtStartup())) return { fatal: true };
      // The picker overlays the load; its choice closes it (and writes the language at once).
      if (!isLanguage(storedLanguage)) shell.languagePickerOpen.value = true;
      const resume = await loadStoredState(state, persistence, {
        createChat: hooks.chat.createChat,
        parseUiResumeState: hooks.resume.parseUiResumeState,
        setFullscreen: (on) => hooks.appWindow.setFullscreen(on),
      });
      if (resume) hooks.resume.applyUiResumeState(resume);
      if (isLanguage(storedLanguage)) hooks.language.renameDefaultProfiles(shell.lang.peek());
      persistence.adoptLoadedState();
      return { fatal: false, resume };
    } catch (error) {
      console.error("Critical loading error:", error);
      hooks.protection.showFatalScreen(`${fatalLoadText(shell.lang.peek())}\n\n${String(error)}`);
      await reveal();
      return { fatal: true };
    }
  }

  function finishLoad(): void {
    shell.stateLoaded.value = true;
    if (!chats.openChat.peek()) hooks.chat.openContextChat();
    shell.statusLine.value = hooks.language.serverStatusText();
    hooks.restartAutoLockTimer();
  }

  async function startApp(): Promise<void> {
    textRepair.installTextRepair(document);
    stops.push(textRepair.disconnect);
    hooks.viewport.measureViewport();
    listenToViewport();
    await registerCloseRequest();
    const outcome = await load();
    // The gate or the load has shown the fatal screen and revealed the window.
    if (outcome.fatal) return;
    finishLoad();
    await reveal();
    if (outcome.resume) await hooks.resume.restoreResumeScroll(outcome.resume);
    await hooks.ai.detectHardwareAtStartup();
    await hooks.ai.pollHealth();
    if (stopped) return;
    stops.push(
      every(HEALTH_POLL_INTERVAL_MS, () => {
        void hooks.ai.pollHealth();
      }),
    );
  }

  /** The page goes away (a reload): stop listening and running; nothing is saved. */
  function stopApp(): void {
    stopped = true;
    for (const stop of stops.splice(0)) stop();
    persistence.dispose();
    hooks.tools.stopTheater(false);
    hooks.tools.stopSpeech(false);
    hooks.disposeFeatures();
  }

  return { startApp, stopApp, revealWindow: reveal };
}
