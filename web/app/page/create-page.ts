import type { AppWindow } from "../startup";
import { createLatePorts } from "./late-ports";
import type { PagePorts } from "./page-ports";
import { buildFeaturesPhase } from "./phase-features";
import { buildFramePhase } from "./phase-frame";
import { buildScreenPhase } from "./phase-screen";
import { buildServicesPhase } from "./phase-services";
import { buildStatePhase } from "./phase-state";

// The page put together in phases, each over the parts of the phases before it: the state
// with its persistence, the AI control with speech and pictures, the features, the chat screen
// with its frame, and the start-up, resume and keys over all of them. Where a part built early
// must call one built later, it holds a port, and the ports are bound once the page is whole.

export type ZantoPage = ReturnType<typeof createPage>;

/**
 * `loadWorkspaces` loads the workspaces' views, which the page loads on first use: a resumed
 * workspace's scroll offset is restored once its view is there.
 */
export function createPage(appWindow: AppWindow, loadWorkspaces: () => Promise<void>) {
  const late = createLatePorts<PagePorts>();
  const base = buildStatePhase(late.ports);
  const built = buildServicesPhase(appWindow, base, late.ports);
  const features = buildFeaturesPhase(appWindow, base, built, late.ports);
  const screen = buildScreenPhase(appWindow, base, built, features, late.ports);
  const frame = buildFramePhase(appWindow, base, built, features, screen, loadWorkspaces);

  const { ai, aiScreens, language } = built;
  const { storyline, help, theater, profiles } = features;
  const { chat, writing, voiceTyping } = screen;
  late.bind({
    buildUiResumeState: () => frame.resume.buildUiResumeState(),
    storyBusyProgressText: storyline.busyProgressText,
    isTextAiBusy: () => ai.session.isGenerating.peek() || ai.slot.isAiTaskRunning.peek(),
    promptAi: () => ai,
    koboldReady: () => ai.koboldStatus.peek() === "ready",
    reportTtsOnline: (online) => {
      aiScreens.control.ttsOnline.value = online;
    },
    pollHealth: () => void aiScreens.control.pollHealth(),
    defaultStatusLine: () => language.choice.serverStatusText(),
    stopTheater: theater.stopTheater,
    openHelp: (section) => {
      help.openHelp(section);
    },
    leaveEditing: (indexes) => {
      chat.screen.editing.leaveEditing(indexes);
    },
    closeSelectionMenu: () => {
      profiles.panel.selection.closeSelectionMenu();
    },
    toggleChatMenu: () => {
      profiles.panel.selection.toggleSelectionMenu("chat");
    },
    revealWindow: () => frame.shell.revealWindow(),
    scheduleInputResize: () => {
      chat.screen.scheduleInputResize();
    },
    quitApp: () => void frame.shell.quitApp(),
    generateChatReply: (memberId) => void chat.replies.generateChatReply(memberId),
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
    openVoiceTyping: () => void voiceTyping.openVoiceTyping(),
  });

  return {
    shell: frame.shell,
    state: base.state,
    gameResults: frame.gameResults,
    dialogs: base.dialogs,
    busyOverlay: base.busyOverlay,
    ai,
    aiScreens,
    openChatTitle: base.openChatTitle,
    language,
    protection: built.protection,
    keys: frame.keys,
    appearance: screen.appearance,
    settings: screen.settings,
    chatControls: screen.chatControls,
    chatScreen: chat.screen,
    inputMode: frame.inputMode,
    chatList: features.chatList,
    profilePanel: profiles.panel,
    profileEditor: profiles.editor,
    loreBook: features.storyBooks.lore,
    loreOnline: features.loreOnline,
    sceneBook: features.storyBooks.scenes,
    services: built.services,
    theater,
    backup: features.backup,
    closeSpeechSettings: base.closeSpeechSettings,
    openTrustedLink: built.openTrustedLink,
    voiceTyping,
    writing,
    storyline,
    decodePortableFile: built.decodePortableFile,
    help,
    resume: frame.resume,
  };
}
