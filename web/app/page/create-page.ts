import { computed } from "@preact/signals";
import { createAiModel, createAiScreens } from "../../ai";
import { createChatScroll, createInputModeChoice, registerChatScreenEscapes } from "../../chat";
import { createGameResults, registerWaitingGamesEscape } from "../../games";
import { createAppearance } from "../../shell/appearance";
import { createAiBusyNotice, createAppDialogs } from "../../shell/dialogs";
import { openFileDialog } from "../../shell/host-dialog";
import { createDataProtection } from "../../shell/protection";
import { createTrustedLinkOpener } from "../../shell/links";
import { isTrustedLinkKey } from "../../shell/trusted-links";
import { createPageHelp } from "../help";
import { createPersistence } from "../persistence";
import { createPageResume } from "../resume";
import { createAppState, normalizeAutoLockMinutes } from "../state";
import { createPageLanguage, createShellPage, type AppWindow } from "../startup";
import { registerToolMenuEscapes } from "../toolbar";
import { noTheaterRun } from "./absent-features";
import { createPageChatControls } from "./page-chat-controls";
import { createPageChatList } from "./page-chat-list";
import { createPageChatScreen } from "./page-chat-screen";
import { createPageKeys } from "./page-keys";
import { createPageProfiles } from "./page-profiles";
import { createPageServices } from "./page-services";
import { createPageSettings } from "./page-settings";
import { createPageVoiceTyping } from "./page-voice-typing";
import { samplingChats } from "./sampling-chats";

// The page put together: one state, its persistence, the dialogs, the AI control on the
// state's own settings cells, the language choice, the frame with its appearance, settings and
// control drawer, the chat screen with its reply generator, and the start-up and close
// sequences. Calls into features this version does
// not have are what those features truthfully do when absent.

export type ZantoPage = ReturnType<typeof createPage>;

const nothing = () => undefined;

