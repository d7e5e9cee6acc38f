import { describe, expect, it } from "vitest";
import { LANGUAGE_CODES } from "../shell/languages";
import { ADVANCED_SAMPLING_STRINGS } from "./advanced-sampling-strings";
import { AI_ACTIVITY_HINTS } from "./ai-activity-hints";
import { AI_TASK_STRINGS } from "./ai-task-strings";
import { MODEL_FAMILY_LABELS } from "./model-family-labels";
import { MODEL_FAMILY_STRINGS } from "./model-family-strings";
import { START_PROFILE_STRINGS } from "./start-profile-strings";
import { HARDWARE_STRINGS } from "./hardware-strings";
import { PARAMETER_HELP } from "./parameter-help-strings";
import { GGUF_REQUIRED_MESSAGE } from "./server-texts";

/** Every text of a table entry, by its path of keys. */
function texts(value: unknown, prefix = ""): Map<string, string> {
  const found = new Map<string, string>();
  if (typeof value === "string") found.set(prefix, value);
  else if (typeof value === "object" && value !== null) {
    for (const [key, inner] of Object.entries(value)) {
      for (const [path, text] of texts(inner, `${prefix}/${key}`)) found.set(path, text);
    }
  }
  return found;
}

describe("the seven-language tables", () => {
  it.each([
    ["AI task texts", AI_TASK_STRINGS],
    ["activity hints", AI_ACTIVITY_HINTS],
    ["start profile texts", START_PROFILE_STRINGS],
    ["advanced sampling texts", ADVANCED_SAMPLING_STRINGS],
    ["model family labels", MODEL_FAMILY_LABELS],
    ["model family texts", MODEL_FAMILY_STRINGS],
    ["hardware texts", HARDWARE_STRINGS],
    ["parameter explanations", PARAMETER_HELP],
    ["GGUF file message", GGUF_REQUIRED_MESSAGE],
  ])(
    "%s have a non-empty text for every key in every language",
    (_, table: Record<string, unknown>) => {
      const german = [...texts(table.de).keys()];
      for (const language of LANGUAGE_CODES) {
        const entries = texts(table[language]);
        expect([...entries.keys()], language).toEqual(german);
        for (const [path, text] of entries) expect(text.trim(), `${language}${path}`).not.toBe("");
      }
    },
  );
});
