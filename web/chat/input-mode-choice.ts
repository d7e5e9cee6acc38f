import { batch, type Signal } from "@preact/signals";
import type { Language } from "../shell/languages";
import { resetStorylinesForInputMode } from "../story";
import type { Cell, ChatRecord } from "../records";
import { parseInputMode, type InputMode } from "./input-mode";
import type { Readable } from "./reply-generation-deps";

// Changing the app-wide input mode, from the settings or by the first-start choice. Old turns
// read differently afterwards, so every chat's story so far starts over.

export interface InputModeChoiceDeps {
  readonly inputMode: Signal<InputMode>;
  readonly chats: Cell<readonly ChatRecord[]>;
  readonly language: Readable<Language>;
  /** The first-start choice is still to be made; nothing is saved meanwhile. */
  readonly setupPending: Signal<boolean>;
  /** Saves all state at once and reports a failure itself. */
  readonly saveNow: () => Promise<void>;
}

export type InputModeChoice = ReturnType<typeof createInputModeChoice>;

export function createInputModeChoice(deps: InputModeChoiceDeps) {
  /** Acts only on a valid mode that differs from the current one. */
  function setPlayerInputMode(value: unknown): void {
    const mode = parseInputMode(value);
    if (!mode || mode === deps.inputMode.peek()) return;
    batch(() => {
      deps.inputMode.value = mode;
      deps.chats.value = resetStorylinesForInputMode(deps.chats.value, deps.language.value);
    });
  }

  /** The setup screen's choice: it ends the setup and saves, since the automatic save waited. */
  function chooseInputMode(mode: InputMode): Promise<void> {
    batch(() => {
      setPlayerInputMode(mode);
      deps.setupPending.value = false;
    });
    return deps.saveNow();
  }

  return { setPlayerInputMode, chooseInputMode };
}
