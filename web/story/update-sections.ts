import {
  isInLanguage,
  type FactIssue,
  type StorylineSegment,
  type StorylineVerificationError,
} from "../records";
import { rangeFingerprint } from "./fingerprint";
import type { SynthesisContext } from "./memory-merge";
import { segmentsCoverMessages } from "./segment-coverage";
import { longMessageText } from "./section-strings";
import { summariseSection, type SectionPhase, type SectionSummaryContext } from "./section-summary";
import { buildStorySection, countStorySections, type SectionChat } from "./story-sections";
import { synthesiseStory } from "./story-synthesis";
import { storylineFailureText } from "./storyline-failure-text";
import { incompleteRebuildText } from "./update-texts";
import type { UpdatePlan } from "./update-plan";

// The work of one update run inside its AI task: summarise the planned stretch section by
// section onto the starting chain, then write the story from the whole chain. Fails with the
// user text of the first problem; nothing is stored here.

export type UpdatePhase = SectionPhase | "synthesis";

export interface UpdateWork
  extends
    SectionChat,
    Omit<SectionSummaryContext, "setPhase" | "messages" | "chat" | "limits">,
    Omit<SynthesisContext, "chat" | "limits"> {
  setProgress(phase: UpdatePhase, done: number, total: number): void;
}

export interface UpdateDraft {
  story: string;
  segments: StorylineSegment[];
  warnings: FactIssue[];
  verificationErrors: StorylineVerificationError[];
}

function sameError(a: StorylineVerificationError, b: StorylineVerificationError): boolean {
  return a.sectionStart === b.sectionStart && a.sectionEnd === b.sectionEnd && a.code === b.code;
}

export async function summariseStretch(
  work: UpdateWork,
  plan: UpdatePlan,
  startingChain: readonly StorylineSegment[],
): Promise<UpdateDraft> {
  const { messages } = work.chat;
  const { start, end } = plan;
  const total = countStorySections(work, start, end);
  const chain = startingChain.map((segment) => ({ ...segment }));
  const warnings: FactIssue[] = [];
  const errors: StorylineVerificationError[] = [];
  let position = start;
  let done = 0;
  work.setProgress("segment-summary", 0, total);
  while (position < end) {
    const section = buildStorySection(work, position, end);
    if (section.blockedByLongMessage) throw new Error(longMessageText(work.language));
    if (section.source.trim() === "") {
      const last = chain.at(-1);
      if (last) {
        last.endMessageIndex = section.boundary;
        last.sourceFingerprint = rangeFingerprint(
          messages,
          last.startMessageIndex,
          section.boundary,
        );
      }
      position = section.boundary;
      continue;
    }
    done += 1;
    work.setProgress("segment-summary", done, total);
    const counted = done;
    const outcome = await summariseSection(
      {
        ...work,
        messages,
        chat: work.chat,
        setPhase: (phase) => {
          work.setProgress(phase, counted, total);
        },
      },
      position,
      section.boundary,
      section.source,
    );
    chain.push(outcome.segment);
    for (const warning of outcome.warnings) {
      if (!warnings.some((known) => known.claim === warning.claim)) warnings.push(warning);
    }
    for (const error of outcome.verificationErrors) {
      if (!errors.some((known) => sameError(known, error))) errors.push(error);
    }
    position = section.boundary;
  }
  if (!segmentsCoverMessages(messages, chain, end)) {
    throw new Error(incompleteRebuildText(end, end, work.language));
  }
  work.setProgress("synthesis", total, total);
  const story = await synthesiseStory({ ...work, chat: work.chat }, chain);
  if (story.trim() === "") throw new Error(storylineFailureText("empty summary", work.language));
  if (!isInLanguage(story, work.language)) {
    throw new Error(storylineFailureText("wrong output language", work.language));
  }
  return { story, segments: chain, warnings, verificationErrors: errors };
}
