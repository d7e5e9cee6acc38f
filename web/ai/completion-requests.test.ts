import { describe, expect, it } from "vitest";
import {
  buildStreamedCompletionRequest,
  buildUtilityCompletionRequest,
} from "./completion-requests";
import { defaultAiParams } from "./sampling-params";
import * as sampling from "./utility-sampling";

const messages = [
  { role: "system" as const, content: "Du bist Mira." },
  { role: "user" as const, content: "Hallo!" },
];
const MESSAGES =
  '"messages":[{"role":"system","content":"Du bist Mira."},{"role":"user","content":"Hallo!"}]';

describe("the streamed completion body", () => {
  it("sends a chat reply's fields in their order, DRY off", () => {
    const body = buildStreamedCompletionRequest({
      messages,
      params: { ...defaultAiParams(), context_tokens: 16_384 },
      stop: ["\nMira:", "<|eot_id|>"],
      trueContextLength: 8_192,
    });
    expect(JSON.stringify(body)).toBe(
      `{${MESSAGES},"temperature":0.8,"repetition_penalty":1.1,"top_p":0.9,"top_k":40,"min_p":0,` +
        '"dry_multiplier":0,"dry_base":1.75,"dry_allowed_length":2,"dry_penalty_last_n":1024,' +
        '"dry_sequence_breakers":[],"max_tokens":500,"max_context_length":8192,' +
        '"stop":["\\nMira:","<|eot_id|>"],"stream":true}',
    );
  });

  it("sends the four breakers with DRY on, and leaves the context limit out of a theater turn", () => {
    const body = buildStreamedCompletionRequest({
      messages: [],
      params: { ...defaultAiParams(), dry_multiplier: 0.8 },
      stop: [],
    });
    expect(JSON.stringify(body)).toBe(
      '{"messages":[],"temperature":0.8,"repetition_penalty":1.1,"top_p":0.9,"top_k":40,"min_p":0,' +
        '"dry_multiplier":0.8,"dry_base":1.75,"dry_allowed_length":2,"dry_penalty_last_n":1024,' +
        '"dry_sequence_breakers":["\\n",":","\\"","*"],"max_tokens":500,"stop":[],"stream":true}',
    );
  });

  it.each([
    [16_384, 8_192, 8_192],
    [16_384, 0, 16_384],
    [4_096, 32_768, 4_096],
  ])("limits a context of %i by a server context of %i to %i", (context, server, expected) => {
    const body = buildStreamedCompletionRequest({
      messages,
      params: { ...defaultAiParams(), context_tokens: context },
      stop: [],
      trueContextLength: server,
    });
    expect(body.max_context_length).toBe(expected);
  });
});

describe("the one-shot completion bodies", () => {
  it.each([
    [
      "image prompt",
      sampling.imageAutoPromptSampling(),
      '"temperature":0.25,"top_p":0.9,"max_tokens":350',
    ],
    [
      "prompt translation",
      sampling.imagePromptTranslationSampling(),
      '"temperature":0.2,"top_p":0.9,"max_tokens":600',
    ],
    [
      "proofreading of 1,000 characters",
      sampling.proofreadingSampling(1000, false),
      '"temperature":0.05,"repetition_penalty":1,"top_p":1,"top_k":0,"max_tokens":700',
    ],
    [
      "proofreading, strict retry, short text",
      sampling.proofreadingSampling(10, true),
      '"temperature":0.1,"repetition_penalty":1,"top_p":1,"top_k":0,"max_tokens":500',
    ],
    [
      "proofreading of a long text",
      sampling.proofreadingSampling(20_000, false),
      '"temperature":0.05,"repetition_penalty":1,"top_p":1,"top_k":0,"max_tokens":5000',
    ],
    [
      "subtle draft enhancement",
      sampling.draftEnhancementSampling("subtle", 1000, false),
      '"temperature":0.5,"repetition_penalty":1.03,"top_p":0.9,"max_tokens":600',
    ],
    [
      "detailed draft enhancement",
      sampling.draftEnhancementSampling("detailed", 601, false),
      '"temperature":0.72,"repetition_penalty":1.03,"top_p":0.9,"max_tokens":1002',
    ],
    [
      "balanced draft enhancement, strict retry",
      sampling.draftEnhancementSampling("balanced", 300, true),
      '"temperature":0.35,"repetition_penalty":1.03,"top_p":0.9,"max_tokens":500',
    ],
    [
      "message rewrite",
      sampling.messageRewriteSampling(1001, false),
      '"temperature":0.65,"top_p":0.9,"max_tokens":501',
    ],
    [
      "message rewrite, second attempt",
      sampling.messageRewriteSampling(100, true),
      '"temperature":0.85,"top_p":0.9,"max_tokens":250',
    ],
    [
      "scene draft",
      sampling.creativeWritingSampling(0.8, 1500),
      '"temperature":0.8,"max_tokens":1500',
    ],
    [
      "storyline fact check, strict retry",
      sampling.storylineFactCheckSampling(true),
      '"temperature":0,"repetition_penalty":1,"top_p":1,"top_k":0,"max_tokens":420,"stream":false',
    ],
    [
      "storyline summary",
      sampling.storylineSummarySampling(false, 900),
      '"temperature":0.08,"repetition_penalty":1.08,"top_p":0.9,"top_k":30,"max_tokens":900,"stream":false',
    ],
    [
      "storyline synthesis retry",
      sampling.storylineSynthesisSampling(true, 800),
      '"temperature":0.04,"repetition_penalty":1.12,"top_p":0.9,"top_k":30,"max_tokens":800,"stream":false',
    ],
  ])("%s", (_, fields, expected) => {
    const body = buildUtilityCompletionRequest("Du bist Mira.", "Hallo!", fields);
    expect(JSON.stringify(body)).toBe(`{${MESSAGES},${expected}}`);
  });
});
