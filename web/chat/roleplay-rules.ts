import { pick } from "../shell/languages";
import type { InputMode } from "./input-mode";
import { INPUT_MODE_INSTRUCTIONS, ROLEPLAY_RULES } from "./roleplay-prompt-texts";

// The opening of every roleplay system prompt: the three rules and, as the fourth, what the
// model receives of the player's turns in the current input mode.

export function buildInputModeInstruction(mode: InputMode, language: string): string {
  return pick(INPUT_MODE_INSTRUCTIONS, language)[mode];
}

export function buildRoleplayRules(playerName: string, mode: InputMode, language: string): string {
  const rules = pick(ROLEPLAY_RULES, language);
  return [
    rules.intro,
    rules.presentTense,
    rules.quotedDialogue,
    rules.neverPlayThePlayer(playerName),
    `4. ${buildInputModeInstruction(mode, language)}`,
  ].join("\n");
}
