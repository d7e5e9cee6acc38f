import { computed, type ReadonlySignal } from "@preact/signals";
import { NO_MODEL_NAME, type AiModel, type AiScreens } from "../../ai";
import {
  currentGroupSpeaker,
  groupMembers,
  inputModeTexts,
  createToolbarTexts,
  type ToolActionId,
  type ChatControlSources,
} from "../../chat";
import { isStorylineUsable, locationChain, matchLoreEntries, STORYLINE_LABELS } from "../../story";
import type { LoreBook } from "../../story/lorebook";
import { languageCell, type BaseStrings } from "../../shell/i18n";
import { QUIT_STRINGS } from "../startup";
import type { AppState } from "../state";
import type { PageStoryline } from "./page-storyline";

export interface PageChatControlsDeps {
  readonly state: AppState;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly ai: AiModel;
  readonly aiScreens: AiScreens;
  readonly openSettings: () => void;
  readonly openSpeechSettings: () => void;
  readonly openImageDialog: () => void;
  readonly openTheater: () => void;
  readonly quitApp: () => void;
  /** Asks for a reply in the open chat by this member of its group. */
  readonly generateChatReply: (memberId: string) => void;
  readonly loreBook: LoreBook;
  readonly openSceneBook: () => void;
  /** Opens the file chooser for the open chat's scenery picture. */
  readonly loadScenery: () => void;
  readonly openHelp: () => void;
  readonly storyline: PageStoryline;
}

/** The control drawer over the page's cells, the AI control and the tools it opens. */
export function createPageChatControls(deps: PageChatControlsDeps): ChatControlSources {
  const { state, ai, aiScreens } = deps;
  const lang = state.shell.lang;
  const openChat = state.chats.openChat;
  const { characters, groups } = state.profiles;
  const { loreBook } = deps;

  const loreEntries = computed(() => loreBook.openChatEntries.value ?? []);
  const loreMatches = computed(() => {
    const chat = openChat.value;
    if (!chat || (chat.mode === "free" && !chat.freeChatSettings.useLorebook)) return [];
    return matchLoreEntries(chat.messages, loreEntries.value, lang.value);
  });
  const storylineLabels = languageCell(lang, STORYLINE_LABELS);

  const handlers: Record<ToolActionId, () => void> = {
    loadScene: deps.loadScenery,
    games: ai.games.openWaitingGames,
    storyline: () => {
      const chat = openChat.peek();
      if (chat) deps.storyline.openStoryline(chat.id);
    },
    parameters: aiScreens.config.openAiConfig,
    settings: deps.openSettings,
    speech: deps.openSpeechSettings,
    image: deps.openImageDialog,
    sceneBook: deps.openSceneBook,
    theater: deps.openTheater,
    help: () => {
      deps.openHelp();
    },
  };

  return {
    cells: state.layout,
    lang,
    uiStrings: deps.uiStrings,
    texts: createToolbarTexts(lang),
    activeChat: openChat,
    playerInputMode: state.layout.playerInputMode,
    inputModeTexts: computed(() => inputModeTexts(lang.value)),
    lore: {
      entries: loreEntries,
      locationPath: computed(() =>
        locationChain(openChat.value?.activeLocationLoreId, loreEntries.value),
      ),
      matches: loreMatches,
      selectedLoreId: state.story.activeLoreId,
      setActiveLocation: loreBook.setActiveLocation,
      openLoreBook: loreBook.openLoreBook,
    },
    aiStatus: {
      koboldStatus: ai.koboldStatus,
      statusLine: state.shell.statusLine,
      modelName: computed(() => {
        const name = ai.loadedModel.loadedModelName.value;
        return name === NO_MODEL_NAME ? null : name;
      }),
      detectedModelFamily: ai.loadedModel.detectedModelFamily,
      systemInfo: ai.systemInfo,
      isFullscreen: state.appearance.isFullscreen,
      isClosing: state.shell.isClosing,
      quitStrings: languageCell(lang, QUIT_STRINGS),
      quitApp: deps.quitApp,
      openSystemMonitor: aiScreens.monitor.openSystemMonitor,
    },
    groupReply: {
      members: computed(() => {
        const chat = openChat.value;
        if (!chat?.isGroup) return [];
        return groupMembers(chat, { characters: characters.value, groups: groups.value });
      }),
      defaultSpeakerId: computed(() => {
        const chat = openChat.value;
        return chat
          ? currentGroupSpeaker(chat, { characters: characters.value, groups: groups.value })
          : null;
      }),
      isGenerating: ai.session.isGenerating,
      generateChatReply: deps.generateChatReply,
    },
    tools: {
      handlers,
      speechEnabled: computed(() => state.tools.ttsSettings.value.enabled),
      speechServerReady: aiScreens.control.ttsOnline,
      imageServerReady: aiScreens.control.comfyOnline,
      storylineLabel: computed(() => storylineLabels.value.toolbar),
      storylineWarningTitle: computed(() => storylineLabels.value.warningTitle),
      storylineUpdatingChatId: deps.storyline.cells.updatingChatId,
      storylineActive: computed(() =>
        isStorylineUsable(openChat.value, {
          settings: state.story.storylineSettings.value,
          language: lang.value,
          limits: deps.storyline.limits.value,
        }),
      ),
    },
  };
}
