// The frame every game shares: shell, menu, status row, key filter and sound.

export { AiStatusRow } from "./AiStatusRow";
export {
  GAME_SHELL_STRINGS,
  GAME_SOUND_TOGGLE_STRINGS,
  MAZE_GAME_TITLE,
  WAITING_MENU_STRINGS,
  type AiStatusTexts,
  type MenuGameKey,
} from "./frame-strings";
export { GAME_HELP_STRINGS } from "./game-help-strings";
export type { AiStatusInputs, WaitingGameEntry, WaitingGameInputs } from "./game-inputs";
export { GAME_SHELL_CLASS, isGameKeyEvent } from "./game-key-filter";
export {
  GAME_SOUND_STORAGE_KEY,
  GAME_SOUNDS,
  gameSound,
  playGameSound,
  type GameSoundKind,
  type PlayGameSound,
} from "./game-sound";
export { GameSoundToggle } from "./GameSoundToggle";
export { WaitingGameMenu } from "./WaitingGameMenu";
export { WaitingGameShell, type WaitingGameShellProps } from "./WaitingGameShell";
