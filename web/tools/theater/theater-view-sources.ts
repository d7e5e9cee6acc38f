// What the theater's views read besides the theater itself.
import type { ReadonlySignal } from "@preact/signals";
import type { GenerationSession } from "../../ai";
import type { CharacterProfile } from "../../records";
import type { TtsStatus } from "../speech/speech-channel";
import type { Theater } from "./theater-feature";

export interface TheaterViewSources {
  theater: Theater;
  generation: GenerationSession;
  language: ReadonlySignal<string>;
  characters: ReadonlySignal<readonly CharacterProfile[]>;
  ttsStatus: ReadonlySignal<TtsStatus>;
  ttsStatusText: ReadonlySignal<string>;
  spellcheck: ReadonlySignal<boolean>;
  /** The labels of the help and save-and-close buttons. */
  helpLabel: string;
  saveCloseLabel: string;
  openHelp: (section: string) => void;
  openWaitingGames: () => void;
  previewVoice: (voice: string) => void;
  /** A turn's text as the chat shows a message. */
  renderTurnHtml: (text: string) => string;
}
