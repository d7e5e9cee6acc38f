import { describe, expect, it } from "vitest";
import { LANGUAGE_CODES } from "../shell/languages";
import { FREE_CHAT_PROMPT_TEXTS } from "./free-chat-prompt-texts";
import { DISCARDED_DRAFT_NOTES } from "./reply-texts";
import { INPUT_MODE_INSTRUCTIONS, ROLEPLAY_RULES } from "./roleplay-prompt-texts";
import { TURN_NOTES } from "./turn-note-texts";

// Every interface language has its own prompt texts, each inserting the names it is given.

const FALLBACK_LANGUAGE_WORD = {
  de: "Deutsch",
  en: "English",
  fr: "français",
  es: "español",
  it: "italiano",
  pl: "polskiego",
  nl: "Nederlands",
};

describe.each(LANGUAGE_CODES)("the %s prompt texts", (language) => {
  const rules = ROLEPLAY_RULES[language];
  const notes = TURN_NOTES[language];
  const free = FREE_CHAT_PROMPT_TEXTS[language];
  const draft = DISCARDED_DRAFT_NOTES[language];

  it("exist in every table", () => {
    expect([rules, notes, free, draft, INPUT_MODE_INSTRUCTIONS[language]]).not.toContain(undefined);
  });

  it("insert every name", () => {
    const texts = [
      rules?.neverPlayThePlayer("«P»"),
      notes?.classicTurn("«S»"),
      notes?.strictTurn("«S»"),
      notes?.afterNarrator("«S»"),
      draft?.("«S»"),
    ];
    for (const text of texts) expect(text).toMatch(/«[PS]»/);
    expect(notes?.afterGuest("«S»", "«G»").match(/«G»/g)).toHaveLength(2);
  });

  it("name their own language as the free chat's fallback", () => {
    expect(free?.introduction).toContain(FALLBACK_LANGUAGE_WORD[language]);
  });
});
