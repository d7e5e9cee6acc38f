import type { ChatRecord, StorylineSegment } from "../records";
import { reusableSegments } from "./reusable-segments";
import { segmentsCoverMessages } from "./segment-coverage";
import type { UpdatePlan } from "./update-plan";

// The chain a run starts from: nothing for a full rebuild, else the reusable segments, which
// must reach exactly the covered index or the story cannot be extended.

export function startingChain(
  chat: Pick<ChatRecord, "messages" | "storyline">,
  plan: UpdatePlan,
  language: string,
): StorylineSegment[] | null {
  if (plan.full) return [];
  const chain = reusableSegments(chat, language);
  return segmentsCoverMessages(chat.messages, chain, plan.start) ? chain : null;
}
