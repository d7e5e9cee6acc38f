import { streamChatCompletion, type GenerationSession, type KoboldClient } from "../ai";
import { leaksPrivateText } from "./private-guard";
import type { AssembledPrompt } from "./prompt-assembly";
import { cleanReply } from "./reply-cleaning";
import {
  buildDiscardedDraftNote,
  CHAT_EMPTY_REPLY,
  CHAT_PRIVATE_CONTEXT_BLOCKED,
} from "./reply-texts";

// At most two tries at one reply. The second exists only for the private-context guard: a
// draft that repeats private player text is thrown away and the model is asked for a clean
// one. Failed requests are never tried again.

export interface ReplyTryContext {
  session: GenerationSession;
  client: KoboldClient;
  prompt: AssembledPrompt;
  stop: readonly string[];
  /** The context the running server reports; 0 when unknown. */
  trueContextLength: number;
  isContinuation: boolean;
  language: string;
}

function isAccepted(reply: string, context: ReplyTryContext): boolean {
  if (!context.session.privateContextGuard.peek()) return true;
  const { privateTexts, referenceText } = context.prompt.replyGuard;
  return !leaksPrivateText(reply, privateTexts, referenceText, context.language);
}

/** The cleaned reply of the first accepted try; fails with the request's error otherwise. */
export async function requestAcceptedReply(context: ReplyTryContext): Promise<string> {
  const { session, client, prompt } = context;
  const speakerName = prompt.speaker?.name ?? null;
  for (let attempt = 1; attempt <= 2; attempt++) {
    let messages = prompt.messages;
    if (attempt === 2) {
      session.resetRequestFields();
      if (speakerName !== null) {
        const note = buildDiscardedDraftNote(speakerName, context.language);
        messages = [...messages, { role: "user", content: note }];
      }
    }
    const raw = await streamChatCompletion(session, client, {
      messages,
      params: prompt.params,
      stop: context.stop,
      trueContextLength: context.trueContextLength,
    });
    const reply = cleanReply(raw, speakerName, context.isContinuation);
    // Nothing left is no privacy block and not worth a second try: it gets its own message.
    if (reply.trim() === "") throw new Error(CHAT_EMPTY_REPLY);
    if (isAccepted(reply, context)) return reply;
  }
  throw new Error(CHAT_PRIVATE_CONTEXT_BLOCKED);
}
