import type { ReadonlySignal } from "@preact/signals";
import type { KoboldStatus, ModelFamily, SystemInfo } from "../../ai";
import type { ChatRecord, EffectiveLoreEntry, LoreMatch } from "../../records";
import type { InputMode } from "../input-mode";
import type { BaseStrings } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import type { LayoutCells } from "../chat-cells";
import type { ToolActionId } from "./tool-actions";
import type { ToolbarTexts } from "./toolbar-texts";

// What the chat's control area reads and calls. The cells and texts come from the state model
// and the language cells; the rest from the features whose data the drawer shows.

export type ChatControlCells = Pick<
  LayoutCells,
  | "chatControlLayout"
  | "toolbarLayout"
  | "toolbarCategory"
  | "toolbarMoreOpen"
  | "isChatControlsVisible"
  | "showPlayerInputModeHint"
>;

export interface LoreBarSource {
  /** The active chat's effective lore entries; the bar picks the enabled ones with content. */
  readonly entries: ReadonlySignal<readonly EffectiveLoreEntry[]>;
  /** The current location and the places containing it, outermost first; empty without one. */
  readonly locationPath: ReadonlySignal<readonly EffectiveLoreEntry[]>;
  /** The lore entries whose keywords occur in the active chat's recent messages. */
  readonly matches: ReadonlySignal<readonly LoreMatch[]>;
  /** The entry selected in the lorebook (`activeLoreId`), or empty. */
  readonly selectedLoreId: ReadonlySignal<string>;
  readonly setActiveLocation: (entryId: string | null) => void;
  readonly openLoreBook: (entryId: string | null) => void;
}

export interface QuitButtonTexts {
  readonly button: string;
  readonly pending: string;
  readonly hint: string;
}

export interface AiStatusSource {
  readonly koboldStatus: ReadonlySignal<KoboldStatus>;
  readonly statusLine: ReadonlySignal<string>;
  /** The model the server runs, or null while none is loaded. */
  readonly modelName: ReadonlySignal<string | null>;
  readonly detectedModelFamily: ReadonlySignal<ModelFamily>;
  readonly systemInfo: ReadonlySignal<SystemInfo>;
  readonly isFullscreen: ReadonlySignal<boolean>;
  /** The quit sequence runs (its question or its final save). */
  readonly isClosing: ReadonlySignal<boolean>;
  readonly quitStrings: ReadonlySignal<QuitButtonTexts>;
  readonly quitApp: () => void;
  readonly openSystemMonitor: () => void;
}

export interface GroupMember {
  readonly id: string;
  readonly name: string;
}

export interface GroupReplySource {
  /** The members of the active chat's group in character-list order. */
  readonly members: ReadonlySignal<readonly GroupMember[]>;
  /** The member who answers when the user just asks for a reply. */
  readonly defaultSpeakerId: ReadonlySignal<string | null>;
  readonly isGenerating: ReadonlySignal<boolean>;
  readonly generateChatReply: (memberId: string) => void;
}

export interface InputModeHintTexts {
  readonly composerStrict: string;
  readonly composerClassic: string;
}

export interface ToolSource {
  readonly handlers: Readonly<Record<ToolActionId, () => void>>;
  /** Speech output is switched on in the speech settings. */
  readonly speechEnabled: ReadonlySignal<boolean>;
  readonly speechServerReady: ReadonlySignal<boolean>;
  readonly imageServerReady: ReadonlySignal<boolean>;
  /** The story-so-far texts' `toolbar` label and `warningTitle`. */
  readonly storylineLabel: ReadonlySignal<string>;
  readonly storylineWarningTitle: ReadonlySignal<string>;
  /** The chat whose story so far is being updated, or empty. */
  readonly storylineUpdatingChatId: ReadonlySignal<string>;
  /** The open chat's story so far goes to the model with its next reply. */
  readonly storylineActive?: ReadonlySignal<boolean>;
}

export interface ChatControlSources {
  readonly cells: ChatControlCells;
  readonly lang: ReadonlySignal<Language>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly texts: ToolbarTexts;
  readonly activeChat: ReadonlySignal<ChatRecord | null>;
  readonly playerInputMode: ReadonlySignal<InputMode>;
  readonly inputModeTexts: ReadonlySignal<InputModeHintTexts>;
  readonly lore: LoreBarSource;
  readonly aiStatus: AiStatusSource;
  readonly groupReply: GroupReplySource;
  readonly tools: ToolSource;
}
