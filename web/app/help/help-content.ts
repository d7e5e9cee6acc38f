import {
  DOWNLOAD_CARD_TEXTS,
  MODEL_FAMILY_CATALOG,
  RECOMMENDED_DOWNLOADS,
  START_PROFILE_STRINGS,
  VRAM_GUIDE,
  modelFamilyLabels,
  modelFamilyStrings,
} from "../../ai";
import { ADVANCED_SAMPLING_STRINGS } from "../../ai/workspaces";
import {
  CHECKPOINT_STRINGS,
  INLINE_CODE_HINT,
  TOOLBAR_LAYOUTS,
  TOOLBAR_LAYOUT_STRINGS,
  freeChatSettingsTexts,
  inputModeGuideTexts,
  inputModeTexts,
} from "../../chat";
import { GAME_HELP_STRINGS } from "../../games/workspaces";
import type { HelpContent, HelpFeatureSection } from "../../shell/help";
import { pick, pickEnglish, type Language } from "../../shell/languages";
import { STORYLINE_STRINGS } from "../../story";
import { storylineHelpParagraphs } from "../../story/workspaces";

// The help's content from the features' tables, in one language: section 1's guides, section
// 5's advanced sampling cards and sections 9 to 14.

const GAMES = [
  "memory",
  "mines",
  "game2048",
  "lights",
  "connect",
  "tetris",
  "sokoban",
  "snake",
  "stix",
  "pacman",
] as const;

function featureSections(language: Language): HelpFeatureSection[] {
  const storyline = pick(STORYLINE_STRINGS, language);
  const toolbar = pick(TOOLBAR_LAYOUT_STRINGS, language);
  const inputMode = inputModeGuideTexts(language);
  const modes = inputModeTexts(language);
  const freeChat = freeChatSettingsTexts(language);
  const checkpoints = pickEnglish(CHECKPOINT_STRINGS, language);
  const games = pick(GAME_HELP_STRINGS, language);
  return [
    {
      heading: `9. ${storyline.settingsTitle}`,
      intro: storyline.description,
      steps: storylineHelpParagraphs(language).map((text) => ({ text })),
    },
    {
      heading: `10. ${toolbar.settingsTitle}`,
      intro: toolbar.settingsHint,
      steps: TOOLBAR_LAYOUTS.map((layout) => ({
        label: toolbar.layouts[layout].name,
        text: toolbar.layouts[layout].description,
      })),
    },
    {
      heading: `11. ${inputMode.helpTitle}`,
      intro: inputMode.helpIntro,
      comparison: [
        {
          icon: "⚠️",
          name: modes.classicName,
          description: modes.classicDescription,
          example: modes.classicExample,
          tradeoff: modes.classicTradeoff,
        },
        {
          icon: "🔒",
          name: modes.strictName,
          description: modes.strictDescription,
          example: modes.strictExample,
          tradeoff: modes.strictTradeoff,
        },
      ],
      steps: inputMode.helpSteps.map((text) => ({ text })),
      closing: pick(INLINE_CODE_HINT, language),
    },
    {
      heading: `12. ${freeChat.mode}`,
      intro: freeChat.createDescription,
      steps: [
        { text: freeChat.empty },
        { text: freeChat.introduction },
        { label: freeChat.styleLabel, text: Object.values(freeChat.style).join(" · ") },
        {
          label: freeChat.lengthLabel,
          text: [freeChat.length.short, freeChat.length.normal, freeChat.length.detailed].join(
            " · ",
          ),
        },
        { label: freeChat.useLorebook, text: freeChat.useLorebookHint },
        { label: freeChat.instructionLabel, text: freeChat.instructionPlaceholder },
      ],
    },
    {
      heading: `13. ${checkpoints.helpTitle}`,
      intro: checkpoints.helpIntro,
      steps: checkpoints.helpSteps.map((text) => ({ text })),
    },
    {
      heading: `14. ${games.title}`,
      intro: games.intro,
      steps: GAMES.map((game) => ({ label: games[`${game}Title`], text: games[game] })),
    },
  ];
}

export function helpContent(language: Language): HelpContent {
  const german = language === "de";
  const family = modelFamilyStrings(language);
  const presets = pick(START_PROFILE_STRINGS, language).presets;
  const sampling = pickEnglish(ADVANCED_SAMPLING_STRINGS, language);
  return {
    vramRows: german ? VRAM_GUIDE.de : VRAM_GUIDE.en,
    modelCards: RECOMMENDED_DOWNLOADS.map((entry) => ({
      model: entry.model,
      file: entry.file,
      target: entry.target,
      ...(german ? entry.de : entry.en),
    })),
    cardLabels: german ? DOWNLOAD_CARD_TEXTS.de : DOWNLOAD_CARD_TEXTS.en,
    catalog: MODEL_FAMILY_CATALOG.map((row) => ({
      id: row.id,
      series: row.series,
      baseFamily: row.baseFamily,
      aliases: row.aliases,
      examples: row.examples,
      profile: Object.hasOwn(presets, row.presetId)
        ? presets[row.presetId].name
        : family.familyOnly,
    })),
    catalogTexts: { ...family, familyLabel: modelFamilyLabels(language).familyLabel },
    minP: { label: sampling.labels.min_p, help: sampling.help.min_p },
    dryHelp: [
      sampling.hint,
      sampling.help.dry_multiplier,
      sampling.help.dry_base,
      sampling.help.dry_allowed_length,
      sampling.help.dry_penalty_last_n,
    ].join(" "),
    featureSections: featureSections(language),
  };
}
