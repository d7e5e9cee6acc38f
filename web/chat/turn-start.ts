import { normalizeAiParams } from "../ai";
import type { ChatRecord } from "../records";
import { generationLabel } from "./generation-label";
import type { PromptSources, ReplyRequest } from "./prompt-sources";
import type { ReplyGenerationDeps } from "./reply-generation-deps";

// What a chat turn reads from the page the moment it starts, and the generation session it
// opens then: a Stop pressed while the turn's code still loads already reaches its request.

function promptSources(chat: ChatRecord, deps: ReplyGenerationDeps): PromptSources {
  return {
    chat,
    profiles: deps.profiles.value,
    lorebook: deps.lorebook.value,
    settings: {
      language: deps.language.value,
      inputMode: deps.inputMode.value,
      storyline: deps.storylineSettings.value,
      limits: {
        globalParams: deps.ai.globalParams.value,
        trueContextLength: deps.ai.trueContextLength.value,
      },
    },
  };
}

/** The turn's prompt sources, with its generation begun under the speaker's name. */
export function startTurn(
  chat: ChatRecord,
  request: ReplyRequest,
  deps: ReplyGenerationDeps,
): PromptSources {
  const sources = promptSources(chat, deps);
  const label = generationLabel(chat, request, sources.profiles, sources.settings.language);
  const params = normalizeAiParams(chat.aiParams, sources.settings.limits.globalParams);
  deps.ai.session.beginGeneration(label, params.max_tokens);
  return sources;
}
