import { signal } from "@preact/signals";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import type { Language } from "../../shell/languages";
import { createPersistence } from "../persistence";
import { createFakePieces } from "../persistence/pieces-fixture";
import { createAppState, type AppState, type StateWrite } from "../state";
import { createPageLanguage } from "./page-language";
import { createShellPage, type ShellPage } from "./shell-page";
import type { AppDialogs } from "../../shell/dialogs";
import type { AppWindow } from "./host";
import type { CloseRequest } from "../../shell/host-window";
import type { LanguageHooks, StartupHooks } from "./startup-hooks";
import { emptyUiResumeState } from "../../shell/resume";

// A page wired to an in-memory store and to recording stand-ins for the window, the dialogs and
// the other features, for the tests of state, persistence, start-up and close.

export interface FakeStore {
  values: Map<string, string>;
  /** Every key read, in call order. */
  reads: string[];
  /** Every batch write, with the values it stored, in call order. */
  batches: StateWrite[][];
  /**
   * The ids of the texts that crossed for each batch write, in call order: with it, or held
   * (`hold_state_pieces`) since the write before.
   */
  sentPieceIds: string[][];
  /** The length of each `save_state_pieces` call's JSON arguments. */
  sentChars: number[];
  /** The ids of each `hold_state_pieces` call, in call order. */
  heldAhead: string[][];
  /** The texts of every `hold_state_pieces` call, in call order. */
  heldTexts: string[];
  /** Every single-key write, in call order. */
  singleWrites: StateWrite[];
  /** Keys whose read fails with the given text. */
  failingReads: Map<string, string>;
  /** The next batches fail with these texts, one each. */
  batchFailures: string[];
  /** The next single-key writes fail with these texts, one each. */
  singleWriteFailures: string[];
}

/** Idle time as the fake timers give it: one step per timer tick. */
export function runStepsOnTimers(step: () => boolean): void {
  const tick = () => {
    if (step()) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
}

export function installFakeStore(initial: Record<string, string> = {}): FakeStore {
  const store: FakeStore = {
    values: new Map(Object.entries(initial)),
    reads: [],
    batches: [],
    sentPieceIds: [],
    sentChars: [],
    heldAhead: [],
    heldTexts: [],
    singleWrites: [],
    failingReads: new Map(),
    batchFailures: [],
    singleWriteFailures: [],
  };
  const pieces = createFakePieces();
  let heldSinceBatch: string[] = [];
  useTransport(
    createFakeTransport({
      get_state: ({ key }) => {
        store.reads.push(String(key));
        const failure = store.failingReads.get(String(key));
        if (failure !== undefined) throw new Error(failure);
        return store.values.get(String(key)) ?? null;
      },
      get_state_pieces: ({ key }) => {
        store.reads.push(String(key));
        const failure = store.failingReads.get(String(key));
        if (failure !== undefined) throw new Error(failure);
        return pieces.read(String(key), store.values.get(String(key)) ?? null);
      },
      save_state: ({ key, value }) => {
        const failure = store.singleWriteFailures.shift();
        if (failure !== undefined) throw new Error(failure);
        store.singleWrites.push({ key: String(key), value: String(value) });
        store.values.set(String(key), String(value));
        return null;
      },
      hold_state_pieces: (args) => {
        const ids = (args.ids ?? []) as string[];
        store.heldAhead.push(ids);
        store.heldTexts.push(...((args.texts ?? []) as string[]));
        heldSinceBatch.push(...ids);
        return pieces.hold(args);
      },
      save_state_pieces: (args) => {
        const failure = store.batchFailures.shift();
        if (failure !== undefined) throw new Error(failure);
        const batch = pieces.join(args);
        store.batches.push(batch);
        store.sentPieceIds.push([...heldSinceBatch, ...Object.keys(args.pieces ?? {})]);
        heldSinceBatch = [];
        store.sentChars.push(JSON.stringify(args).length);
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
  /** The window's close button, through the page's close-request handler once registered. */
  requestClose: () => void;
  /** The end of the session, through the same handler. */
  endSession: () => void;
  /** A scroll offset: part of the resume record, but no cell, so changing it is no change. */
  scrollOffset: number;
  gate: { passes: boolean; blocking: boolean };
  fullscreenRefused: boolean;
  destroyRefused: boolean;
}

interface FakeHost {
  features: FakeFeatures;
  dialogs: AppDialogs;
  appWindow: AppWindow;
  /** Records a call by name. */
  call: (name: string) => void;
  /** Records a call and settles at once. */
  done: (name: string) => Promise<void>;
}

function fakeHost(): FakeHost {
  let confirmAnswer: ((answer: boolean) => void) | null = null;
  let messageClosed: (() => void) | null = null;
  let closeHandler: ((request: CloseRequest) => void) | null = null;
  const features: FakeFeatures = {
    calls: [],
    createdChats: [],
    dialogs: [],
    answerConfirm: (answer) => confirmAnswer?.(answer),
    closeMessage: () => messageClosed?.(),
    requestClose: () => closeHandler?.("close"),
    endSession: () => closeHandler?.("session-end"),
    scrollOffset: 0,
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
  const appWindow: AppWindow = {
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
      return features.fullscreenRefused ? Promise.reject(new Error("refused")) : Promise.resolve();
    },
  };
  const dialogs: AppDialogs = {
    showMessage: (text, options) => {
      features.dialogs.push({ kind: options?.kind ?? "info", text, title: options?.title });
      return new Promise((resolve) => (messageClosed = resolve));
    },
    showConfirm: (text, options) => {
      features.dialogs.push({ kind: "confirm", text, title: options?.title });
      return new Promise((resolve) => (confirmAnswer = resolve));
    },
    showPrompt: () => Promise.resolve(null),
  };
  return { features, dialogs, appWindow, call, done };
}

function fakeStartupHooks(host: FakeHost, language: LanguageHooks): StartupHooks {
  const { features, call, done } = host;
  return {
    appWindow: host.appWindow,
    dialogs: host.dialogs,
    language,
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
      parseUiResumeState: (text) => (text ? emptyUiResumeState("de") : null),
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
}

/** A page over a fake store holding `stored`, not yet started. */
export function fakePage(stored: Record<string, string> = {}): {
  page: ShellPage;
  state: AppState;
  store: FakeStore;
  features: FakeFeatures;
  /** The language picker's choice. */
  pickLanguage: (code: Language) => Promise<void>;
} {
  const store = installFakeStore(stored);
  const host = fakeHost();
  const state = createAppState({ initialStatusLine: "waiting" });
  const persistence = createPersistence({
    state,
    showMessage: host.dialogs.showMessage,
    buildUiResumeState: () => ({
      ...emptyUiResumeState("de"),
      scroll: { chat: host.features.scrollOffset, theater: 0, settings: 0, help: 0 },
    }),
    runInIdleTime: runStepsOnTimers,
  });
  const language = createPageLanguage(state, persistence, signal("stopped"));
  const hooks = fakeStartupHooks(host, language.choice);
  return {
    page: createShellPage(state, persistence, hooks),
    state,
    store,
    features: host.features,
    pickLanguage: language.choice.switchLanguage,
  };
}
