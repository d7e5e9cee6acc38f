// What the overlay gives every game, and what the menu knows of each game it lists.
import type { ComponentType } from "preact";
import type { WaitingGameId } from "../../ai";
import type { MenuGameKey } from "./frame-strings";

/** The AI's state as the status row shows it, with its two buttons' actions. */
export interface AiStatusInputs {
  language: string;
  /** The AI result is ready. */
  aiFinished: boolean;
  /** AI work runs, or has just ended and its result is not yet ready. */
  aiActive: boolean;
  /** What runs, e.g. a task title and its phase. */
  activityLabel: string;
  cancelling: boolean;
  /** Cancels the AI work; absent once the result is ready. */
  onCancel?: (() => void) | undefined;
  onClose: () => void;
}

export interface WaitingGameInputs extends AiStatusInputs {
  /** Back to the menu; the game ends. */
  onMenu: () => void;
  /** Closes the games and opens their guide. */
  onHelp: () => void;
}

/** One game of the menu, in menu order. */
export interface WaitingGameEntry {
  readonly id: WaitingGameId;
  /** Shown above the title in every language, e.g. "4 × 4". */
  readonly format: string;
  readonly titleKey: MenuGameKey;
  readonly Game: ComponentType<WaitingGameInputs>;
}
