import type { Language } from "../shell/languages";
import { loadBranchManagerTexts } from "./branch-manager-texts";
import { loadBranchTexts } from "./branch-texts";
import { loadChatControlLayoutStrings } from "./controls/chat-control-layout-strings";
import { loadToolbarLayoutStrings } from "./controls/toolbar-layout-strings";
import { loadProfileFileTexts } from "./profile-files/profile-file-texts";
import { loadInputModeTexts } from "./screen/input-mode-texts";
import { loadChatScreenTexts } from "./screen/screen-texts";

/**
 * Loads the chat's texts of a language that the first screen does not carry: the chat screen's
 * own, the tool bar, the chat control layouts, the input mode, the profile files, the branches
 * and the branch manager. False when any did not load.
 */
export async function loadChatTexts(code: Language): Promise<boolean> {
  const loaded = await Promise.all([
    loadToolbarLayoutStrings(code),
    loadChatControlLayoutStrings(code),
    loadInputModeTexts(code),
    loadProfileFileTexts(code),
    loadChatScreenTexts(code),
    loadBranchTexts(code),
    loadBranchManagerTexts(code),
  ]);
  return loaded.every(Boolean);
}
