import { describe, expect, it } from "vitest";
import type { RequestMessage } from "../ai";
import { fingerprintMessages } from "../story";
import type { ChatMessage } from "../records";
import { fitHistoryToBudget, historyBudget, historyWindowStart } from "./history-window";
import { assembleChatPrompt, type AssembledPrompt } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";
import type { ReplyRequest } from "./prompt-sources";
import { appendTurnNote, buildSenderTurnNote } from "./turn-notes";

function turn(content: string, role: ChatMessage["role"] = "user"): ChatMessage {
  return { role, content, charId: role === "ai" ? "char_mira" : null };
}

/** Alternating turns "m0", "m1", …, starting with the player. */
function turns(count: number): ChatMessage[] {
  return Array.from({ length: count }, (_, index) => turn(`m${index}`, index % 2 ? "ai" : "user"));
}

const MIRA = { id: "char_mira", name: "Mira", prompt: "Eine Schmiedin." };
const TOM = { id: "player_tom", name: "Tom" };

function chatDocument(chat: Record<string, unknown>, extra: Record<string, unknown> = {}) {
  return {
    language: "de",
    inputMode: "classic",
    characters: [MIRA],
    players: [TOM],
    activeCharacterId: "char_mira",
    activePlayerId: "player_tom",
    chat: { id: "chat_1", charId: "char_mira", playerId: "player_tom", ...chat },
    ...extra,
  };
}

function assemble(document: unknown, request: ReplyRequest = {}): AssembledPrompt {
  const { sources } = readPromptFixture(document);
  const assembly = assembleChatPrompt(sources, request);
  if (!assembly.ok) throw new Error(assembly.error);
  return assembly.prompt;
}

function errorOf(document: unknown): string {
  const { sources, request } = readPromptFixture(document);
  const assembly = assembleChatPrompt(sources, request);
  return assembly.ok ? "" : assembly.error;
}

const contents = (messages: readonly { content: string }[]) => messages.map((m) => m.content);

describe("the history window", () => {
  const sized = (name: string, chars: number) => turn(name.padEnd(chars, "."));
  const names = (kept: ChatMessage[]) => kept.map((message) => message.content.slice(0, 2));

  it.each([
    ["one message whatever its size", [sized("m0", 9_000)], 256, ["m0"]],
    [
      "first and newest when both are too big",
      [sized("m0", 9_000), sized("m1", 10), sized("m2", 9_000)],
      256,
      ["m0", "m2"],
    ],
    [
      "the newest backwards until one does not fit",
      [sized("m0", 35), sized("m1", 35), sized("m2", 700), sized("m3", 35), sized("m4", 35)],
      60,
      ["m0", "m3", "m4"],
    ],
    [
      "system messages never",
      [sized("m0", 10), turn("s1", "system"), sized("m2", 10)],
      256,
      ["m0", "m2"],
    ],
  ])("keeps %s", (_, messages, budget, expected) => {
    expect(names(fitHistoryToBudget(messages, budget, (message) => message.content))).toEqual(
      expected,
    );
  });

  it.each([
    ["the formula", 8_192, 500, "x".repeat(350), 7_336],
    ["its floor", 2_048, 2_000, "x", 256],
  ])("budget: %s", (_, context, maxTokens, system, expected) => {
    expect(historyBudget(context, maxTokens, system)).toBe(expected);
  });

  it.each([
    ["a story covering 45 of 50: the newest twelve", 45, 38],
    ["a story covering 30 of 50: its end", 30, 30],
    ["no story", 0, 0],
  ])("starts with %s", (_, covered, expected) => {
    expect(historyWindowStart(turns(50), covered)).toBe(expected);
  });
});

