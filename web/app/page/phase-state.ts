import { computed } from "@preact/signals";
import { createChatScroll } from "../../chat";
import { runInIdleTime } from "../../shell/clock";
import { createAiBusyNotice, createAppDialogs, createBusyOverlay } from "../../shell/dialogs";
import { createTheaterRunState } from "../../tools";
import { createPersistence } from "../persistence";
import { createAppState } from "../state";
import type { PagePorts } from "./page-ports";
import { samplingChats } from "./sampling-chats";

// The first phase: the state, its persistence, dialogs and busy view, and the small cells that the
// AI control and the features share (the theater's turn flag, the chat scroll).

export type StatePhase = ReturnType<typeof buildStatePhase>;

export function buildStatePhase(ports: PagePorts) {
  const state = createAppState({ initialStatusLine: "" });
  const dialogs = createAppDialogs(state.shell.lang);
  const persistence = createPersistence({
    state,
    showMessage: dialogs.showMessage,
    buildUiResumeState: ports.buildUiResumeState,
    runInIdleTime,
  });
  const closeSpeechSettings = () =>
    void persistence.commitAndSave(() => {
      state.workspaces.ttsSettingsOpen.value = false;
    });
  // While the story so far is being updated, the notice tells how far it has come.
  const aiBusyNotice = createAiBusyNotice(
    dialogs.showMessage,
    () => state.shell.lang.peek(),
    ports.storyBusyProgressText,
  );
  const theaterRun = createTheaterRunState();
  return {
    state,
    dialogs,
    busyOverlay: createBusyOverlay(),
    persistence,
    chats: samplingChats(state),
    closeSpeechSettings,
    showAiBusyNotice: () => void aiBusyNotice(),
    theaterRun,
    // The theater's turn flag and stop, which the AI control reads.
    theater: {
      theaterTurnRunning: theaterRun.theaterTurnRunning,
      stopTheater: () => {
        ports.stopTheater(true);
      },
    },
    chatScroll: createChatScroll({
      openChatId: state.chats.activeChatId,
      displayMode: state.layout.responseDisplayMode,
    }),
    openChatTitle: computed(() => state.chats.openChat.value?.title ?? null),
  };
}