export function createPage(appWindow: AppWindow) {
  const state = createAppState({ initialStatusLine: "" });
  const dialogs = createAppDialogs(state.shell.lang);
  const persistence = createPersistence({
    state,
    showMessage: dialogs.showMessage,
    // Looked up at each save: the features it reads are made after the persistence.
    buildUiResumeState: () => resume.buildUiResumeState(),
  });
  const chats = samplingChats(state);
  // No story-so-far update runs in this version, so the notice never speaks of one.
  const showAiBusyNotice = createAiBusyNotice(
    dialogs.showMessage,
    () => state.shell.lang.peek(),
    () => null,
  );
  // Speech and pictures come before the AI control, which takes their hooks; what they read of
  // the control is looked up when they run.
  const services = createPageServices(state, dialogs, {
    isTextAiBusy: () => ai.session.isGenerating.peek() || ai.slot.isAiTaskRunning.peek(),
    reportTtsOnline: (online) => {
      aiScreens.control.ttsOnline.value = online;
    },
    pollHealth: () => void aiScreens.control.pollHealth(),
    showAiBusyNotice: () => void showAiBusyNotice(),
    defaultStatusLine: () => language.choice.serverStatusText(),
  });
  const imageJob = services.pictures;
  const theater = noTheaterRun();
  const chatScroll = createChatScroll({
    openChatId: state.chats.activeChatId,
    displayMode: state.layout.responseDisplayMode,
  });
  const ai = createAiModel({
    settings: state.ai,
    language: state.shell.lang,
    stateLoaded: state.shell.stateLoaded,
    aiConfigOpen: state.workspaces.aiConfigOpen,
    chats,
    imageJob,
    theater,
    dialogs: {
      chooseFile: ({ title, filterName, extensions }) =>
        openFileDialog({ title, filters: [{ name: filterName, extensions: [...extensions] }] }),
      showMessage: dialogs.showMessage,
    },
    openHelp: (section) => {
      help.openHelp(section);
    },
    liveScroll: chatScroll.liveScrollHost,
    speech: services.speechStream,
  });
  const openChatTitle = computed(() => state.chats.openChat.value?.title ?? null);
  const aiScreens = createAiScreens(ai, {
    language: state.shell.lang,
    statusLine: state.shell.statusLine,
    koboldCppPath: state.ai.koboldCppPath,
    modelDirectory: state.ai.modelDirectory,
    systemMonitorOpen: state.workspaces.systemMonitorOpen,
    aiConfigOpen: state.workspaces.aiConfigOpen,
    chats,
    openChatTitle,
    isImageGenerating: imageJob.isImageGenerating,
    dialogs,
    openFileDialog,
    helperServers: services.helperServers,
    saveSetting: persistence.saveSetting,
    commitAndSave: persistence.commitAndSave,
    openHelp: (section) => {
      help.openHelp(section);
    },
  });
  const chatList = createPageChatList({
    state,
    dialogs,
    ai,
    isImageGenerating: imageJob.isImageGenerating,
    speech: {
      stopSpeech: () => {
        services.speech.stopSpeech(false);
      },
      speakAutomatically: services.speakAutomatically,
    },
    commitAndSave: persistence.commitAndSave,
    showAiBusyNotice: () => void showAiBusyNotice(),
    leaveEditing: (indexes) => {
      chat.screen.editing.leaveEditing(indexes);
    },
    // The header's chat menu is one of the profile panel's menus: only one is open at a time.
    menus: {
      closeSelectionMenu: () => {
        profilePanel.selection.closeSelectionMenu();
      },
      toggleChatMenu: () => {
        profilePanel.selection.toggleSelectionMenu("chat");
      },
    },
    openHelp: (section) => {
      help.openHelp(section);
    },
  });
  const profiles = createPageProfiles({
    state,
    dialogs,
    chatList,
    commitAndSave: persistence.commitAndSave,
    absentWorkspace: nothing,
  });
  const profilePanel = profiles.panel;
  const language = createPageLanguage(state, persistence, ai.koboldStatus);
  const appearance = createAppearance({
    cells: state.appearance,
    setWindowFullscreen: (on) => appWindow.setFullscreen(on),
    isQuitting: () => state.shell.isClosing.peek(),
    hideProfilePreview: profilePanel.preview.closeProfilePreview,
    scheduleInputResize: () => {
      chat.screen.scheduleInputResize();
    },
  });
  const openTrustedLink = createTrustedLinkOpener({
    showMessage: dialogs.showMessage,
    language: () => state.shell.lang.peek(),
    helpTitle: () => language.uiStrings.peek().hTitle,
  });
  const help = createPageHelp({
    state,
    ai,
    uiStrings: language.uiStrings,
    openTrustedLink: (key) => {
      if (isTrustedLinkKey(key)) void openTrustedLink(key);
    },
    commitAndSave: persistence.commitAndSave,
    saveNow: persistence.saveNow,
    canSave: persistence.canSave,
    cancelPendingSave: persistence.cancelPendingSave,
    closeFeatureViews: () => {
      chatList.sources.cells.branchManager.open.value = false;
      if (profiles.editor.edited.peek()) void profiles.editor.saveAndClose();
    },
    // No theater run exists in this version: there is nothing to stop.
    stopTheater: nothing,
  });
  const voiceTyping = createPageVoiceTyping({
    lang: state.shell.lang,
    showMessage: dialogs.showMessage,
    chatInput: () => chat.screen.chatInput(),
  });
  const protection = createDataProtection({
    lang: state.shell.lang,
    revealWindow: () => shell.revealWindow(),
    readState: persistence.readState,
    destroyWindow: () => {
      appWindow.destroy().catch((error: unknown) => {
        console.error("Could not close ZANTO:", error);
      });
    },
    showMessage: dialogs.showMessage,
    minutes: state.shell.securityAutoLockMinutes,
    normalizeMinutes: normalizeAutoLockMinutes,
    stateLoaded: state.shell.stateLoaded,
    // Neither pictures nor the theater exist in this version: a generation or a task is all
    // the AI work that can run.
    isAiWorkRunning: () =>
      ai.session.isGenerating.peek() ||
      ai.slot.isAiTaskRunning.peek() ||
      imageJob.isImageGenerating.peek(),
    cancelPendingSave: persistence.cancelPendingSave,
    saveAllState: () => persistence.saveAllState(persistence.collectState()),
    reportSaveFailure: persistence.reportSaveFailure,
    reloadPage: () => {
      location.reload();
    },
  });
  const shell = createShellPage(state, persistence, {
    appWindow,
    dialogs,
    language: language.choice,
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
      restoreResumeScroll: (record) => resume.restoreResumeScroll(record),
    },
    ai: aiScreens.startupHooks,
    // No theater run exists in this version: there is nothing to stop.
    tools: { stopTheater: nothing, stopSpeech: services.speech.stopSpeech },
    restartAutoLockTimer: protection.autoLock.restartAutoLockTimer,
    disposeFeatures: () => {
      profilePanel.preview.closeProfilePreview();
      chat.screen.dispose();
      aiScreens.dispose();
      ai.dispose();
    },
  });
  const keys = createPageKeys({
    state,
    dialogs,
    quitApp: () => void shell.quitApp(),
  });
  protection.registerEscape(keys.escapeOrder);
  keys.windowKeys.onUserActivity(protection.autoLock.noteUserActivity);
  aiScreens.registerEscapes(keys.escapeOrder);
  registerWaitingGamesEscape(keys.escapeOrder, ai.games);
  help.registerEscape(keys.escapeOrder);
  chatList.registerEscapes(keys.escapeOrder);
  profiles.registerEscapes(keys.escapeOrder);
  keys.windowKeys.setFullscreenToggle(() => void appearance.toggleFullscreen());
  const settings = createPageSettings({
    state,
    appearance,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    commitAndSave: persistence.commitAndSave,
    applyLanguage: language.choice.applyLanguage,
    protection,
    openHelp: help.openHelp,
    absentWorkspace: nothing,
  });
  settings.dialog.registerEscape(keys.escapeOrder);
  registerToolMenuEscapes(keys.escapeOrder, state.layout);
  const chatControls = createPageChatControls({
    state,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    openSettings: settings.dialog.openSettings,
    openSpeechSettings: () => {
      state.workspaces.ttsSettingsOpen.value = true;
    },
    openImageDialog: services.pictures.openImageDialog,
    quitApp: () => void shell.quitApp(),
    generateChatReply: (memberId) => void chat.replies.generateChatReply(memberId),
    openHelp: () => {
      help.openHelp();
    },
    absentWorkspace: nothing,
  });
  const chat = createPageChatScreen({
    state,
    dialogs,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    imageJob,
    theater,
    scroll: chatScroll,
    controls: chatControls,
    showAiBusyNotice: () => void showAiBusyNotice(),
    records: chatList.records,
    openVoiceTyping: () => void voiceTyping.openVoiceTyping(),
    openAuthorNote: (characterId) => {
      profiles.editor.openProfileEditor("char", characterId);
    },
    replySpeech: services.replySpeech,
    speakMessage: services.speakMessage,
  });
  registerChatScreenEscapes(keys.escapeOrder, chat.screen);
  const resume = createPageResume({
    state,
    ai,
    chatScreen: chat.screen,
    chatListCells: chatList.sources.cells.list,
    settingsDialog: settings.dialog,
    loadWindowsUnlockStatus: () => void protection.loadWindowsUnlockStatus(),
    more: [help.resume],
  });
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
  return {
    shell,
    state,
    gameResults,
    dialogs,
    ai,
    aiScreens,
    openChatTitle,
    language,
    protection,
    keys,
    appearance,
    settings,
    chatControls,
    chatScreen: chat.screen,
    inputMode,
    chatList,
    profilePanel,
    profileEditor: profiles.editor,
    services,
    closeSpeechSettings: () =>
      void persistence.commitAndSave(() => {
        state.workspaces.ttsSettingsOpen.value = false;
      }),
    openTrustedLink,
    voiceTyping,
    help,
  };
}
