import { expect, it } from "vitest";
import { pick } from "../shell/languages";
import { branchManagerTexts } from "./branch-manager-texts";
import { branchTexts } from "./branch-texts";
import { loadChatTexts } from "./chat-language-texts";
import { CHAT_CONTROL_LAYOUT_STRINGS } from "./controls/chat-control-layout-strings";
import { TOOLBAR_LAYOUT_STRINGS } from "./controls/toolbar-layout-strings";
import { PROFILE_FILE_TEXTS } from "./profile-files/profile-file-texts";
import { inputModeTexts } from "./screen/input-mode-texts";
import { chatScreenTexts } from "./screen/screen-texts";

// Before the load a later language shows its table's fallback, German or English; after it, its
// own texts.
const TABLES = [
  ["the tool bar", () => pick(TOOLBAR_LAYOUT_STRINGS, "pl").settingsTitle, "Wygląd paska narzędzi"],
  [
    "the chat control layouts",
    () => pick(CHAT_CONTROL_LAYOUT_STRINGS, "pl").settingsTitle,
    "Układ panelu sterowania czatu",
  ],
  ["the input mode", () => inputModeTexts("pl").setupTitle, "Jak chcesz pisać tury gracza?"],
  ["the profile files", () => pick(PROFILE_FILE_TEXTS, "pl").save, "Zapisz profil"],
  [
    "the chat screen",
    () => chatScreenTexts("pl").freeChatSubtitle,
    "Bezpośrednia rozmowa z lokalną SI",
  ],
  ["the branches", () => branchTexts("pl").branchesAndCheckpoints, "Gałęzie i punkty kontrolne"],
  ["the branch manager", () => branchManagerTexts("pl").branches, "Gałęzie"],
] as const;

/** Which tables show their Polish text. */
const polishShown = () => TABLES.map(([table, text, polish]) => [table, text() === polish]);

it("loads every chat table of a language in one call", async () => {
  expect(polishShown()).toEqual(TABLES.map(([table]) => [table, false]));
  expect(await loadChatTexts("pl")).toBe(true);
  expect(polishShown()).toEqual(TABLES.map(([table]) => [table, true]));
});
