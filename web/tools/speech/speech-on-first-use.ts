import { computed, signal } from "@preact/signals";
import { partOnFirstUse, type PartOnFirstUse } from "../../shell/on-first-use";
import type { SpeechChannel, SpeechChannelDeps } from "./speech-channel";

// The page's speech output as the first screen holds it: the channel's code loads with the
// first request to speak or in idle time. Before it is there nothing can be playing, so a stop
// only counts, and a request made before a later stop is dropped as a running one would be
// stopped. A sentence stream starts only on a loaded channel: a reply waits for `code` first.

export interface SpeechOnFirstUse extends SpeechChannel {
  readonly code: PartOnFirstUse<SpeechChannel>;
}

export function createSpeechOnFirstUse(deps: SpeechChannelDeps): SpeechOnFirstUse {
  /** Stops before the code was there; they count as operations, as the channel's own do. */
  let stopsBeforeLoad = 0;
  /** A stop before the code was there asked to show that speech was stopped. */
  const stoppedVisibly = signal(false);
  const code = partOnFirstUse(async () => {
    const { createSpeechChannel } = await import("./speech-channel");
    const channel = createSpeechChannel(deps);
    if (stoppedVisibly.peek()) channel.stopSpeech(true);
    return channel;
  });
  const loaded = () => code.module.peek();

  /** The channel once its code is there; null when a stop came meanwhile or it failed to load. */
  async function channelForRequest(): Promise<SpeechChannel | null> {
    const ready = loaded();
    if (ready !== null) return ready;
    const stops = stopsBeforeLoad;
    await code.load();
    return stops === stopsBeforeLoad ? loaded() : null;
  }

  return {
    code,
    ttsStatus: computed(() => code.module.value?.ttsStatus.value ?? "idle"),
    ttsStatusText: computed(
      () =>
        code.module.value?.ttsStatusText.value ??
        (stoppedVisibly.value ? deps.strings.value.ttsStopped : ""),
    ),
    speakText: async (text, characterId, kind) => {
      await (await channelForRequest())?.speakText(text, characterId, kind);
    },
    synthesizeSpeech: async (text, voice, narratorVoice, kind, wholeText) => {
      const channel = await channelForRequest();
      await channel?.synthesizeSpeech(text, voice, narratorVoice, kind, wholeText);
    },
    previewVoice: async (voice) => {
      await (await channelForRequest())?.previewVoice(voice);
    },
    startSentenceSpeech: (character) => loaded()?.startSentenceSpeech(character) ?? false,
    feedSpeechStream: (text) => {
      loaded()?.feedSpeechStream(text);
    },
    finishSentenceSpeech: () => {
      loaded()?.finishSentenceSpeech();
    },
    isSentenceStreaming: () => loaded()?.isSentenceStreaming() ?? false,
    stopSpeech: (showStopped = true) => {
      const ready = loaded();
      if (ready !== null) {
        ready.stopSpeech(showStopped);
        return;
      }
      stopsBeforeLoad += 1;
      stoppedVisibly.value = showStopped;
    },
    operationNumber: () => stopsBeforeLoad + (loaded()?.operationNumber() ?? 0),
  };
}
