import { computed } from "@preact/signals";
import { createAppearance } from "../../shell/appearance";
import { writingToolLabels } from "../../tools";
import type { AppWindow } from "../startup";
import { createPageChatControls } from "./page-chat-controls";
import { createPageChatScreen } from "./page-chat-screen";
import type { PagePorts } from "./page-ports";
import { createPageSettings } from "./page-settings";
import { createPageVoiceTyping } from "./page-voice-typing";
import { createPageWritingTools } from "./page-writing-tools";
import type { FeaturesPhase } from "./phase-features";
import type { ServicesPhase } from "./phase-services";
import type { StatePhase } from "./phase-state";

// The fourth phase: the window's appearance, the settings dialog, the control drawer, the chat
// screen with its writing tools, and voice typing into its input.

export type ScreenPhase = ReturnType<typeof buildScreenPhase>;

export function buildScreenPhase(
  appWindow: AppWindow,
  base: StatePhase,
  built: ServicesPhase,
  features: FeaturesPhase,
  ports: PagePorts,
) {
  const { state, dialogs, persistence } = base;
  const { ai, aiScreens, services, language } = built;
  const { chatList, storyBooks, profiles, storyline, help, theater } = features;
  const appearance = createAppearance({
    cells: state.appearance,
    setWindowFullscreen: (on) => appWindow.setFullscreen(on),
    isQuitting: () => state.shell.isClosing.peek(),
    hideProfilePreview: profiles.panel.preview.closeProfilePreview,
    scheduleInputResize: ports.scheduleInputResize,
  });
  const settings = createPageSettings({
    state,
    appearance,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    commitAndSave: persistence.commitAndSave,
    applyLanguage: language.choice.applyLanguage,
    protection: built.protection,
    backup: features.backup,
    openHelp: help.openHelp,
    guidelineChat: storyline.guidelineChat,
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
    openTheater: theater.openTheater,
    quitApp: ports.quitApp,
    generateChatReply: ports.generateChatReply,
    loreBook: storyBooks.lore,
    openSceneBook: storyBooks.scenes.openSceneBook,
    openHelp: () => {
      help.openHelp();
    },
    loadScenery: () => {
      profiles.panel.pictures.pickImage("scene");
    },
    storyline,
  });
  const chat = createPageChatScreen({
    state,
    dialogs,
    uiStrings: language.uiStrings,
    ai,
    aiScreens,
    imageJob: built.imageJob,
    theater: base.theater,
    scroll: base.chatScroll,
    controls: chatControls,
    showAiBusyNotice: base.showAiBusyNotice,
    records: chatList.records,
    openVoiceTyping: ports.openVoiceTyping,
    openAuthorNote: (characterId) => {
      profiles.editor.openProfileEditor("char", characterId);
    },
    replySpeech: services.replySpeech,
    speakMessage: services.speakMessage,
    writingTools: {
      inputToolLabels: computed(() => writingToolLabels(state.shell.lang.value)),
      proofreadInput: ports.proofreadInput,
      proofreadEdit: ports.proofreadEdit,
      enhanceDraft: ports.enhanceDraft,
      rewriteMessage: ports.rewriteMessage,
    },
    storyline,
  });
  const writing = createPageWritingTools({
    state,
    ai,
    uiStrings: language.uiStrings,
    screen: chat.screen,
    story: chatList.records.story,
    sceneBook: storyBooks.scenes,
    loreBook: storyBooks.lore,
    showAiBusyNotice: base.showAiBusyNotice,
  });
  const voiceTyping = createPageVoiceTyping({
    lang: state.shell.lang,
    showMessage: dialogs.showMessage,
    chatInput: () => chat.screen.chatInput(),
  });
  return { appearance, settings, chatControls, chat, writing, voiceTyping };
}
