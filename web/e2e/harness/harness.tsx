import { signal } from "@preact/signals";
import { render } from "preact";
import { useTransport } from "../../shell/bridge";
import { createAppDialogs } from "../../shell/dialogs";
import { createPersistence } from "../../app/persistence";
import { addStoredChat } from "./stored-chat";
import { createAppState } from "../../app/state";
import {
  createPageLanguage,
  createShellPage,
  PageRoot,
  type AppWindow,
  type StartupHooks,
} from "../../app/startup";
import { argsWithTexts, settleAnswer } from "../../shell/transport";
import "../../shell/frame";
import { emptyUiResumeState } from "../../shell/resume";
import { runInIdleTime } from "../../shell/clock";

// The real page start-up, state and persistence in the browser, with the native side reached
// through a binding the browser test provides, and stand-ins for the features not on this page.

declare global {
  interface Window {
    /** Answers one command as the native side would: JSON text of {ok} or {error}. */
    zantoHostCall: (name: string, argsJson: string) => Promise<string>;
    harness: { state: typeof state; windowCalls: string[] };
  }
}

useTransport({
  call: async (name, args, sending) => {
    const argsJson = JSON.stringify(await argsWithTexts(args, sending));
    return settleAnswer(JSON.parse(await window.zantoHostCall(name, argsJson)));
  },
  // This page stands in for the window itself, so no window events arrive.
  listen: () => undefined,
});

const windowCalls: string[] = [];
const fatalText = signal("");
const record = (name: string) => {
  windowCalls.push(name);
  return Promise.resolve();
};
const appWindow: AppWindow = {
  onCloseRequested: () => Promise.resolve(() => undefined),
  destroy: () => record("destroy"),
  show: () => record("show"),
  setFocus: () => record("setFocus"),
  setTheme: (theme) => record(`setTheme:${theme}`),
  setFullscreen: (on) => record(`setFullscreen:${String(on)}`),
};

const state = createAppState({ initialStatusLine: "" });
const dialogs = createAppDialogs(state.shell.lang);
const persistence = createPersistence({
  state,
  showMessage: dialogs.showMessage,
  buildUiResumeState: () => emptyUiResumeState("de"),
  runInIdleTime,
});
const language = createPageLanguage(state, persistence, signal("stopped"));
const idle = () => Promise.resolve();
const nothing = () => undefined;

const hooks: StartupHooks = {
  appWindow,
  dialogs,
  language: language.choice,
  viewport: { measureViewport: nothing, handleViewportResize: nothing },
  protection: {
    checkDataProtectionAtStartup: () => Promise.resolve(true),
    showFatalScreen: (text) => {
      fatalText.value = text;
    },
    isBlockingScreenOpen: () => fatalText.value !== "",
  },
  chat: {
    createChat: (messages) => {
      addStoredChat(state, messages);
    },
    openContextChat: nothing,
  },
  resume: {
    parseUiResumeState: () => null,
    applyUiResumeState: nothing,
    restoreResumeScroll: idle,
  },
  ai: { detectHardwareAtStartup: idle, pollHealth: idle, cancelGeneration: nothing },
  tools: { stopTheater: nothing, stopSpeech: nothing },
  restartAutoLockTimer: nothing,
  disposeFeatures: nothing,
};

const page = createShellPage(state, persistence, hooks);
window.harness = { state, windowCalls };

function FatalScreen() {
  return fatalText.value === "" ? null : <section role="alert">{fatalText.value}</section>;
}

const root = document.getElementById("app");
if (root) {
  render(
    <PageRoot page={page} dialogs={dialogs} onLanguageChosen={language.choice.switchLanguage}>
      <FatalScreen />
    </PageRoot>,
    root,
  );
}
