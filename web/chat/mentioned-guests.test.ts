import { describe, expect, it } from "vitest";
import type { ChatMessage, PlayerProfile } from "../records";
import {
  buildMentionedGuestsBlock,
  findMentionedProfiles,
  truncateMiddle,
} from "./mentioned-guests";

function player(id: string, name: string, prompt = `${name} ist eine Gastfigur.`): PlayerProfile {
  return { id, name, prompt, avatar: "" };
}

describe("truncateMiddle", () => {
  it.each([
    ["fits after trimming", "  kurz  ", 4, "kurz"],
    ["keeps head and tail", "abcdefghijklmnopqrstuvwxyz", 20, "abcdefg\n[…]\nuvwxyz"],
    ["trims around the cut", "abcd    efgh    ijkl    mnop", 20, "abcd\n[…]\nmnop"],
    ["a tiny limit keeps no head", "abcdefghijk", 3, "\n[…]\n"],
  ])("%s", (_, text, limit, expected) => {
    expect(truncateMiddle(text, limit)).toBe(expected);
  });

  it("keeps at most 1,500 characters of the tail", () => {
    const cut = truncateMiddle("x".repeat(9_000), 6_000);
    expect(cut.split("\n[…]\n").map((part) => part.length)).toEqual([4_493, 1_500]);
  });
});

describe("findMentionedProfiles", () => {
  const profiles = [
    player("p_mara", "Mara"),
    player("p_ole", "Ole"),
    player("p_al", "A"),
    player("p_ann", "Ann"),
    player("p_anna", "Anna"),
    player("p_quiet", "Quinn", "  "),
    player("p_ida", "Ida"),
  ];
  const find = (text: string, excluded: string[] = []) =>
    findMentionedProfiles(profiles, text, new Set(excluded), 4, "de").map((found) => found.name);

  it.each([
    ["the one named last first", "Mara grüßt Ole.", [], ["Ole", "Mara"]],
    ["a one-letter name never", "A sagt: Mara!", [], ["Mara"]],
    ["whole words only", "Maras Bogen, Ole-Brecht, Idas", [], []],
    ["the longer name first at one place", "Hallo Anna", [], ["Anna"]],
    ["in any letter case", "MARA lacht.", [], ["Mara"]],
    ["not the excluded", "Mara und Ole", ["p_ole"], ["Mara"]],
    ["not a profile without a description", "Quinn winkt.", [], []],
    ["at most four", "Ida, Ann, Anna, Ole, Mara", [], ["Mara", "Ole", "Anna", "Ann"]],
  ])("finds %s", (_, text, excluded, expected) => {
    expect(find(text, excluded)).toEqual(expected);
  });
});

describe("buildMentionedGuestsBlock", () => {
  const chat = { playerId: "p_tom" };
  const context = { mode: "strict" as const, language: "de" };
  const say = (content: string, extra: Partial<ChatMessage> = {}): ChatMessage => ({
    role: "user",
    content,
    charId: null,
    ...extra,
  });

  it("sends two whole profiles of 6,000 characters, cuts the third and leaves out the fourth", () => {
    const players = ["Alma", "Bert", "Cora", "Dana"].map((name) =>
      player(`p_${name}`, name, name[0]!.repeat(6_000)),
    );
    const block = buildMentionedGuestsBlock([say('"Dana, Cora, Bert, Alma!"')], chat, {
      ...context,
      players,
    });
    const parts = block.split("\n\n").slice(5);
    const headers = "--- Alma ---\n--- Bert ---\n--- Cora ---\n".length;
    expect(parts.map((part) => part.split("\n")[0])).toEqual([
      "--- Alma ---",
      "--- Bert ---",
      "--- Cora ---",
    ]);
    expect(parts[0]).toBe(`--- Alma ---\n${"A".repeat(6_000)}`);
    expect(parts[1]).toBe(`--- Bert ---\n${"B".repeat(6_000)}`);
    expect(parts[2]).toContain("\n[…]\n");
    expect(truncateMiddle("C".repeat(6_000), 3_996 - headers)).toBe(
      parts[2]!.slice("--- Cora ---\n".length),
    );
  });

  it.each([
    ["named only in private strict text", [say("Ich denke an Mara.")], ""],
    [
      "named only by herself as the newest sender",
      [say('"Ich bin Mara."', { senderKind: "guest", senderProfileId: "p_mara" })],
      "",
    ],
    [
      "named in a reply",
      [{ role: "ai" as const, content: "Mira sieht Mara an.", charId: "c" }],
      "--- Mara ---",
    ],
  ])("a guest %s", (_, history, expected) => {
    const players = [player("p_tom", "Tom"), player("p_mara", "Mara")];
    const block = buildMentionedGuestsBlock(history, chat, { ...context, players });
    if (expected === "") expect(block).toBe("");
    else expect(block).toContain(expected);
  });

  it("is never found as the chat's own player", () => {
    const players = [player("p_tom", "Tom")];
    expect(buildMentionedGuestsBlock([say('"Tom hier."')], chat, { ...context, players })).toBe("");
  });
});
