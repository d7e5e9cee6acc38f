import { createAiModel } from "../../ai";
import { createAppDialogs } from "../dialogs";
import { openFileDialog } from "../host-dialog";
import { createPersistence } from "../persistence";
import { createAppState } from "../state";
import { createPageLanguage, createShellPage, type AppWindow } from "../startup";
import { noImageJob, noTheaterRun } from "./absent-features";
import { createDataProtectionGate } from "./data-protection-gate";
import { createPageKeys } from "./page-keys";
import { samplingChats } from "./sampling-chats";
import { addStoredChat } from "./stored-chat";

// The page put together: one state, its persistence, the dialogs, the AI control on the
// state's own settings cells, the language choice and the start-up and close sequences. Calls
// into features this version does not have are what those features truthfully do when absent.

export type ZantoPage = ReturnType<typeof createPage>;

const nothing = () => undefined;
const idle = () => Promise.resolve();

export function createPage(appWindow: AppWindow) {
  const state = createAppState({ initialStatusLine: "" });
  const dialogs = createAppDialogs(state.shell.lang);
  const persistence = createPersistence({
    state,
    showMessage: dialogs.showMessage,
    // Nothing of the view is restored in this version, so there is nothing to record.
    buildUiResumeState: () => ({}),
  });
  const ai = createAiModel({
    settings: state.ai,
    language: state.shell.lang,
    stateLoaded: state.shell.stateLoaded,
    chats: samplingChats(state),
    imageJob: noImageJob(),
    theater: noTheaterRun(),
    dialogs: {
      chooseFile: ({ title, filterName, extensions }) =>
        openFileDialog({ title, filters: [{ name: filterName, extensions: [...extensions] }] }),
      showMessage: dialogs.showMessage,
    },
    // No view of this version offers help.
    openHelp: nothing,
  });
  const language = createPageLanguage(state, persistence, ai.koboldStatus);
  const gate = createDataProtectionGate(() => shell.revealWindow());
  const shell = createShellPage(state, persistence, {
    appWindow,
    dialogs,
    language: language.choice,
    viewport: { measureViewport: nothing, handleViewportResize: nothing },
    protection: gate,
    chat: {
      createChat: (messages) => {
        addStoredChat(state, messages);
      },
      // No chat view yet: a stored chat stays selected as it was, none is opened or created.
      openContextChat: nothing,
    },
    resume: {
      parseUiResumeState: () => null,
      applyUiResumeState: nothing,
      restoreResumeScroll: idle,
    },
    // Completed with the AI control's screens: until then nothing is detected or polled.
    ai: {
      detectHardwareAtStartup: idle,
      pollHealth: idle,
      cancelGeneration: ai.session.cancelGeneration,
    },
    // Neither a theater run nor speech exists in this version: there is nothing to stop.
    tools: { stopTheater: nothing, stopSpeech: nothing },
    // There is no automatic lock in this version.
    restartAutoLockTimer: nothing,
    disposeFeatures: () => {
      ai.dispose();
    },
  });
  const keys = createPageKeys({
    state,
    dialogs,
    isFatalScreenOpen: gate.isBlockingScreenOpen,
    quitApp: () => void shell.quitApp(),
  });

  return { shell, state, dialogs, ai, language, gate, keys };
}
