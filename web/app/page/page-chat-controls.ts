import { computed, signal, type ReadonlySignal } from "@preact/signals";
import { NO_MODEL_NAME, type AiModel, type AiScreens } from "../../ai";
import {
  currentGroupSpeaker,
  groupMembers,
  inputModeTexts,
  createToolbarTexts,
  TOOL_ACTIONS,
  type ToolActionId,
  type ChatControlSources,
} from "../../chat";
import {
  applyChatLoreStates,
  locationChain,
  matchLoreEntries,
  STORYLINE_STRINGS,
} from "../../story";
import { languageCell, type BaseStrings } from "../../shell/i18n";
import { QUIT_STRINGS } from "../startup";
import type { AppState } from "../state";

export interface PageChatControlsDeps {
  readonly state: AppState;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly ai: AiModel;
  readonly aiScreens: AiScreens;
  readonly openSettings: () => void;
  readonly openSpeechSettings: () => void;
  readonly openImageDialog: () => void;
  readonly quitApp: () => void;
  /** Asks for a reply in the open chat by this member of its group. */
  readonly generateChatReply: (memberId: string) => void;
  /** Calls into a workspace this version does not have: there is nothing to open. */
  readonly openHelp: () => void;
  readonly absentWorkspace: () => void;
}

/**
 * The control drawer over the page's cells and the AI control. The tools whose workspaces
 * this version does not have (scenery, story so far, scene book, theater, speech, pictures,
 * help, lorebook) call `absentWorkspace`.
 */
export function createPageChatControls(deps: PageChatControlsDeps): ChatControlSources {
  const { state, ai, aiScreens, absentWorkspace } = deps;
  const lang = state.shell.lang;
  const openChat = state.chats.openChat;
  const { characters, players, groups } = state.profiles;

  const loreEntries = computed(() => {
    const chat = openChat.value;
    if (!chat) return [];
    return applyChatLoreStates(chat, state.story.lorebook.value, {
      characters: characters.value,
      players: players.value,
      groups: groups.value,
    });
  });
  const loreMatches = computed(() => {
    const chat = openChat.value;
    if (!chat || (chat.mode === "free" && !chat.freeChatSettings.useLorebook)) return [];
    return matchLoreEntries(chat.messages, loreEntries.value, lang.value);
  });
  const storylineStrings = languageCell(lang, STORYLINE_STRINGS);

  const handlers: Record<ToolActionId, () => void> = {
    ...(Object.fromEntries(TOOL_ACTIONS.map(({ id }) => [id, absentWorkspace])) as Record<
      ToolActionId,
      () => void
    >),
    games: ai.games.openWaitingGames,
    parameters: aiScreens.config.openAiConfig,
    settings: deps.openSettings,
    speech: deps.openSpeechSettings,
    image: deps.openImageDialog,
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
      setActiveLocation: absentWorkspace,
      openLoreBook: absentWorkspace,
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
      storylineLabel: computed(() => storylineStrings.value.toolbar),
      storylineWarningTitle: computed(() => storylineStrings.value.warningTitle),
      // The story so far is never updated in this version.
      storylineUpdatingChatId: signal(""),
    },
  };
}
