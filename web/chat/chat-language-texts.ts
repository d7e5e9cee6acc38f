import type { Language } from "../shell/languages";
import { loadChatControlLayoutStrings } from "./controls/chat-control-layout-strings";
import { loadToolbarLayoutStrings } from "./controls/toolbar-layout-strings";
import { loadProfileFileTexts } from "./profile-files/profile-file-texts";
import { loadInputModeTexts } from "./screen/input-mode-texts";

/**
 * Loads the chat screen's texts of a language that the first screen does not carry: the tool bar,
 * the chat control layouts, the input mode and the profile files. False when any did not load.
 */
export async function loadChatTexts(code: Language): Promise<boolean> {
  const loaded = await Promise.all([
    loadToolbarLayoutStrings(code),
    loadChatControlLayoutStrings(code),
    loadInputModeTexts(code),
    loadProfileFileTexts(code),
  ]);
  return loaded.every(Boolean);
}
