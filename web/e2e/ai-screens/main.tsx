import { signal } from "@preact/signals";
import { render } from "preact";
import {
  aiStartupHooks,
  createAiConfig,
  createAiModel,
  createServerControl,
  createSystemMonitor,
  nativeKoboldCommands,
  type ServerControl,
} from "../../ai";
import { AiConfigDialog, HardwarePanel, SystemMonitor } from "../../ai/workspaces";
import { useTransport } from "../../shell/bridge";
import { createAppDialogs } from "../../shell/dialogs";
import { createPersistence } from "../../app/persistence";
import { createAppState } from "../../app/state";
import { createPageLanguage, createShellPage, PageRoot } from "../../app/startup";
import {
  appearanceVariables,
  DEFAULT_ACCENT_COLOR,
  DEFAULT_CHAT_FONT,
} from "../../shell/appearance";
import "../../shell/frame";
import "./harness.css";
import { nativeSide, transport } from "./native-side";
import { emptyUiResumeState } from "../../shell/resume";
import { runInIdleTime } from "../../shell/clock";

// The AI screens in the browser over the page's real start-up, state and persistence, with an
// in-page native side and a KoboldCpp that the browser test answers for.

declare global {
  interface Window {
    aiScreens: {
      control: ServerControl;
      nativeSide: typeof nativeSide;
      openAiConfig: () => void;
      /** Resolves once no health poll is under way. */
      pollSettled: () => Promise<void>;
    };
  }
}

useTransport(transport);

const state = createAppState({ initialStatusLine: "" });
const { lang } = state.shell;
const dialogs = createAppDialogs(lang);
const persistence = createPersistence({
  state,
  showMessage: dialogs.showMessage,
  buildUiResumeState: () => emptyUiResumeState("de"),
  runInIdleTime,
});
const noChats = { openChat: signal(null), findChat: () => null, updateChat: () => false };
const ai = createAiModel({
  language: lang,
  stateLoaded: state.shell.stateLoaded,
  settings: state.ai,
  aiConfigOpen: state.workspaces.aiConfigOpen,
  chats: noChats,
  imageJob: {
    isImageGenerating: signal(false),
    imageCancelling: signal(false),
    cancelImageJob: () => undefined,
  },
  theater: { theaterTurnRunning: signal(false), stopTheater: () => undefined },
  dialogs: { chooseFile: () => Promise.resolve(null), showMessage: dialogs.showMessage },
  openHelp: () => undefined,
});
const control = createServerControl(ai, {
  language: lang,
  statusLine: state.shell.statusLine,
  koboldCppPath: state.ai.koboldCppPath,
  modelDirectory: state.ai.modelDirectory,
  chats: noChats,
  isImageGenerating: signal(false),
  commands: nativeKoboldCommands,
  dialogs: { ...dialogs, openFileDialog: () => Promise.resolve(null) },
  helperServers: {
    imageServerUrl: () => state.tools.sdSettings.value.url,
    speechServerUrl: () => state.tools.ttsSettings.value.url,
    speechIdle: () => true,
    isServiceAllowed: () => true,
  },
  saveSetting: persistence.saveSetting,
});
const monitor = createSystemMonitor({
  systemMonitorOpen: state.workspaces.systemMonitorOpen,
  commitAndSave: persistence.commitAndSave,
  openHelp: () => undefined,
});
const aiConfig = createAiConfig({
  language: lang,
  aiConfigOpen: state.workspaces.aiConfigOpen,
  chats: noChats,
  openChatTitle: signal(null),
  sampling: ai.sampling,
  loadedModel: ai.loadedModel,
  templates: ai.templates,
  koboldStatus: ai.koboldStatus,
  koboldCppPath: state.ai.koboldCppPath,
  koboldInspection: control.koboldInspection,
  checkKoboldExecutable: control.checkKoboldExecutable,
  validateChatAdapterFile: nativeKoboldCommands.validateChatAdapterFile,
  showMessage: dialogs.showMessage,
  commitAndSave: persistence.commitAndSave,
  openHelp: () => undefined,
});
const language = createPageLanguage(state, persistence, ai.koboldStatus);
const idle = () => Promise.resolve();
const nothing = () => undefined;
const page = createShellPage(state, persistence, {
  appWindow: {
    onCloseRequested: () => Promise.resolve(nothing),
    destroy: idle,
    show: idle,
    setFocus: idle,
    setTheme: idle,
    setFullscreen: idle,
  },
  dialogs,
  language: language.choice,
  viewport: { measureViewport: nothing, handleViewportResize: nothing },
  protection: {
    checkDataProtectionAtStartup: () => Promise.resolve(true),
    showFatalScreen: nothing,
    isBlockingScreenOpen: () => false,
  },
  chat: { createChat: nothing, openContextChat: nothing },
  resume: {
    parseUiResumeState: () => null,
    applyUiResumeState: nothing,
    restoreResumeScroll: idle,
  },
  ai: aiStartupHooks(ai, control),
  tools: { stopTheater: nothing, stopSpeech: nothing },
  restartAutoLockTimer: nothing,
  disposeFeatures: () => {
    control.dispose();
    aiConfig.dispose();
    ai.dispose();
  },
});

window.aiScreens = {
  control,
  nativeSide,
  openAiConfig: aiConfig.openAiConfig,
  pollSettled: () =>
    new Promise((resolve) => {
      const stop = control.healthPollRunning.subscribe((running) => {
        if (running) return;
        queueMicrotask(() => {
          stop();
          resolve();
        });
      });
    }),
};

const view = new URLSearchParams(location.search).get("view") ?? "monitor";
nativeSide.stored.set("setting_language", "de");
nativeSide.stored.set("setting_player_input_mode", "strict");
nativeSide.stored.set("setting_koboldcpp_path", "/opt/koboldcpp/koboldcpp-linux-x64");
state.workspaces.systemMonitorOpen.value = view === "monitor";

const darkTheme = appearanceVariables("dark", DEFAULT_ACCENT_COLOR, DEFAULT_CHAT_FONT);

function AiScreens() {
  return (
    <div class="ai-screens-harness" style={darkTheme}>
      <p class="harness-status">{state.shell.statusLine.value}</p>
      {view === "hardware" && (
        <div class="modal-content settings-modal harness-settings">
          <HardwarePanel
            sources={{
              ...control,
              language: lang,
              hardwareProfile: state.ai.hardwareProfile,
              systemInfo: ai.systemInfo,
              checkKoboldExecutable: () => control.checkKoboldExecutable(),
            }}
          />
        </div>
      )}
      <SystemMonitor
        sources={{
          language: lang,
          koboldStatus: ai.koboldStatus,
          loadedModelName: ai.loadedModel.loadedModelName,
          detectedModelFamily: ai.loadedModel.detectedModelFamily,
          koboldInspection: control.koboldInspection,
          templates: ai.templates,
          systemInfo: ai.systemInfo,
          session: ai.session,
          monitor,
          onPlay: nothing,
        }}
      />
      <AiConfigDialog
        sources={{
          language: lang,
          config: aiConfig,
          sampling: ai.sampling,
          loadedModel: ai.loadedModel,
          templates: ai.templates,
          openChatTitle: signal(null),
          koboldStatus: ai.koboldStatus,
          trueContextLength: ai.trueContextLength,
          koboldInspection: control.koboldInspection,
        }}
      />
    </div>
  );
}

const root = document.getElementById("app");
if (root) {
  render(
    <PageRoot page={page} dialogs={dialogs} onLanguageChosen={language.choice.switchLanguage}>
      <AiScreens />
    </PageRoot>,
    root,
  );
}
