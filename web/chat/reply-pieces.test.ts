import { describe, expect, it } from "vitest";
import { aiErrorMessage } from "./ai-error-message";
import type { ChatMessage, ChatRecord } from "../records";
import { mergeContinuation } from "./continuation-merge";
import { generationLabel } from "./generation-label";
import type { PromptProfiles } from "./prompt-sources";
import { cleanReply, reachedTokenLimit } from "./reply-cleaning";
import { currentGroupSpeaker } from "./roleplay-cast";
import { buildStopStrings } from "./stop-strings";

describe("mergeContinuation", () => {
  it.each([
    [
      "a repeated broken word replaces its piece",
      "Sie dreht es lang",
      "langsam um.",
      "Sie dreht es langsam um.",
      13,
    ],
    ["the repeat is found in any letter case", "Er sagt: Hal", "HALLO!", "Er sagt: HALLO!", 9],
    [
      "a comma joins without a blank",
      "Sie nickt",
      ", dann geht sie.",
      "Sie nickt, dann geht sie.",
      9,
    ],
    [
      "a letter after a whole word gets one blank",
      "Sie nickt.",
      "Dann geht sie.",
      "Sie nickt. Dann geht sie.",
      10,
    ],
    ["a leading blank is kept", "Sie nickt", "  und geht.", "Sie nickt  und geht.", 9],
    [
      "after a trailing blank nothing is added",
      "Sie nickt ",
      "und geht.",
      "Sie nickt und geht.",
      10,
    ],
    ["an apostrophe belongs to the word", "Ich hab’", "hab’s gesehen.", "Ich hab’s gesehen.", 4],
    ["only trailing blanks added nothing", "Sie nickt.", " \n ", "Sie nickt.", 10],
  ])("%s", (_, existing, addition, text, additionOffset) => {
    expect(mergeContinuation(existing, addition, "de")).toEqual({ text, additionOffset });
  });

  it("looks back at most 24 characters for the broken word", () => {
    const long = "x".repeat(30);
    const merged = mergeContinuation(`a ${long}`, `${"x".repeat(24)}yz`, "de");
    expect(merged).toEqual({ text: `a ${"x".repeat(6)}${"x".repeat(24)}yz`, additionOffset: 8 });
  });
});

describe("cleanReply", () => {
  it.each([
    ["markers and outer blanks", "  <ZANTO_TURN>Sie nickt. ", false, "Sie nickt."],
    ["the speaker in brackets, then with a colon", "[Mira] Mira:  Sie nickt.", false, "Sie nickt."],
    ["only the name with a colon", "Mira: Sie nickt.", false, "Sie nickt."],
    ["another name stays", "Tom: Hallo", false, "Tom: Hallo"],
    ["a continuation keeps its leading blank", " und geht.  ", true, " und geht."],
    ["a continuation signed by the speaker", "Mira: und geht.", true, "und geht."],
  ])("removes %s", (_, raw, isContinuation, expected) => {
    expect(cleanReply(raw, "Mira", isContinuation)).toBe(expected);
  });

  it("keeps a free chat's reply apart from markers and blanks", () => {
    expect(cleanReply(" KI-Assistent: Hallo ", null, false)).toBe("KI-Assistent: Hallo");
  });
});

describe("reachedTokenLimit", () => {
  it.each([
    ["length", 10, 500, true],
    ["stop", 500, 500, true],
    ["stop", 499, 500, false],
    [null, 12, 500, false],
  ])("finish reason %s, %i of %i tokens: %s", (finishReason, outputTokens, maxTokens, expected) => {
    expect(reachedTokenLimit({ finishReason, outputTokens, maxTokens, exact: true })).toBe(
      expected,
    );
  });
});

