import { describe, expect, it } from "vitest";
import { defaultAiParams } from "../ai";
import type { ChatMessage } from "../records";
import {
  effectiveContextTokens,
  recentWindowStart,
  sectionTokenBudget,
  storyTokenReserve,
  summaryMaxTokens,
  summaryTargetWords,
  type ContextLimits,
} from "./storyline-budgets";

const LIMITS: ContextLimits = { globalParams: defaultAiParams(), trueContextLength: 0 };

function chatWithContext(contextTokens: number) {
  return { aiParams: { ...defaultAiParams(), context_tokens: contextTokens } };
}

describe("story budgets", () => {
  it.each([
    [2_048, { reserve: 573, summary: 573, target: 389, compactTarget: 220, section: 698 }],
    [4_096, { reserve: 1_146, summary: 950, target: 420, compactTarget: 220, section: 2_746 }],
    [8_192, { reserve: 2_293, summary: 950, target: 420, compactTarget: 220, section: 4_200 }],
  ])("a context of %i tokens", (context, expected) => {
    const chat = chatWithContext(context);
    expect({
      reserve: storyTokenReserve(chat, LIMITS),
      summary: summaryMaxTokens("balanced", chat, LIMITS),
      target: summaryTargetWords("balanced", chat, LIMITS),
      compactTarget: summaryTargetWords("compact", chat, LIMITS),
      section: sectionTokenBudget(chat, LIMITS),
    }).toEqual(expected);
  });

  it.each([
    ["compact", 4_096, 600, 220],
    ["detailed", 4_096, 1_146, 700],
    ["detailed", 8_192, 1_500, 700],
  ] as const)("detail level %s at %i tokens", (level, context, summary, target) => {
    const chat = chatWithContext(context);
    expect(summaryMaxTokens(level, chat, LIMITS)).toBe(summary);
    expect(summaryTargetWords(level, chat, LIMITS)).toBe(target);
  });

  it.each([
    ["no chat", null, 0, 8_192],
    ["the chat's own value", chatWithContext(16_384), 0, 16_384],
    ["held to what the server runs", chatWithContext(16_384), 4_096, 4_096],
    ["a value below the range is clamped", chatWithContext(-1), 0, 2_048],
    ["a bad value taken from the global cell", chatWithContext(NaN), 0, 4_096],
  ])("effective context: %s", (_, chat, trueContextLength, expected) => {
    const globalParams = { ...defaultAiParams(), context_tokens: 4_096 };
    expect(effectiveContextTokens(chat, { globalParams, trueContextLength })).toBe(expected);
  });
});

function twelveWith(system: number[]): ChatMessage[] {
  const list: ChatMessage[] = [];
  for (let index = 0; list.filter((m) => m.role !== "system").length < 12; index++) {
    const role = system.includes(index) ? "system" : index % 2 ? "ai" : "user";
    list.push({ role, content: `m${index}`, charId: null });
  }
  return list;
}

describe("recentWindowStart", () => {
  const twelve = twelveWith([]);
  const withSystem = twelveWith([0, 3]);

  it.each([
    ["twelve messages: the first of them", twelve, 0, 0],
    ["extra 1: the second", twelve, 1, 1],
    ["extra 1.5 rounds up to 2", twelve, 1.5, 2],
    ["extra 12: the message count", twelve, 12, 12],
    ["fewer than twelve", twelve.slice(1), 0, 0],
    ["system messages are not counted", withSystem, 0, 1],
    ["a leading system message is before the window", [...withSystem, ...twelve], 0, 14],
  ])("%s", (_, messages, extra, expected) => {
    expect(recentWindowStart(messages, extra)).toBe(expected);
  });
});
