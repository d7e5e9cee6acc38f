import { computed, effect } from "@preact/signals";
import { createAiModel, createAiScreens } from "../../ai";
import { createTheaterRunState } from "../../tools";
import { createChatScroll, createInputModeChoice, registerChatScreenEscapes } from "../../chat";
import { createGameResults, registerWaitingGamesEscape } from "../../games";
import { createAppearance } from "../../shell/appearance";
import { createAiBusyNotice, createAppDialogs } from "../../shell/dialogs";
import { chooseFile } from "../../shell/file-chooser";
import { runInIdleTime } from "../../shell/clock";
import { openFileDialog, setSaveDialogTitle } from "../../shell/host-dialog";
import {
  createDataProtection,
  createPortableFileDecoder,
  downloadText,
} from "../../shell/protection";
import { createTrustedLinkOpener } from "../../shell/links";
import { createBackupTransfer } from "../backup";
import { isTrustedLinkKey } from "../../shell/trusted-links";
import { createPageHelp } from "../help";
import { createPersistence } from "../persistence";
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
import { createAppState, normalizeAutoLockMinutes } from "../state";
import { createPageLanguage, createShellPage, type AppWindow } from "../startup";
import { registerToolMenuEscapes } from "../toolbar";
import { registerPictureEscapes, registerSpeechSettingsEscape } from "../../tools";
import { createPageChatControls } from "./page-chat-controls";
import { createPageChatList } from "./page-chat-list";
import { createPageChatScreen } from "./page-chat-screen";
import { createPageKeys } from "./page-keys";
import { createPageLoreOnline } from "./page-lore-online";
import { createPageProfiles } from "./page-profiles";
import { createPageServices } from "./page-services";
import { createPageSettings } from "./page-settings";
import { createPageStoryBooks } from "./page-story-books";
import { createPageStoryline } from "./page-storyline";
import { createPageTheater } from "./page-theater";
import { createPageVoiceTyping } from "./page-voice-typing";
import { createPageWritingTools, inputToolLabels } from "./page-writing-tools";
import { samplingChats } from "./sampling-chats";