describe("aiErrorMessage", () => {
  it.each([
    [
      "de",
      new Error("CHAT_PRIVATE_CONTEXT_BLOCKED"),
      "ZANTO hat zwei Antworten verworfen, weil sie möglicherweise auf private Gedanken zurückgriffen. Es wurde keine Antwort gespeichert. Versuche es erneut oder verwende ein regeltreueres Modell.",
    ],
    [
      "fr",
      new Error("CHAT_PRIVATE_CONTEXT_BLOCKED"),
      "ZANTO discarded two responses because they may have relied on private thoughts. No response was saved. Try again or use a more instruction-following model.",
    ],
    [
      "de",
      new Error("Request timed out after 300 seconds"),
      "Zeitüberschreitung: Die KI hat nach 5 Minuten nicht geantwortet. Reduziere Lorebook- oder Chat-Kontext und versuche es erneut.",
    ],
    [
      "en",
      new Error("Request Timed Out"),
      "Timeout: The AI did not answer within 5 minutes. Reduce the lorebook or chat context and try again.",
    ],
    [
      "de",
      new TypeError("Failed to fetch"),
      "Verbindung zur Text-KI unterbrochen. Prüfe das Koboldcpp-Fenster und versuche es erneut.",
    ],
    [
      "en",
      "NetworkError when attempting to fetch resource.",
      "The connection to the text AI was interrupted. Check Koboldcpp and try again.",
    ],
    ["de", new Error("API Error (503)"), "KI-Fehler: API Error (503)"],
    ["de", new Error(""), "KI-Fehler: Unbekannter Fehler"],
    ["en", new Error(""), "AI error: Unknown error"],
  ])("%s: %s", (language, error, expected) => {
    expect(aiErrorMessage(error, language)).toBe(expected);
  });
});

const ai = (charId: string | null): ChatMessage => ({ role: "ai", content: "…", charId });
const character = (id: string, name: string) => ({ id, name, prompt: "" });
const PROFILES = {
  characters: [character("c_lena", "Lena"), character("c_kai", "Kai"), character("c_bo", "Bo")],
  players: [],
  groups: [{ id: "g", name: "Taverne", charIds: ["c_kai", "c_lena"] }],
  activeCharacterId: "c_bo",
  activePlayerId: "",
} as unknown as PromptProfiles;

function chatOf(fields: Partial<ChatRecord>): ChatRecord {
  return {
    mode: "roleplay",
    isGroup: true,
    groupId: "g",
    charId: null,
    messages: [],
    ...fields,
  } as ChatRecord;
}

describe("currentGroupSpeaker", () => {
  it.each([
    ["the member who spoke last", [ai("c_kai"), ai("c_lena")], "c_lena"],
    ["not one who left the group", [ai("c_kai"), ai("c_bo")], "c_kai"],
    ["else the first member in the character list", [ai(null)], "c_lena"],
  ])("is %s", (_, messages, expected) => {
    expect(currentGroupSpeaker(chatOf({ messages }), PROFILES)).toBe(expected);
  });

  it("is nobody outside a group chat", () => {
    expect(currentGroupSpeaker(chatOf({ isGroup: false }), PROFILES)).toBeNull();
  });
});

describe("generationLabel", () => {
  it.each([
    ["a free chat's assistant", chatOf({ mode: "free" }), {}, "en", "AI assistant"],
    [
      "the continued reply's character",
      chatOf({ messages: [ai("c_bo")] }),
      { continueIndex: 0 },
      "de",
      "Bo",
    ],
    ["the requested character", chatOf({}), { characterId: "c_lena" }, "de", "Lena"],
    ["the group's first id", chatOf({}), {}, "de", "Kai"],
    ["the selected character", chatOf({ isGroup: false }), {}, "de", "Bo"],
    [
      "KI for a character that is gone",
      chatOf({ isGroup: false, charId: "c_gone" }),
      {},
      "de",
      "KI",
    ],
  ])("names %s", (_, chat, request, language, expected) => {
    expect(generationLabel(chat, request, PROFILES, language)).toBe(expected);
  });
});

describe("buildStopStrings", () => {
  it("stops at each human name once, the player first", () => {
    const guest = (name: string): ChatMessage => ({
      role: "user",
      content: "…",
      charId: null,
      senderKind: "guest",
      senderName: name,
    });
    const stop = buildStopStrings({
      chat: { mode: "roleplay", playerId: "p_tom" },
      playerName: " Tom ",
      history: [guest("Mara"), guest("Tom"), guest("  "), guest("Mara")],
      directory: { players: [], activePlayerId: "" },
      language: "de",
      needsEndOfTurnStop: true,
    });
    expect(stop).toEqual([
      "\nTom:",
      "Tom:",
      "\n*Tom",
      "\nMara:",
      "Mara:",
      "\n*Mara",
      "\nSpieler:",
      "<|eot_id|>",
    ]);
  });
});
