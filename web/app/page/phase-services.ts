import { createAiModel, createAiScreens } from "../../ai";
import { openFileDialog } from "../../shell/host-dialog";
import { createTrustedLinkOpener } from "../../shell/links";
import { createDataProtection, createPortableFileDecoder } from "../../shell/protection";
import { normalizeAutoLockMinutes } from "../state";
import { createPageLanguage, type AppWindow } from "../startup";
import type { PagePorts } from "./page-ports";
import { createPageServices } from "./page-services";
import type { StatePhase } from "./phase-state";

// The second phase: speech and pictures, the AI control over them, the language choice, the
// trusted links and the data protection.

export type ServicesPhase = ReturnType<typeof buildServicesPhase>;

export function buildServicesPhase(appWindow: AppWindow, base: StatePhase, ports: PagePorts) {
  const { state, dialogs, persistence, theaterRun } = base;
  const services = createPageServices(state, dialogs, {
    isTextAiBusy: ports.isTextAiBusy,
    reportTtsOnline: ports.reportTtsOnline,
    pollHealth: ports.pollHealth,
    showAiBusyNotice: base.showAiBusyNotice,
    defaultStatusLine: ports.defaultStatusLine,
    promptAi: ports.promptAi,
    koboldReady: ports.koboldReady,
  });
  const imageJob = services.pictures;
  const ai = createAiModel({
    settings: state.ai,
    language: state.shell.lang,
    stateLoaded: state.shell.stateLoaded,
    aiConfigOpen: state.workspaces.aiConfigOpen,
    chats: base.chats,
    imageJob,
    theater: base.theater,
    dialogs: {
      chooseFile: ({ title, filterName, extensions }) =>
        openFileDialog({ title, filters: [{ name: filterName, extensions: [...extensions] }] }),
      showMessage: dialogs.showMessage,
    },
    openHelp: ports.openHelp,
    liveScroll: base.chatScroll.liveScrollHost,
    speech: services.speechStream,
  });
  const aiScreens = createAiScreens(ai, {
    language: state.shell.lang,
    statusLine: state.shell.statusLine,
    koboldCppPath: state.ai.koboldCppPath,
    modelDirectory: state.ai.modelDirectory,
    systemMonitorOpen: state.workspaces.systemMonitorOpen,
    aiConfigOpen: state.workspaces.aiConfigOpen,
    chats: base.chats,
    openChatTitle: base.openChatTitle,
    isImageGenerating: imageJob.isImageGenerating,
    dialogs,
    openFileDialog,
    helperServers: services.helperServers,
    saveSetting: persistence.saveSetting,
    commitAndSave: persistence.commitAndSave,
    openHelp: ports.openHelp,
  });
  const language = createPageLanguage(state, persistence, ai.koboldStatus);
  const openTrustedLink = createTrustedLinkOpener({
    showMessage: dialogs.showMessage,
    language: () => state.shell.lang.peek(),
    helpTitle: () => language.uiStrings.peek().hTitle,
  });
  const protection = createDataProtection({
    lang: state.shell.lang,
    revealWindow: ports.revealWindow,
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
  return {
    services,
    imageJob,
    ai,
    aiScreens,
    language,
    openTrustedLink,
    protection,
    decodePortableFile,
  };
}
