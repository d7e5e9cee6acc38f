// The fixed sampling values of the one-shot requests (writing tools, picture prompts, scene,
// lore and story-memory texts). Each builder returns its fields in the order they are sent.
// Reply budgets grow with the source text, measured in UTF-16 code units.
import type { UtilitySampling } from "./completion-requests";

function budget(min: number, max: number, scaled: number): number {
  return Math.min(max, Math.max(min, Math.ceil(scaled)));
}

export function imageAutoPromptSampling(): UtilitySampling {
  return { temperature: 0.25, top_p: 0.9, max_tokens: 350 };
}

export function imagePromptTranslationSampling(): UtilitySampling {
  return { temperature: 0.2, top_p: 0.9, max_tokens: 600 };
}

export function proofreadingSampling(sourceLength: number, strictRetry: boolean): UtilitySampling {
  return {
    temperature: strictRetry ? 0.1 : 0.05,
    repetition_penalty: 1,
    top_p: 1,
    top_k: 0,
    max_tokens: budget(500, 5000, 0.7 * sourceLength),
  };
}

/** `level` is the enhancer's detail level; "subtle" and "detailed" differ, every other level is the middle one. */
export function draftEnhancementSampling(
  level: string,
  sourceLength: number,
  strictRetry: boolean,
): UtilitySampling {
  const factor = level === "subtle" ? 1.8 : level === "detailed" ? 5 : 3.2;
  const temperature = level === "subtle" ? 0.5 : level === "detailed" ? 0.72 : 0.62;
  return {
    temperature: strictRetry ? 0.35 : temperature,
    repetition_penalty: 1.03,
    top_p: 0.9,
    max_tokens: budget(500, 5000, (sourceLength * factor) / 3),
  };
}

export function messageRewriteSampling(
  sourceLength: number,
  secondAttempt: boolean,
): UtilitySampling {
  return {
    temperature: secondAttempt ? 0.85 : 0.65,
    top_p: 0.9,
    max_tokens: budget(250, 1500, sourceLength / 2),
  };
}

/** Scene and lore writing: the caller picks temperature and length. */
export function creativeWritingSampling(temperature: number, maxTokens: number): UtilitySampling {
  return { temperature, max_tokens: maxTokens };
}

export const SCENE_REWRITE_SAMPLING = { temperature: 0.7, maxTokens: 1000 } as const;
export const SCENE_DRAFT_SAMPLING = { temperature: 0.8, maxTokens: 1500 } as const;
export const LORE_DRAFT_SAMPLING = { temperature: 0.75, maxTokens: 1200 } as const;
export const LORE_DRAFT_RETRY_SAMPLING = { temperature: 0.85, maxTokens: 1200 } as const;

export function storylineFactCheckSampling(strictRetry: boolean): UtilitySampling {
  return {
    temperature: strictRetry ? 0 : 0.05,
    repetition_penalty: strictRetry ? 1 : 1.05,
    top_p: 1,
    top_k: 0,
    max_tokens: strictRetry ? 420 : 700,
    stream: false,
  };
}

export function storylineSummarySampling(retry: boolean, maxTokens: number): UtilitySampling {
  return {
    temperature: retry ? 0.05 : 0.08,
    repetition_penalty: retry ? 1.12 : 1.08,
    top_p: 0.9,
    top_k: 30,
    max_tokens: maxTokens,
    stream: false,
  };
}

export function storylineSynthesisSampling(retry: boolean, maxTokens: number): UtilitySampling {
  return {
    temperature: retry ? 0.04 : 0.08,
    repetition_penalty: retry ? 1.12 : 1.08,
    top_p: 0.9,
    top_k: 30,
    max_tokens: maxTokens,
    stream: false,
  };
}
