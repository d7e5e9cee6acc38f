import { chooseFile } from "../../shell/file-chooser";
import { downloadText } from "../../shell/protection";
import { isTrustedLinkKey } from "../../shell/trusted-links";
import { createBackupButtons } from "../backup";
import { createPageHelp } from "../help";
import type { AppWindow } from "../startup";
import { createPageChatList } from "./page-chat-list";
import { createPageLoreOnline } from "./page-lore-online";
import type { PagePorts } from "./page-ports";
import { createPageProfiles } from "./page-profiles";
import { createPageStoryBooks } from "./page-story-books";
import { createPageStoryline } from "./page-storyline";
import { createPageTheater } from "./page-theater";
import type { ServicesPhase } from "./phase-services";
import type { StatePhase } from "./phase-state";

// The third phase: the features over the AI control: chat list, story books, profiles, the
// story so far, help, theater, lore online and the backup transfer.

export type FeaturesPhase = ReturnType<typeof buildFeaturesPhase>;

export function buildFeaturesPhase(
  appWindow: AppWindow,
  base: StatePhase,
  built: ServicesPhase,
  ports: PagePorts,
) {
  const { state, dialogs, persistence } = base;
  const { ai, aiScreens, services, imageJob, language, protection } = built;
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
    showAiBusyNotice: base.showAiBusyNotice,
    leaveEditing: ports.leaveEditing,
    // The header's chat menu is one of the profile panel's menus: only one is open at a time.
    menus: {
      closeSelectionMenu: ports.closeSelectionMenu,
      toggleChatMenu: ports.toggleChatMenu,
    },
    openHelp: ports.openHelp,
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
      askFilePassword: protection.askFilePassword,
      decodePortableFile: built.decodePortableFile,
      downloadText,
      chooseFile,
      saveAllNow: () => {
        persistence.cancelPendingSave();
        return persistence.saveNow();
      },
    },
  });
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
  const help = createPageHelp({
    state,
    ai,
    uiStrings: language.uiStrings,
    openTrustedLink: (key) => {
      if (isTrustedLinkKey(key)) void built.openTrustedLink(key);
    },
    commitAndSave: persistence.commitAndSave,
    saveNow: persistence.saveNow,
    canSave: persistence.canSave,
    cancelPendingSave: persistence.cancelPendingSave,
    closeFeatureViews: () => {
      chatList.sources.cells.branchManager.open.value = false;
      if (profiles.editor.edited.peek()) void profiles.editor.saveAndClose();
    },
    stopTheater: ports.stopTheater,
  });
  const theater = createPageTheater({
    state,
    ai,
    services,
    dialogs,
    uiStrings: language.uiStrings,
    commitAndSave: persistence.commitAndSave,
    openHelp: help.openHelp,
    run: base.theaterRun,
  });
  const loreOnline = createPageLoreOnline({
    state,
    loreBook: storyBooks.lore,
    dialogs,
    askFilePassword: protection.askFilePassword,
    decodePortableFile: built.decodePortableFile,
    openTrustedLink: (key) => built.openTrustedLink(key),
  });
  const backup = createBackupButtons({
    state,
    dialogs,
    busyOverlay: base.busyOverlay,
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
    loadLanguageTexts: language.choice.loadTexts,
  });
  return { chatList, storyBooks, profiles, storyline, help, theater, loreOnline, backup };
}
