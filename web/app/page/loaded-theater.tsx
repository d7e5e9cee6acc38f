import type { ReadonlySignal } from "@preact/signals";
import type { AiModel } from "../../ai";
import { renderMessageHtml } from "../../chat";
import type { EffectiveLoreEntry } from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import { openFileDialog } from "../../shell/host-dialog";
import { formatTimestamp, type BaseStrings } from "../../shell/i18n";
import { applyChatLoreStates, defaultLoreState } from "../../story";
import {
  createTheater,
  type TheaterRunState,
  type TheaterViewCells,
  type TheaterViewSources,
} from "../../tools";
import { TheaterWorkspace } from "../../tools/workspaces";
import type { AppState } from "../state";
import type { PageServices } from "./page-services";

// The AI theater's logic and view, a chunk of its own that loads once the workspace is first
// opened or in idle time: its turns run in the AI control's generation session and are spoken
// through the page's speech channel.

export interface LoadedTheaterDeps {
  state: AppState;
  ai: AiModel;
  services: PageServices;
  dialogs: AppDialogs;
  uiStrings: ReadonlySignal<BaseStrings>;
  commitAndSave: (change: () => void) => Promise<unknown>;
  openHelp: (section: string) => void;
  /** Made before the AI control, which reads the turn flag and stops the theater. */
  run: TheaterRunState;
}

export function createLoadedTheater(deps: LoadedTheaterDeps, cells: TheaterViewCells) {
  const { state, ai, services, dialogs } = deps;
  const { lang } = state.shell;
  const { characters, players, groups } = state.profiles;

  /** The lorebook as the open chat sees it; without one, each entry's own state. */
  const loreEntries = (): readonly EffectiveLoreEntry[] => {
    const profiles = {
      characters: characters.peek(),
      players: players.peek(),
      groups: groups.peek(),
    };
    const lorebook = state.story.lorebook.peek();
    const chat = state.chats.openChat.peek();
    if (chat) return applyChatLoreStates(chat, lorebook, profiles);
    return lorebook.map((entry) => ({ ...entry, ...defaultLoreState(entry, null, profiles) }));
  };

  const theater = createTheater(
    {
      sessions: state.tools.theaterSessions,
      activeTheaterSessionId: state.tools.activeTheaterSessionId,
      theaterOpen: state.workspaces.theaterOpen,
      cells,
      language: lang,
      generation: ai.session,
      client: ai.client,
      aiParams: state.ai.aiParams,
      koboldStatus: ai.koboldStatus,
      isOtherAiWorkRunning: () =>
        ai.slot.isAiTaskRunning.peek() || services.pictures.isImageGenerating.peek(),
      loreEntries,
      speech: services.speech,
      formatTimestamp: () => formatTimestamp(lang.peek()),
      characters,
      showConfirm: dialogs.showConfirm,
      showMessage: dialogs.showMessage,
      chooseVoiceFile: () =>
        openFileDialog({ filters: [{ name: "Audio (WAV)", extensions: ["wav"] }] }),
      commitAndSave: deps.commitAndSave,
    },
    deps.run,
  );

  const sources: TheaterViewSources = {
    theater,
    generation: ai.session,
    language: lang,
    characters,
    ttsStatus: services.speech.ttsStatus,
    ttsStatusText: services.speech.ttsStatusText,
    spellcheck: state.layout.spellcheckEnabled,
    get helpLabel() {
      return deps.uiStrings.value.helpTopic;
    },
    get saveCloseLabel() {
      return deps.uiStrings.value.saveClose;
    },
    openHelp: deps.openHelp,
    openWaitingGames: ai.games.openWaitingGames,
    previewVoice: (voice) => void services.speech.previewVoice(voice),
    renderTurnHtml: (text) => renderMessageHtml(text, { language: lang.value }),
  };

  return {
    theater,
    sources,
    View: () => <TheaterWorkspace sources={sources} />,
  };
}

export type LoadedTheater = ReturnType<typeof createLoadedTheater>;
