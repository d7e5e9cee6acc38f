import { batch, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { aiErrorMessage, findQuoteProblems, senderForSelection, type SenderInfo } from "../../chat";
import type { ChatRecord, LoreEntry } from "../../records";
import { fillPlaceholders, localeTag } from "../../shell/i18n";
import type { LoreProfiles } from "../../story";
import { outputLanguageName, toolBusyText } from "../writing/tool-language";
import { runToolTask } from "../writing/tool-request";
import { errorText, type ChatToolSources, type WritingToolDeps } from "../writing/tool-deps";
import { enhanceStrings } from "./enhance-strings";
import { chooseOutcome, needsRetry, retryReason, type EnhancementTry } from "./enhancement-outcome";
import { requestDraftEnhancement, type EnhancementRequest } from "./enhancement-prompt";
import {
  buildEnhancementReference,
  referencePassages,
  type EnhancementContext,
} from "./enhancement-reference";
import {
  addedTooLittle,
  copiesChatReference,
  isDialogueMismatch,
  validateEnhancement,
  type EnhancementLevel,
} from "./enhancement-validation";

// The draft enhancer: the unsent chat input, expanded into richer prose with its direct speech
// protected, offered as a preview that only the user puts back into the input.

export const ENHANCE_MAX_CHARS = 6_000;
const INVALID_ENHANCEMENT = "INVALID_PLAYER_DRAFT_ENHANCEMENT:";

export interface DraftEnhancerDeps extends WritingToolDeps {
  readonly open: Signal<boolean>;
  readonly sources: ChatToolSources;
  readonly userInput: Signal<string>;
  readonly senderSelection: Signal<string>;
  readonly profiles: ReadonlySignal<LoreProfiles>;
  readonly lorebook: ReadonlySignal<readonly LoreEntry[]>;
  readonly activePlayerName: ReadonlySignal<string>;
  /** Resizes the chat input and puts the caret into it on the next turn. */
  readonly focusInput: () => void;
}

export type DraftEnhancer = ReturnType<typeof createDraftEnhancer>;

export function createDraftEnhancer(deps: DraftEnhancerDeps) {
  const { sources } = deps;
  const chatId = signal("");
  const senderSelection = signal("player");
  const source = signal("");
  const result = signal("");
  const error = signal("");
  const notice = signal("");
  const needsReview = signal(false);
  const isEnhancingDraft = signal(false);
  const level = signal<EnhancementLevel>("atmospheric");
  const strings = () => enhanceStrings(deps.language.peek());

  function clearOutcome() {
    result.value = "";
    error.value = "";
    notice.value = "";
    needsReview.value = false;
  }

  function enhancerChat(): ChatRecord | null {
    const chat = sources.chats.value.find((record) => record.id === chatId.value);
    return chat && chat.mode !== "free" ? chat : null;
  }

  function enhancerSender(): SenderInfo | null {
    const chat = enhancerChat();
    if (!chat) return null;
    return senderForSelection(
      chat,
      senderSelection.value,
      sources.directory.value,
      deps.language.value,
    );
  }

  function isOpenChat(chat: ChatRecord | null): chat is ChatRecord {
    return chat !== null && sources.openChat.peek()?.id === chat.id;
  }

  function context(chat: ChatRecord): EnhancementContext {
    return {
      chat,
      sender: enhancerSender(),
      selection: senderSelection.peek(),
      profiles: deps.profiles.peek(),
      directory: sources.directory.peek(),
      lorebook: deps.lorebook.peek(),
      inputMode: sources.inputMode.peek(),
      language: deps.language.peek(),
    };
  }

  function validate(draft: string, text: string, chat: ChatRecord) {
    const passages = referencePassages(context(chat));
    const locale = localeTag(deps.language.peek());
    return validateEnhancement(draft, text, level.peek(), (s, r) =>
      copiesChatReference(s, r, passages, locale),
    );
  }

  function openDraftEnhancer() {
    const chat = sources.openChat.peek();
    const draft = deps.userInput.peek().trim();
    if (!chat || chat.mode === "free" || draft === "") return;
    batch(() => {
      chatId.value = chat.id;
      senderSelection.value = deps.senderSelection.peek();
      source.value = draft;
      clearOutcome();
      deps.open.value = true;
    });
  }

  function closeDraftEnhancer() {
    if (isEnhancingDraft.peek()) return;
    batch(() => {
      deps.open.value = false;
      chatId.value = "";
      source.value = "";
      clearOutcome();
    });
  }

  function refusal(draft: string, chat: ChatRecord | null): string {
    const texts = strings();
    if (draft === "") return texts.empty;
    if (draft.length > ENHANCE_MAX_CHARS) return texts.tooLong;
    if (findQuoteProblems(draft).length > 0) return texts.sourceQuotesInvalid;
    if (!isOpenChat(chat)) return texts.targetMissing;
    if (deps.koboldStatus.peek() !== "ready") return deps.uiStrings.peek().errNoModel;
    if (!deps.ai.slot.beginAiTask("player-draft-enhancement")) {
      return toolBusyText(deps.language.peek(), true);
    }
    return "";
  }

  async function attempt(
    request: EnhancementRequest,
    chat: ChatRecord,
    strict: boolean,
    reason = "",
  ) {
    const text = await requestDraftEnhancement(deps.ai, request, strict, reason);
    return { text, check: validate(request.draft, text, chat) };
  }

  async function enhance(request: EnhancementRequest, chat: ChatRecord): Promise<EnhancementTry> {
    const first = await attempt(request, chat, false);
    if (!first.check.valid)
      console.warn(`Player draft enhancement rejected: ${first.check.reason}`);
    if (!needsRetry(request.draft, first)) return first;
    const second = await attempt(request, chat, true, retryReason(first));
    return chooseOutcome(first, second);
  }

  function showFailure(failure: unknown) {
    const texts = strings();
    const message = errorText(failure);
    if (message.startsWith(INVALID_ENHANCEMENT)) {
      const reason = message.slice(INVALID_ENHANCEMENT.length) || "unknown";
      error.value = `${texts.invalidResult} ${fillPlaceholders(texts.invalidDetail, { reason })}`;
      return;
    }
    error.value = `${texts.failed} ${aiErrorMessage(failure, deps.language.peek())}`;
  }

  async function runDraftEnhancement(): Promise<void> {
    const draft = source.peek().trim();
    const chat = enhancerChat();
    clearOutcome();
    const refused = refusal(draft, chat);
    if (refused !== "" || !chat) {
      error.value = refused;
      return;
    }
    isEnhancingDraft.value = true;
    const sender = enhancerSender();
    const request: EnhancementRequest = {
      draft,
      level: level.peek(),
      sender,
      senderName: sender?.name || deps.activePlayerName.peek(),
      inputMode: sources.inputMode.peek(),
      language: outputLanguageName(deps.language.peek()),
      reference: buildEnhancementReference(context(chat), draft),
    };
    await runToolTask(
      deps.ai.slot,
      async () => {
        const outcome = await enhance(request, chat);
        const mismatch = isDialogueMismatch(outcome.check.reason);
        if (!outcome.check.valid && !mismatch) {
          console.warn(`Strict player draft enhancement rejected: ${outcome.check.reason}`);
          throw new Error(INVALID_ENHANCEMENT + outcome.check.reason);
        }
        batch(() => {
          result.value = outcome.text;
          if (mismatch) {
            needsReview.value = true;
            notice.value = strings().dialogueReview;
          } else if (addedTooLittle(draft, outcome.text)) {
            notice.value = strings().limitedResult;
          }
        });
      },
      showFailure,
    );
    isEnhancingDraft.value = false;
  }

  function applyDraftEnhancement() {
    const preview = result.peek().trim();
    const chat = enhancerChat();
    if (!isOpenChat(chat)) {
      error.value = strings().targetMissing;
      return;
    }
    const check = validate(source.peek().trim(), preview, chat);
    if (!check.valid && !isDialogueMismatch(check.reason)) {
      const texts = strings();
      error.value = `${texts.invalidResult} ${fillPlaceholders(texts.invalidDetail, { reason: check.reason })}`;
      return;
    }
    batch(() => {
      deps.userInput.value = preview;
      deps.senderSelection.value = senderSelection.peek();
    });
    closeDraftEnhancer();
    setTimeout(deps.focusInput, 0);
  }

  return {
    chatId,
    senderSelection,
    source,
    result,
    error,
    notice,
    needsReview,
    isEnhancingDraft,
    level,
    enhancerChat,
    enhancerSender,
    openDraftEnhancer,
    closeDraftEnhancer,
    runDraftEnhancement,
    applyDraftEnhancement,
    chooseLevel: (next: EnhancementLevel) => {
      batch(() => {
        level.value = next;
        clearOutcome();
      });
    },
    editSource: (text: string) => {
      batch(() => {
        source.value = text;
        clearOutcome();
      });
    },
    editResult: (text: string) => {
      batch(() => {
        result.value = text;
        error.value = "";
        if (!needsReview.peek()) notice.value = "";
      });
    },
    escapeHandler: {
      isOpen: () => deps.open.peek(),
      onEscape: closeDraftEnhancer,
    },
  };
}
