import { useTransport } from "../bridge";
import { createFakeTransport } from "../fake-transport";
import type { Language } from "../languages";
import type { StateWrite } from "../state";
import { createShellPage, type ShellPage } from "./shell-page";
import type { StartupHooks } from "./startup-hooks";

// A page wired to an in-memory store and to recording stand-ins for the window, the dialogs and
// the other features, for the tests of state, persistence, start-up and close.

export interface FakeStore {
  values: Map<string, string>;
  /** Every key read, in call order. */
  reads: string[];
  /** Every `save_state_batch`, with its entries, in call order. */
  batches: StateWrite[][];
  /** Every single-key write, in call order. */
  singleWrites: StateWrite[];
  /** Keys whose read fails with the given text. */
  failingReads: Map<string, string>;
  /** When set, every batch fails with this text. */
  batchFailure: string | null;
}

export function installFakeStore(initial: Record<string, string> = {}): FakeStore {
  const store: FakeStore = {
    values: new Map(Object.entries(initial)),
    reads: [],
    batches: [],
    singleWrites: [],
    failingReads: new Map(),
    batchFailure: null,
  };
  useTransport(
    createFakeTransport({
      get_state: ({ key }) => {
        store.reads.push(String(key));
        const failure = store.failingReads.get(String(key));
        if (failure !== undefined) throw new Error(failure);
        return store.values.get(String(key)) ?? null;
      },
      save_state: ({ key, value }) => {
        store.singleWrites.push({ key: String(key), value: String(value) });
        store.values.set(String(key), String(value));
        return null;
      },
      save_state_batch: ({ entries }) => {
        if (store.batchFailure !== null) throw new Error(store.batchFailure);
        const batch = entries as StateWrite[];
        store.batches.push(batch);
        for (const { key, value } of batch) store.values.set(key, value);
        return null;
      },
    }),
  );
  return store;
}

export interface FakeFeatures {
  /** What the features were asked to do, in order. */
  calls: string[];
  /** Messages of every chat the load asked to create. */
  createdChats: unknown[][];
  dialogs: { kind: string; text: string; title?: string }[];
  /** Settles the open confirm question (true: the primary button). */
  answerConfirm: (answer: boolean) => void;
  /** Settles the open message box. */
  closeMessage: () => void;
  /** Picks a language in the open language picker. */
  pickLanguage: (language: Language) => void;
  /** The page's close-request handler, once registered. */
  requestClose: () => void;
  gate: { passes: boolean; blocking: boolean };
  fullscreenRefused: boolean;
  destroyRefused: boolean;
}

export function fakeStartupHooks(): { hooks: StartupHooks; features: FakeFeatures } {
  let confirmAnswer: ((answer: boolean) => void) | null = null;
  let messageClosed: (() => void) | null = null;
  let languageChosen: ((language: Language) => void) | null = null;
  let closeHandler: (() => void) | null = null;
  const features: FakeFeatures = {
    calls: [],
    createdChats: [],
    dialogs: [],
    answerConfirm: (answer) => confirmAnswer?.(answer),
    closeMessage: () => messageClosed?.(),
    pickLanguage: (language) => languageChosen?.(language),
    requestClose: () => closeHandler?.(),
    gate: { passes: true, blocking: false },
    fullscreenRefused: false,
    destroyRefused: false,
  };
  const call = (name: string) => {
    features.calls.push(name);
  };
  const done = (name: string): Promise<void> => {
    call(name);
    return Promise.resolve();
  };
  const hooks: StartupHooks = {
    appWindow: {
      onCloseRequested: (handler) => {
        closeHandler = handler;
        return Promise.resolve(() => {
          closeHandler = null;
        });
      },
      destroy: () =>
        features.destroyRefused ? Promise.reject(new Error("refused")) : done("destroy"),
      show: () => done("show"),
      setFocus: () => done("setFocus"),
      setTheme: (theme) => done(`setTheme:${theme}`),
      setFullscreen: (on) => {
        call(`setFullscreen:${String(on)}`);
        return features.fullscreenRefused
          ? Promise.reject(new Error("refused"))
          : Promise.resolve();
      },
    },
    dialogs: {
      showMessage: (text, options) => {
        features.dialogs.push({ kind: options?.kind ?? "info", text, title: options?.title });
        return new Promise((resolve) => (messageClosed = resolve));
      },
      showConfirm: (text, options) => {
        features.dialogs.push({ kind: "confirm", text, title: options?.title });
        return new Promise((resolve) => (confirmAnswer = resolve));
      },
      showPrompt: () => Promise.resolve(null),
    },
    language: {
      chooseLanguage: () => {
        call("chooseLanguage");
        return new Promise((resolve) => (languageChosen = resolve));
      },
      serverStatusText: () => "status text",
      installTextRepair: () => {
        call("installTextRepair");
        return () => {
          call("stopTextRepair");
        };
      },
    },
    viewport: {
      measureViewport: () => {
        call("measureViewport");
      },
      handleViewportResize: () => {
        call("handleViewportResize");
      },
    },
    protection: {
      checkDataProtectionAtStartup: () => {
        call("checkDataProtection");
        return Promise.resolve(features.gate.passes);
      },
      showFatalScreen: (text) => {
        call("showFatalScreen");
        features.dialogs.push({ kind: "fatal", text });
        // The fatal screen is a blocking one, as in the real page.
        features.gate.blocking = true;
      },
      isBlockingScreenOpen: () => features.gate.blocking,
    },
    chat: {
      createChat: (messages) => {
        features.createdChats.push(messages);
      },
      openContextChat: () => {
        call("openContextChat");
      },
    },
    resume: {
      parseUiResumeState: (text) => (text ? { stored: text } : null),
      buildUiResumeState: () => ({ version: 1 }),
      applyUiResumeState: () => {
        call("applyUiResumeState");
      },
      restoreResumeScroll: () => done("restoreResumeScroll"),
    },
    ai: {
      detectHardwareAtStartup: () => done("detectHardware"),
      pollHealth: () => done("pollHealth"),
      cancelGeneration: () => {
        call("cancelGeneration");
      },
    },
    tools: {
      stopTheater: (show) => {
        call(`stopTheater:${String(show)}`);
      },
      stopSpeech: (show) => {
        call(`stopSpeech:${String(show)}`);
      },
    },
    restartAutoLockTimer: () => {
      call("restartAutoLockTimer");
    },
    disposeFeatures: () => {
      call("disposeFeatures");
    },
  };
  return { hooks, features };
}

/** A page over a fake store holding `stored`, not yet started. */
export function fakePage(stored: Record<string, string> = {}): {
  page: ShellPage;
  store: FakeStore;
  features: FakeFeatures;
} {
  const store = installFakeStore(stored);
  const { hooks, features } = fakeStartupHooks();
  return { page: createShellPage(hooks, { initialStatusLine: "waiting" }), store, features };
}
