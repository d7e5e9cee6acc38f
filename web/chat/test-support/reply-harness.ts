// A chat turn wired as the page wires it, against the compiled KoboldCpp stand-in on port 5001,
// with the neighbouring features replaced by recording stand-ins.
import { vi } from "vitest";
import { FAKE_KOBOLD_URL, loggedCompletions } from "../../../tests/e2e/harness/fake-kobold-http";
import {
  createGenerationSession,
  createKoboldClient,
  defaultAiParams,
  type AiParams,
  type KoboldStatus,
} from "../../ai";
import { storyHooks, type StorylineRunOutcome } from "../../story";
import type { ChatRecord } from "../../records";
import { readPromptFixture } from "../prompt-fixture";
import type { ReplyGenerationDeps } from "../reply-generation-deps";
import { createReplyGenerator } from "../reply-generation";

export const fixtures = import.meta.glob<unknown>("../fixtures/*.json", {
  eager: true,
  import: "default",
});

export function fixture(name: string): unknown {
  return fixtures[`../fixtures/${name}.json`];
}

export interface HarnessOptions {
  /** Laid over the chat's own sampling values. */
  chatParams?: Partial<AiParams>;
  trueContextLength?: number;
  stopNeedsEot?: boolean;
  koboldStatus?: KoboldStatus;
}

/** A flag the test may switch on. */
function switchedOff(): { value: boolean } {
  return { value: false };
}

export function createHarness(document: unknown, options: HarnessOptions = {}) {
  const { sources } = readPromptFixture(document);
  const client = createKoboldClient(FAKE_KOBOLD_URL);
  const session = createGenerationSession({ countTokens: client.countTokens });
  const stored = { ...sources.chat, aiParams: { ...sources.chat.aiParams, ...options.chatParams } };
  const chats = { value: [stored] as readonly ChatRecord[] };
  const deps = {
    chats,
    story: storyHooks(sources.settings.language),
    openChatId: { value: sources.chat.id },
    profiles: { value: sources.profiles },
    lorebook: { value: sources.lorebook },
    language: { value: sources.settings.language },
    inputMode: { value: sources.settings.inputMode },
    storylineSettings: { value: sources.settings.storyline },
    ai: {
      session,
      client,
      koboldStatus: { value: options.koboldStatus ?? "ready" },
      trueContextLength: { value: options.trueContextLength ?? 0 },
      globalParams: { value: defaultAiParams() },
      stopNeedsEot: { value: options.stopNeedsEot ?? true },
      loadedModelName: { value: "mira-7b.Q4_K_M.gguf" },
      isAiTaskRunning: switchedOff(),
      isImageGenerating: switchedOff(),
    },
    storyline: {
      isStorylineUpdateDue: vi.fn(() => false),
      runStorylineUpdate: vi.fn((): Promise<StorylineRunOutcome> => Promise.resolve("updated")),
      scheduleStorylineUpdate: vi.fn(),
      clearStorylineNotices: vi.fn(),
      showStorylineOutcome: vi.fn(),
    },
    notices: { showAiBusyNotice: vi.fn(), showNotice: vi.fn() },
    branches: {
      openBranchThrough: vi.fn(() => Promise.resolve<string | null>(null)),
      announceRegeneratedInBranch: vi.fn(() => Promise.resolve()),
    },
    view: {
      clearContinuationHighlight: vi.fn(),
      endLiveScroll: vi.fn(),
      markContinuation: vi.fn(),
    },
  } satisfies ReplyGenerationDeps;
  const generator = createReplyGenerator(deps);
  const chat = () => chats.value[0] as ChatRecord;
  return { deps, session, generator, chat, chats };
}

/** Yields one task of the event loop, through a channel that fake timers leave alone. */
function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/** The parsed bodies of the chat completions the stand-in was asked for, oldest first. */
export async function sentCompletions(): Promise<Record<string, unknown>[]> {
  return (await loggedCompletions()).map((request) => request.json as Record<string, unknown>);
}

/** Polls on the real event loop, also while a test fakes the page's timers. */
export async function until(
  condition: () => boolean | Promise<boolean>,
  limitMs = 5_000,
): Promise<void> {
  const started = performance.now();
  while (!(await condition())) {
    if (performance.now() - started > limitMs) throw new Error("The condition did not come true.");
    await nextTask();
  }
}
