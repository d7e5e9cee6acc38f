import type { LanguageTable } from "../shell/languages";

// The story so far as the tool bar shows it: its button and the title of its warning sign. They
// stay with the first screen; the settings' and the workspace's texts load with those views.

export interface StorylineLabels {
  readonly toolbar: string;
  readonly warningTitle: string;
}

export const STORYLINE_LABELS: LanguageTable<StorylineLabels> = {
  de: { toolbar: "📜 Bisherige Handlung", warningTitle: "Mögliche Unstimmigkeit" },
  en: { toolbar: "📜 Story so far", warningTitle: "Possible inconsistency" },
  fr: { toolbar: "📜 Histoire jusqu’ici", warningTitle: "Incohérence possible" },
  es: { toolbar: "📜 Historia hasta ahora", warningTitle: "Posible incoherencia" },
  it: { toolbar: "📜 Storia finora", warningTitle: "Possibile incoerenza" },
  pl: { toolbar: "📜 Dotychczasowa fabuła", warningTitle: "Możliwa niespójność" },
  nl: { toolbar: "📜 Verhaal tot nu toe", warningTitle: "Mogelijke inconsistentie" },
};