describe("assembling a request", () => {
  it("builds a regeneration from the messages before the regenerated reply", () => {
    const prompt = assemble(chatDocument({ messages: turns(4) }), { regenerateIndex: 3 });
    expect(contents(prompt.history)).toEqual(["m0", "m1", "m2"]);
    expect(prompt.messages.at(-2)?.content).toBe("m2");
  });

  const STORY = "Tom und Mira schmieden seit Tagen an einem Schwert für den alten König.";

  function withStory(messages: ChatMessage[], covered: number) {
    const storyline = {
      privacyVersion: 1,
      language: "de",
      text: STORY,
      coveredMessageCount: covered,
      sourceFingerprint: fingerprintMessages(messages, covered),
    };
    return chatDocument({ messages, storyline });
  }

  it("lets a story stand in for the older messages, never for the newest twelve", () => {
    const prompt = assemble(withStory(turns(30), 20));
    expect(prompt.systemPrompt).toContain(`=== BISHERIGE HANDLUNG / STORY SO FAR ===`);
    expect(prompt.messages[1]?.content).toBe("m18");
  });

  it.each([
    ["already covers", 1, false],
    ["does not cover yet", 3, true],
  ])("sends a story to a regeneration of a reply it %s: %s", (_, index, sent) => {
    const prompt = assemble(withStory(turns(4), 2), { regenerateIndex: index });
    expect(prompt.systemPrompt.includes(STORY)).toBe(sent);
  });

  it.each([
    [
      "a group without members",
      chatDocument(
        { isGroup: true, groupId: "group_empty", charId: null },
        {
          groups: [{ id: "group_empty", name: "Leer", charIds: [] }],
        },
      ),
      "No character selected",
    ],
    [
      "a one-to-one chat whose character is gone, with none selected",
      chatDocument({ charId: "char_gone" }, { activeCharacterId: "" }),
      "Character not found",
    ],
  ])("ends %s with an error", (_, document, error) => {
    expect(errorOf(document)).toBe(error);
  });

  it("answers a one-to-one chat whose character is gone with the selected one", () => {
    const prompt = assemble(chatDocument({ charId: "char_gone", messages: turns(1) }));
    expect(prompt.speaker?.name).toBe("Mira");
  });

  it("names the other members of a group under their heading, also when none is described", () => {
    const document = chatDocument(
      { isGroup: true, groupId: "group_1", charId: null, messages: turns(1) },
      {
        characters: [MIRA, { id: "char_bo", name: "Bo", prompt: " " }],
        groups: [{ id: "group_1", name: "Schmiede", charIds: ["char_mira", "char_bo"] }],
      },
    );
    expect(assemble(document).systemPrompt).toMatch(
      /\n\n=== WEITERE ANWESENDE CHARAKTERE \/ OTHER PRESENT CHARACTERS ===$/,
    );
  });

  it("checks a reply only against the private text of the newest 24 messages", () => {
    const secret = turn("Mein Versteck liegt unter der dritten Diele im Keller.");
    const spoken = Array.from({ length: 24 }, () => turn('"Hallo"'));
    const strict = (messages: ChatMessage[]) => ({
      ...chatDocument({ messages }),
      inputMode: "strict",
    });
    const older = assemble(strict([secret, ...spoken]));
    expect(older.replyGuard.privateTexts).toEqual([]);
    const recent = assemble(strict([...spoken.slice(1), secret]));
    expect(recent.replyGuard.privateTexts).toEqual([secret.content]);
    expect(recent.replyGuard.referenceText).toBe(
      `${Array(23).fill("Hallo").join(" ")}\n${recent.systemPrompt}`,
    );
  });
});

describe("a free chat", () => {
  const free = (extra: Record<string, unknown>) =>
    chatDocument(
      { mode: "free", charId: null, messages: turns(2), ...extra },
      {
        lorebook: [{ id: "lore_m", name: "Mond", keywords: "m0, m1", content: "Der Mond." }],
      },
    );

  it("sends only its system prompt and history with the lorebook off", () => {
    const prompt = assemble(free({}));
    expect(prompt.messages.map((message) => message.role)).toEqual(["system", "user", "assistant"]);
    expect(prompt.systemPrompt).not.toContain("LOREBOOK");
    expect(prompt.speaker).toBeNull();
  });

  it("asks for a continuation in a separate turn", () => {
    const prompt = assemble(free({}), { continueIndex: 1 });
    expect(prompt.messages.at(-1)).toEqual({
      role: "user",
      content:
        "Setze deine unmittelbar vorherige Antwort nahtlos fort. Wiederhole nichts und gib ausschließlich den neuen anschließenden Text aus.",
    });
  });
});

describe("turn notes", () => {
  const user: RequestMessage = { role: "user", content: "Hallo" };
  const assistant: RequestMessage = { role: "assistant", content: "Hi" };

  it.each([
    [
      "strict, after a human turn: joined to it",
      [user],
      false,
      "strict",
      [{ role: "user", content: "Hallo\n\nNOTE" }],
    ],
    [
      "strict, after the model's own text: separate",
      [assistant],
      false,
      "strict",
      [assistant, { role: "user", content: "NOTE" }],
    ],
    ["classic: separate", [user], false, "classic", [user, { role: "user", content: "NOTE" }]],
    ["free chat: separate", [user], true, "strict", [user, { role: "user", content: "NOTE" }]],
  ] as const)("%s", (_, list, isFree, mode, expected) => {
    expect(appendTurnNote(list, "NOTE", isFree, mode)).toEqual(expected);
  });

  const directory = {
    players: [{ id: "p_mara", name: "Mara", prompt: "", avatar: "" }],
    activePlayerId: "",
  };
  const context = { mode: "classic" as const, language: "en", directory };

  it.each([
    [
      "a guest",
      { ...turn("Hi"), senderKind: "guest" as const, senderProfileId: "p_mara" },
      "[OOC: It is your turn as Mira. The latest contribution belongs to the human-controlled guest figure Mara. React to the guest, but never speak, act, think, or decide for Mara.]",
    ],
    [
      "no human turn at all",
      undefined,
      "[OOC: It is your turn as Mira. Respond from your perspective to the entire latest player message, including conversations narrated outside quotes. Private thoughts are not automatically known to your character.]",
    ],
  ])("after %s", (_, last, expected) => {
    expect(buildSenderTurnNote({ playerId: "p_tom" }, last, "Mira", context)).toBe(expected);
  });
});
