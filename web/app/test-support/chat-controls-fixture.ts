import { computed, signal, type Signal } from "@preact/signals";
import {
  defaultAiParams,
  INITIAL_SYSTEM_INFO,
  UNKNOWN_MODEL_FAMILY,
  type KoboldStatus,
  type ModelFamily,
  type SystemInfo,
} from "../../ai";
import { normalizeChat, type EffectiveLoreEntry, type LoreMatch } from "../../records";
import { locationChain } from "../../story";
import { createLanguageCells } from "../../shell/i18n";
import { QUIT_STRINGS } from "../startup";
import { chatRecordDeps, createAppState, type AppState } from "../state";
import { pick } from "../../shell/languages";
import {
  type ChatControlSources,
  TOOL_ACTIONS,
  type ToolActionId,
  createToolbarTexts,
} from "../../chat";

// Control-area sources over a real state model, with recording stand-ins for the features
// whose data the drawer shows. For the view tests and the browser harness.

export interface ChatControlsFixture {
  readonly state: AppState;
  readonly sources: ChatControlSources;
  /** Every tool action, group reply and lore call, in order. */
  readonly calls: string[];
  readonly lore: {
    readonly entries: Signal<readonly EffectiveLoreEntry[]>;
    readonly matches: Signal<readonly LoreMatch[]>;
  };
  readonly ai: {
    readonly koboldStatus: Signal<KoboldStatus>;
    readonly modelName: Signal<string | null>;
    readonly family: Signal<ModelFamily>;
    readonly systemInfo: Signal<SystemInfo>;
  };
  readonly servers: {
    readonly speechEnabled: Signal<boolean>;
    readonly speechServerReady: Signal<boolean>;
    readonly imageServerReady: Signal<boolean>;
  };
  readonly openChat: (chat: { readonly id: string } & Record<string, unknown>) => void;
}

export function createChatControlsFixture(
  state: AppState = createAppState({ initialStatusLine: "⚪ System bereit." }),
): ChatControlsFixture {
  const calls: string[] = [];
  const record = (name: string) => () => {
    calls.push(name);
  };
  const lang = state.shell.lang;
  const entries = signal<readonly EffectiveLoreEntry[]>([]);
  const matches = signal<readonly LoreMatch[]>([]);
  const ai = {
    koboldStatus: signal<KoboldStatus>("stopped"),
    modelName: signal<string | null>(null),
    family: signal<ModelFamily>(UNKNOWN_MODEL_FAMILY),
    systemInfo: signal<SystemInfo>(INITIAL_SYSTEM_INFO),
  };
  const servers = {
    speechEnabled: signal(false),
    speechServerReady: signal(false),
    imageServerReady: signal(false),
  };
  const openChat = state.chats.openChat;
  const locationPath = computed(() =>
    locationChain(openChat.value?.activeLocationLoreId, entries.value),
  );
  const handlers = Object.fromEntries(TOOL_ACTIONS.map(({ id }) => [id, record(id)])) as Record<
    ToolActionId,
    () => void
  >;

  const sources: ChatControlSources = {
    cells: state.layout,
    lang,
    uiStrings: createLanguageCells(lang).uiStrings,
    texts: createToolbarTexts(lang),
    activeChat: openChat,
    playerInputMode: state.layout.playerInputMode,
    inputModeTexts: signal({
      composerStrict:
        "Strict · “Speech” is audible · *Action* is visible · unmarked text stays private",
      composerClassic: "Classic · free narration · described speech counts too",
    }),
    lore: {
      entries,
      locationPath,
      matches,
      selectedLoreId: state.story.activeLoreId,
      setActiveLocation: (id) => {
        calls.push(`location:${id ?? "none"}`);
      },
      openLoreBook: (id) => {
        calls.push(`lorebook:${id ?? "none"}`);
      },
    },
    aiStatus: {
      koboldStatus: ai.koboldStatus,
      statusLine: state.shell.statusLine,
      modelName: ai.modelName,
      detectedModelFamily: ai.family,
      systemInfo: ai.systemInfo,
      isFullscreen: state.appearance.isFullscreen,
      isClosing: state.shell.isClosing,
      quitStrings: computed(() => pick(QUIT_STRINGS, lang.value)),
      quitApp: record("quit"),
      openSystemMonitor: record("systemMonitor"),
    },
    groupReply: {
      members: signal([]),
      defaultSpeakerId: signal(null),
      isGenerating: signal(false),
      generateChatReply: (id) => {
        calls.push(`reply:${id}`);
      },
    },
    tools: {
      handlers,
      ...servers,
      storylineLabel: signal("📜 Bisherige Handlung"),
      storylineWarningTitle: signal("Mögliche Unstimmigkeit"),
      storylineUpdatingChatId: signal(""),
    },
  };

  return {
    state,
    sources,
    calls,
    lore: { entries, matches },
    ai,
    servers,
    openChat(chat) {
      const normalized = normalizeChat(chat, chatRecordDeps("de", defaultAiParams()));
      if (!normalized) throw new Error(`not a chat: ${chat.id}`);
      state.chats.chats.value = [normalized];
      state.chats.activeChatId.value = normalized.id;
    },
  };
}
