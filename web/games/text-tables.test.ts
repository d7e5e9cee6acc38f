import { describe, expect, it } from "vitest";
import { LANGUAGE_CODES } from "../shell/languages";
import { CONNECT_FOUR_STRINGS } from "./connect-four/connect-four-strings";
import {
  GAME_SHELL_STRINGS,
  GAME_SOUND_TOGGLE_STRINGS,
  WAITING_MENU_STRINGS,
} from "./frame/frame-strings";
import { GAME_HELP_STRINGS } from "./frame/game-help-strings";
import { GAME_2048_STRINGS } from "./game2048/game-2048-strings";
import { LIGHTS_OUT_STRINGS } from "./lights-out/lights-out-strings";
import { MEMORY_STRINGS } from "./memory/memory-strings";
import { MAZE_STRINGS } from "./maze/maze-strings";
import { MINESWEEPER_STRINGS } from "./minesweeper/minesweeper-strings";
import { SNAKE_STRINGS } from "./snake/snake-strings";
import { SOKOBAN_STRINGS } from "./sokoban/sokoban-strings";
import { STIX_ALL_LEVELS_STRINGS, STIX_STRINGS } from "./stix/stix-strings";
import { TETRIS_STRINGS } from "./tetris/tetris-strings";

describe("the games' seven-language tables", () => {
  it.each([
    ["menu", WAITING_MENU_STRINGS],
    ["shell", GAME_SHELL_STRINGS],
    ["sound switch", GAME_SOUND_TOGGLE_STRINGS],
    ["guide", GAME_HELP_STRINGS],
    ["Memory", MEMORY_STRINGS],
    ["Minesweeper", MINESWEEPER_STRINGS],
    ["2048", GAME_2048_STRINGS],
    ["Lights Out", LIGHTS_OUT_STRINGS],
    ["Connect Four", CONNECT_FOUR_STRINGS],
    ["Tetris", TETRIS_STRINGS],
    ["Sokoban", SOKOBAN_STRINGS],
    ["Snake", SNAKE_STRINGS],
    ["Stix", STIX_STRINGS],
    ["maze game", MAZE_STRINGS],
  ])("%s: every language has a text for every German key", (_, table: object) => {
    const texts = table as Record<string, Record<string, string> | undefined>;
    const keys = Object.keys(texts.de ?? {});
    expect(keys.length).toBeGreaterThan(0);
    for (const language of LANGUAGE_CODES) {
      const entry = texts[language];
      expect(Object.keys(entry ?? {}), language).toEqual(keys);
      for (const [key, text] of Object.entries(entry ?? {})) {
        expect(text.trim(), `${language}.${key}`).not.toBe("");
      }
    }
  });

  it("Stix's all-levels text is written in every language", () => {
    for (const language of LANGUAGE_CODES) {
      expect(STIX_ALL_LEVELS_STRINGS[language].trim(), language).not.toBe("");
    }
  });

  it("the guide has its 22 keys, and only German and English tell of the result button", () => {
    expect(Object.keys(GAME_HELP_STRINGS.de)).toHaveLength(22);
    for (const language of LANGUAGE_CODES) {
      const intro = GAME_HELP_STRINGS[language]?.intro ?? "";
      const backToResult = GAME_SHELL_STRINGS[language]?.backToResult ?? "";
      expect(intro.includes(backToResult), language).toBe(language === "de" || language === "en");
    }
  });
});