// The page put together: one state, its persistence, the dialogs, the AI control on the
// state's own settings cells, the language choice, the frame with its appearance, settings and
// control drawer, the chat screen with its reply generator, the features, and the start-up and
// close sequences.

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
    runInIdleTime,
  });
  const chats = samplingChats(state);
  // The window's save dialog speaks the page's language; it hears of each change once.
  const stopSaveDialogTitle = effect(() => {
    setSaveDialogTitle(state.shell.lang.value).catch((error: unknown) => {
      console.error("Could not set the save dialog's title:", error);
    });
  });
  const closeSpeechSettings = () =>
    void persistence.commitAndSave(() => {
      state.workspaces.ttsSettingsOpen.value = false;
    });
  // While the story so far is being updated, the notice tells how far it has come.
  const showAiBusyNotice = createAiBusyNotice(
    dialogs.showMessage,
    () => state.shell.lang.peek(),
    () => storyline.model.busyProgressText(),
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
    promptAi: () => ai,
    koboldReady: () => ai.koboldStatus.peek() === "ready",
  });
  const imageJob = services.pictures;
  // The theater's turn flag and stop exist before the AI control, which reads them.
  const theaterRun = createTheaterRunState();
  const theater = {
    theaterTurnRunning: theaterRun.theaterTurnRunning,
    stopTheater: () => {
      theaterStage.theater.engine.stopTheater(true);
    },
  };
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
  const storyBooks = createPageStoryBooks({
    state,
    dialogs,
    commitAndSave: persistence.commitAndSave,
  });
  const profiles = createPageProfiles({
    state,
    dialogs,
    chatList,
    commitAndSave: persistence.commitAndSave,
    openLoreBook: storyBooks.lore.openLoreBook,
    profileFiles: {
      askFilePassword: (mode) => protection.askFilePassword(mode),
      decodePortableFile: (text, contentType, title) =>
        decodePortableFile(text, contentType, title),
      downloadText,
      chooseFile,
      saveAllNow: () => {
        persistence.cancelPendingSave();
        return persistence.saveNow();
      },
    },
  });
  const profilePanel = profiles.panel;
  const language = createPageLanguage(state, persistence, ai.koboldStatus);
  const storyline = createPageStoryline({
    state,
    ai,
    imageJob,
    dialogs,
    story: chatList.records.story,
    uiStrings: language.uiStrings,
    commitAndSave: (change) => void persistence.commitAndSave(change),
    startKobold: () => void aiScreens.control.startOrStopKobold(),
  });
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
    stopTheater: (showStatus) => {
      theaterStage.theater.engine.stopTheater(showStatus);
    },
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
    // The theater's automatic run counts as running AI work, pauses between turns included.
    isAiWorkRunning: () =>
      ai.session.isGenerating.peek() ||
      ai.slot.isAiTaskRunning.peek() ||
      imageJob.isImageGenerating.peek() ||
      theaterRun.theaterAutoRunning.peek(),
    cancelPendingSave: persistence.cancelPendingSave,
    saveAllState: () => persistence.saveAllState(persistence.collectState()),
    reportSaveFailure: persistence.reportSaveFailure,
    reloadPage: () => {
      location.reload();
    },
  });
  const decodePortableFile = createPortableFileDecoder({
    askFilePassword: protection.askFilePassword,
    showMessage: dialogs.showMessage,
    showConfirm: dialogs.showConfirm,
    language: () => state.shell.lang.peek(),
  });
  const loreOnline = createPageLoreOnline({
    state,
    loreBook: storyBooks.lore,
    dialogs,
    askFilePassword: protection.askFilePassword,
    decodePortableFile,
    openTrustedLink: (key) => openTrustedLink(key),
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
    tools: {
      stopTheater: (showStopped) => {
        theaterStage.theater.engine.stopTheater(showStopped);
      },
      stopSpeech: services.speech.stopSpeech,
    },
    restartAutoLockTimer: protection.autoLock.restartAutoLockTimer,
    disposeFeatures: () => {
      stopSaveDialogTitle();
      profilePanel.preview.closeProfilePreview();
      chat.screen.dispose();
      storyline.model.dispose();
      aiScreens.dispose();
      ai.dispose();
    },
  });
  const keys = createPageKeys({
    state,
    dialogs,
    quitApp: () => void shell.quitApp(),
  });
  const theaterStage = createPageTheater({
    state,
    ai,
    services,
    dialogs,
    uiStrings: language.uiStrings,
    commitAndSave: persistence.commitAndSave,
    openHelp: help.openHelp,
    run: theaterRun,
  });
  theaterStage.registerEscape(keys.escapeOrder);
  protection.registerEscape(keys.escapeOrder);
  keys.windowKeys.onUserActivity(protection.autoLock.noteUserActivity);
  aiScreens.registerEscapes(keys.escapeOrder);
  registerWaitingGamesEscape(keys.escapeOrder, ai.games);
  help.registerEscape(keys.escapeOrder);
  chatList.registerEscapes(keys.escapeOrder);
  profiles.registerEscapes(keys.escapeOrder);
  storyBooks.registerEscapes(keys.escapeOrder);
  keys.windowKeys.setFullscreenToggle(() => void appearance.toggleFullscreen());
  const backup = createBackupTransfer({
    state,
    dialogs,
    uiStrings: language.uiStrings,
    askFilePassword: protection.askFilePassword,
    downloadText,
    chooseFile,
    collectState: persistence.collectState,
    cancelPendingSave: persistence.cancelPendingSave,
    saveAllState: persistence.saveAllState,
    openContextChat: chatList.startupHooks.openContextChat,
    forgetSamplingChat: () => {
      ai.sampling.paramsChatId.value = "";
    },
    setWindowFullscreen: (on) => appWindow.setFullscreen(on),
  });
  const settings = createPageSettings({
    state,
    appearance,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    commitAndSave: persistence.commitAndSave,
    applyLanguage: language.choice.applyLanguage,
    protection,
    backup,
    openHelp: help.openHelp,
    guidelineChat: storyline.guidelineChat,
  });
  settings.dialog.registerEscape(keys.escapeOrder);
  registerToolMenuEscapes(keys.escapeOrder, state.layout);
  registerPictureEscapes(keys.escapeOrder, services.pictures, services.picturePrompts);
  registerSpeechSettingsEscape(keys.escapeOrder, state.workspaces.ttsSettingsOpen, () => {
    closeSpeechSettings();
  });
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
    openTheater: () => {
      theaterStage.theater.workspace.ensureActiveTheaterSession();
    },
    quitApp: () => void shell.quitApp(),
    generateChatReply: (memberId) => void chat.replies.generateChatReply(memberId),
    loreBook: storyBooks.lore,
    openSceneBook: storyBooks.scenes.openSceneBook,
    openHelp: () => {
      help.openHelp();
    },
    loadScenery: () => {
      profilePanel.pictures.pickImage("scene");
    },
    storyline,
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
    writingTools: {
      inputToolLabels: computed(() => inputToolLabels(state.shell.lang.value)),
      proofreadInput: () => {
        writing.chatTools.proofreadInput();
      },
      proofreadEdit: () => {
        writing.chatTools.proofreadEdit();
      },
      enhanceDraft: () => {
        writing.chatTools.enhanceDraft();
      },
      rewriteMessage: (index) => {
        writing.chatTools.rewriteMessage(index);
      },
    },
    storyline: storyline.model,
  });
  registerChatScreenEscapes(keys.escapeOrder, chat.screen);
  const writing = createPageWritingTools({
    state,
    ai,
    uiStrings: language.uiStrings,
    screen: chat.screen,
    story: chatList.records.story,
    sceneBook: storyBooks.scenes,
    loreBook: storyBooks.lore,
    showAiBusyNotice: () => void showAiBusyNotice(),
  });
  writing.registerEscapes(keys.escapeOrder);
  keys.escapeOrder.register("storyline", {
    isOpen: () => state.workspaces.storylineOpen.peek(),
    // Nothing closes the workspace while a story update runs.
    onEscape: () => {
      if (storyline.model.updatingChatId.peek() === "") storyline.workspace.closeStoryline();
    },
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
      theaterResume(theaterStage.theater, theaterRun, state.workspaces.theaterOpen),
      loreBookResume(state.workspaces.loreBookOpen, state.loreDrafts, loreOnline.online),
      sceneBookResume(state.workspaces.sceneBookOpen, state.sceneDrafts),
      writingToolsResume(writing),
      profileEditorResume(profiles.editor, state),
      picturesResume(services.pictures, services.picturePrompts),
      storylineResume(state.workspaces.storylineOpen, storyline.model),
    ],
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
    loreBook: storyBooks.lore,
    loreOnline,
    sceneBook: storyBooks.scenes,
    services,
    theaterSources: theaterStage.sources,
    closeSpeechSettings,
    openTrustedLink,
    voiceTyping,
    writing,
    storyline,
    decodePortableFile,
    help,
    resume,
  };
}
