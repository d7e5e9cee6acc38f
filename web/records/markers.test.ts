import { describe, expect, it } from "vitest";
import {
  CONTINUATION_BOUNDARY_PLACEHOLDER,
  CONTINUATION_HIGHLIGHT_PLACEHOLDER,
  stripMarkers,
} from "./markers";

describe("stripMarkers", () => {
  it.each([
    [
      "complete tags, text between kept",
      "<ZANTO_SPOKEN_ALOUD>\nHallo\n</ZANTO_SPOKEN_ALOUD>",
      "\nHallo\n",
    ],
    ["self-closing and attributes", 'a<ZANTO_NO_INPUT />b<ZANTO_TURN id="1">c', "abc"],
    ["lower case", "a</zanto_player_turn>b", "ab"],
    ["escaped tags", "a&lt;ZANTO_SOURCE&gt;b&lt;/ZANTO_SOURCE&gt;c", "abc"],
    ["tag cut off at the end", "Sie geht.<ZANTO_SPO", "Sie geht."],
    ["closing tag cut off at the end", "Sie geht.\n</ZANTO_", "Sie geht.\n"],
    ["escaped tag cut off at the end", "Sie geht.&lt;ZANTO_SPOKEN", "Sie geht."],
    [
      "bare tag name on its own line",
      "Er nickt.\nZANTO_PLAYER_TURN\nWeiter",
      "Er nickt.\n\nWeiter",
    ],
    ["bare closing name", "a\n  /ZANTO_X  \nb", "a\n\nb"],
    ["trailing blanks and extra blank lines", "a  \n\n\n\nb", "a\n\nb"],
    ["other tags untouched", "<b>fett</b> <ZANTOS>", "<b>fett</b> <ZANTOS>"],
    ["a lone angle bracket earlier stays", "3 < 4 und <ZANTO_X>", "3 < 4 und "],
  ])("%s", (_, text, expected) => {
    expect(stripMarkers(text)).toBe(expected);
  });

  it.each([[""], [null], [undefined]])("gives an empty text for %j", (text) => {
    expect(stripMarkers(text)).toBe("");
  });

  // A stand-in written like a marker ("ZANTO_CONTINUATION_BOUNDARY") glued to the next word
  // is a bare marker line to the stripper, and the word went with it.
  it.each([CONTINUATION_BOUNDARY_PLACEHOLDER, CONTINUATION_HIGHLIGHT_PLACEHOLDER])(
    "keeps the continuation stand-in %j and the word after it",
    (placeholder) => {
      expect(stripMarkers(`Sie nickt.\n${placeholder}Weiter`)).toBe(
        `Sie nickt.\n${placeholder}Weiter`,
      );
      expect(stripMarkers("Sie nickt.\nZANTO_CONTINUATION_BOUNDARYWeiter")).toBe("Sie nickt.\n");
    },
  );
});
