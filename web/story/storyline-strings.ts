import { aiActivityHint, type AiActivityKind } from "../ai";
import { LANGUAGE_CODES, type Language, type LanguageTable } from "../shell/languages";
import {
  STORYLINE_SETTINGS_STRINGS,
  type StorylineSettingsStrings,
} from "./storyline-settings-strings";
import {
  STORYLINE_WORKSPACE_STRINGS,
  type StorylineWorkspaceStrings,
} from "./storyline-workspace-strings";

// The story-so-far workspace's texts: the story section of the settings, the workspace's own
// words and what keeps the text AI busy. They load with the workspace; the tool bar's button and
// warning sign have their own table (storyline-labels.ts).

interface ActivityHints {
  readonly aiStoppedHint: string;
  readonly aiLoadingHint: string;
  readonly aiStoppingHint: string;
  readonly chatGenerationHint: string;
  readonly textUtilityHint: string;
  readonly imageGenerationHint: string;
}

export type StorylineStrings = StorylineSettingsStrings & StorylineWorkspaceStrings & ActivityHints;

function activityHints(language: Language): ActivityHints {
  const hint = (kind: Exclude<AiActivityKind, "">) => aiActivityHint(kind, language);
  return {
    aiStoppedHint: hint("ai-stopped"),
    aiLoadingHint: hint("ai-loading"),
    aiStoppingHint: hint("ai-stopping"),
    chatGenerationHint: hint("chat-generation"),
    textUtilityHint: hint("text-utility"),
    imageGenerationHint: hint("image-generation"),
  };
}

function stringsOf(language: Language): StorylineStrings | null {
  const settings = STORYLINE_SETTINGS_STRINGS[language];
  const workspace = STORYLINE_WORKSPACE_STRINGS[language];
  return settings && workspace ? { ...settings, ...workspace, ...activityHints(language) } : null;
}

function buildTable(): LanguageTable<StorylineStrings> {
  const table: Partial<Record<Language, StorylineStrings>> = {};
  for (const language of LANGUAGE_CODES) {
    const strings = stringsOf(language);
    if (strings) table[language] = strings;
  }
  const de = stringsOf("de");
  if (!de) throw new Error("The story-so-far texts have no German table");
  return { ...table, de };
}

export const STORYLINE_STRINGS: LanguageTable<StorylineStrings> = buildTable();
