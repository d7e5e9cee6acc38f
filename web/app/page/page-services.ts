import type { HelperServers, SpeechStreamHooks } from "../../ai";
import { computed } from "@preact/signals";
import type { ReplySpeech, VoiceTools } from "../../chat";
import { openFileDialog } from "../../shell/host-dialog";
import { updateChat, type CharacterProfile } from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import { createLanguageCells } from "../../shell/i18n";
import {
  createImageJob,
  createImagePromptTools,
  createServicePolicy,
  createSpeechOnFirstUse,
  type PromptAi,
} from "../../tools";
import { chatRecordDeps, type AppState } from "../state";

// Speech through AllTalk and pictures through ComfyUI on the page's state, both behind the
// outside-service policy. What they need of the AI control is reached late through `ai`,
// because the control is built after them and takes their hooks.

export interface ServiceAiLinks {
  isTextAiBusy: () => boolean;
  reportTtsOnline: (online: boolean) => void;
  pollHealth: () => void;
  showAiBusyNotice: () => void;
  /** The text AI's default status line. */
  defaultStatusLine: () => string;
  /** The AI task slot and KoboldCpp client the picture prompts are written with. */
  promptAi: () => PromptAi;
  koboldReady: () => boolean;
}

export function createPageServices(state: AppState, dialogs: AppDialogs, ai: ServiceAiLinks) {
  const { lang } = state.shell;
  const { uiStrings } = createLanguageCells(lang);
  const policy = createServicePolicy({
    language: () => lang.peek(),
    showMessage: dialogs.showMessage,
    showConfirm: dialogs.showConfirm,
  });
  const findCharacter = (characterId: string | null): CharacterProfile | undefined => {
    const characters = state.profiles.characters.peek();
    const id = characterId ?? state.profiles.activeCharacterId.peek();
    return characters.find((character) => character.id === id);
  };
  const speech = createSpeechOnFirstUse({
    settings: state.tools.ttsSettings,
    lang,
    strings: uiStrings,
    policy,
    reportTtsOnline: ai.reportTtsOnline,
    characterFor: (characterId) => findCharacter(characterId) ?? findCharacter(null),
    isFreeChat: () => state.chats.openChat.peek()?.mode === "free",
  });
  const pictures = createImageJob({
    settings: state.tools.sdSettings,
    dialogOpen: state.workspaces.imageDialogOpen,
    lang,
    strings: uiStrings,
    policy,
    activeChatId: () => state.chats.openChat.peek()?.id ?? null,
    storeSceneImage: (chatId, dataUrl) => {
      updateChat(
        state.chats.chats,
        chatId,
        (chat) => {
          chat.sceneImage = dataUrl;
        },
        chatRecordDeps(lang.peek(), state.ai.aiParams.peek()),
      );
    },
    isTextAiBusy: ai.isTextAiBusy,
    showAiBusyNotice: ai.showAiBusyNotice,
    setStatusLine: (text) => {
      state.shell.statusLine.value = text ?? ai.defaultStatusLine();
    },
    pollHealth: ai.pollHealth,
  });
  const picturePrompts = createImagePromptTools({
    settings: state.tools.sdSettings,
    imageError: pictures.imageError,
    lang,
    strings: uiStrings,
    ai: ai.promptAi,
    koboldReady: ai.koboldReady,
    openChat: () => state.chats.openChat.peek() ?? null,
    excerptSources: () => {
      const { characters, players, activePlayerId } = state.profiles;
      const directory = { players: players.peek(), activePlayerId: activePlayerId.peek() };
      const activePlayer = directory.players.find(
        (player) => player.id === directory.activePlayerId,
      );
      return {
        characters: characters.peek(),
        directory,
        activePlayerName: activePlayer?.name.trim() || "Spieler",
        inputMode: state.layout.playerInputMode.peek(),
        language: lang.peek(),
      };
    },
    showMessage: dialogs.showMessage,
    showAiBusyNotice: ai.showAiBusyNotice,
  });

  const speechStream: SpeechStreamHooks = {
    isStreaming: speech.isSentenceStreaming,
    feed: speech.feedSpeechStream,
    stop: () => {
      speech.stopSpeech(false);
    },
  };

  const helperServers: HelperServers = {
    imageServerUrl: () => state.tools.sdSettings.peek().url,
    speechServerUrl: () => state.tools.ttsSettings.peek().url,
    speechIdle: () => {
      const status = speech.ttsStatus.peek();
      return status === "idle" || status === "error";
    },
    isServiceAllowed: policy.isServiceUrlTrusted,
  };

  /** Replies are spoken with the speaking character's voices, so narrators are heard too. */
  const replySpeech: ReplySpeech = {
    load: speech.code.load,
    startSentenceStream: (speaker) => {
      const settings = state.tools.ttsSettings.peek();
      if (!settings.enabled || settings.timingMode !== "sentence_stream") return false;
      return speech.startSentenceSpeech(speaker);
    },
    finishSentenceStream: () => {
      speech.finishSentenceSpeech();
      return Promise.resolve();
    },
    stopSentenceStream: () => {
      speech.stopSpeech(false);
    },
    speakReply: (text, speaker) => {
      if (!state.tools.ttsSettings.peek().enabled) return;
      void speech.speakText(text, speaker?.id ?? null, "autoplay");
    },
  };

  /** The speak button of an AI message: spoken whatever the speech setting says. */
  const speakMessage = (index: number) => {
    const message = state.chats.openChat.peek()?.messages[index];
    if (message === undefined) return;
    void speech.speakText(message.content, message.charId ?? null, "manual");
  };

  /** A character's first message placed into a new chat, when speech output is on. */
  const speakAutomatically = (text: string) => {
    if (!state.tools.ttsSettings.peek().enabled) return;
    void speech.speakText(text, null, "autoplay");
  };

  /** The voice fields of the character editor: AllTalk finds voices by file name alone. */
  const voiceTools: VoiceTools = {
    pickVoice: (_current, choose) => {
      void openFileDialog({ filters: [{ name: "Audio (WAV)", extensions: ["wav"] }] })
        .then((path) => {
          const name = path?.split("\\").pop()?.split("/").pop() ?? "";
          if (name !== "") choose(name);
        })
        .catch(() => undefined);
    },
    previewVoice: (voice) => void speech.previewVoice(voice),
    stopPlayback: () => {
      speech.stopSpeech(true);
    },
    isGenerating: computed(() => speech.ttsStatus.value === "generating"),
    isPlaying: computed(() => speech.ttsStatus.value === "playing"),
    status: speech.ttsStatusText,
  };

  return {
    voiceTools,
    policy,
    speech,
    pictures,
    picturePrompts,
    speechStream,
    helperServers,
    replySpeech,
    speakMessage,
    speakAutomatically,
  };
}

export type PageServices = ReturnType<typeof createPageServices>;
