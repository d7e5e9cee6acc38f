import { effect } from "@preact/signals";
import { createInputModeChoice, registerChatScreenEscapes } from "../../chat";
import { createGameResults, registerWaitingGamesEscape } from "../../games";
import { registerPictureEscapes, registerSpeechSettingsEscape } from "../../tools";
import {
  createPageResume,
  loreBookResume,
  picturesResume,
  profileEditorResume,
  sceneBookResume,
  storylineResume,
  theaterResume,
  writingToolsResume,
} from "../resume";
import { createShellPage, type AppWindow } from "../startup";
import { registerToolMenuEscapes } from "../toolbar";
import { setSaveDialogTitle } from "../../shell/host-dialog";
import { createPageKeys } from "./page-keys";
import type { FeaturesPhase } from "./phase-features";
import type { ScreenPhase } from "./phase-screen";
import type { ServicesPhase } from "./phase-services";
import type { StatePhase } from "./phase-state";

// The last phase: the resume record over every part, the start-up and close sequences, the
// window keys with the escape order of every overlay, and the input-mode and game-result
// choices.

export type FramePhase = ReturnType<typeof buildFramePhase>;

const nothing = () => undefined;

export function buildFramePhase(
  appWindow: AppWindow,
  base: StatePhase,
  built: ServicesPhase,
  features: FeaturesPhase,
  screen: ScreenPhase,
  loadWorkspaces: () => Promise<void>,
) {
  const { state, dialogs, persistence } = base;
  const { ai, aiScreens, services, protection } = built;
  const { chatList, storyBooks, profiles, storyline, help, theater, loreOnline } = features;
  const { appearance, settings, chat, writing } = screen;
  // The window's save dialog speaks the page's language; it hears of each change once.
  const stopSaveDialogTitle = effect(() => {
    setSaveDialogTitle(state.shell.lang.value).catch((error: unknown) => {
      console.error("Could not set the save dialog's title:", error);
    });
  });
  const resume = createPageResume({
    state,
    ai,
    chatScreen: chat.screen,
    chatListCells: chatList.sources.cells.list,
    settingsDialog: settings.dialog,
    loadWindowsUnlockStatus: () => void protection.loadWindowsUnlockStatus(),
    more: [
      help.resume,
      theaterResume(theater, state.workspaces.theaterOpen),
      loreBookResume(
        state.workspaces.loreBookOpen,
        state.loreDrafts,
        loreOnline.cells,
        () => loreOnline.code.module.peek()?.online ?? null,
      ),
      sceneBookResume(state.workspaces.sceneBookOpen, state.sceneDrafts),
      writingToolsResume(writing.texts),
      profileEditorResume(profiles.editor, state),
      picturesResume(services.pictures, services.picturePrompts),
      storylineResume(state.workspaces.storylineOpen, storyline.cells),
    ],
  });
  const shell = createShellPage(state, persistence, {
    appWindow,
    dialogs,
    language: built.language.choice,
    viewport: {
      measureViewport: () => {
        appearance.measureViewport();
      },
      handleViewportResize: appearance.handleViewportResize,
    },
    protection,
    chat: chatList.startupHooks,
    resume: {
      parseUiResumeState: (text) => resume.parseUiResumeState(text),
      applyUiResumeState: (record) => {
        resume.applyUiResumeState(record);
      },
      restoreResumeScroll: async (record) => {
        await Promise.all([
          loadWorkspaces(),
          theater.code.load(),
          loreOnline.code.load(),
          storyline.code.load(),
          writing.code.load(),
        ]);
        await resume.restoreResumeScroll(record);
      },
    },
    ai: aiScreens.startupHooks,
    tools: {
      stopTheater: theater.stopTheater,
      stopSpeech: services.speech.stopSpeech,
    },
    restartAutoLockTimer: protection.autoLock.restartAutoLockTimer,
    disposeFeatures: () => {
      stopSaveDialogTitle();
      profiles.panel.preview.closeProfilePreview();
      chat.screen.dispose();
      storyline.dispose();
      aiScreens.dispose();
      ai.dispose();
    },
  });
  const keys = createPageKeys({
    state,
    dialogs,
    busyOverlay: base.busyOverlay,
    quitApp: () => void shell.quitApp(),
  });
  const { escapeOrder } = keys;
  theater.registerEscape(escapeOrder);
  protection.registerEscape(escapeOrder);
  keys.windowKeys.onUserActivity(protection.autoLock.noteUserActivity);
  aiScreens.registerEscapes(escapeOrder);
  registerWaitingGamesEscape(escapeOrder, ai.games);
  help.registerEscape(escapeOrder);
  chatList.registerEscapes(escapeOrder);
  profiles.registerEscapes(escapeOrder);
  storyBooks.registerEscapes(escapeOrder);
  keys.windowKeys.setFullscreenToggle(() => void appearance.toggleFullscreen());
  settings.dialog.registerEscape(escapeOrder);
  registerToolMenuEscapes(escapeOrder, state.layout);
  registerPictureEscapes(escapeOrder, services.pictures, services.picturePrompts);
  registerSpeechSettingsEscape(escapeOrder, state.workspaces.ttsSettingsOpen, () => {
    base.closeSpeechSettings();
  });
  registerChatScreenEscapes(escapeOrder, chat.screen);
  writing.registerEscapes(escapeOrder);
  storyline.registerEscape(escapeOrder);
  const inputMode = createInputModeChoice({
    inputMode: state.layout.playerInputMode,
    chats: state.chats.chats,
    language: state.shell.lang,
    setupPending: state.shell.inputModeSetupPending,
    saveNow: persistence.saveNow,
  });
  const gameResults = createGameResults({
    lists: state.games,
    activePlayerName: () => {
      const { players, activePlayerId } = state.profiles;
      const id = activePlayerId.peek();
      return (
        players
          .peek()
          .find((player) => player.id === id)
          ?.name.trim() ?? ""
      );
    },
    canSave: persistence.canSave,
    saveNow: () => void persistence.commitAndSave(nothing),
  });
  return { resume, shell, keys, inputMode, gameResults };
}
