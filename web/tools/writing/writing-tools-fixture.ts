import { signal } from "@preact/signals";
import type { AiTaskSlot, KoboldClient, KoboldStatus } from "../../ai";
import type { ReadonlySignal } from "@preact/signals";
import { testChat } from "../../chat/test-support/chat-action-harness";
import type { ChatRecord, LoreEntry } from "../../records";
import type { SceneBookEntry } from "../../story";
import { BASE_STRINGS, type BaseStrings } from "../../shell/i18n";
import { storyHooks } from "../../story";
import { createDraftEnhancer } from "../draft-enhancer/draft-enhancer-model";
import { createMessageRewrite } from "../message-rewrite/message-rewrite-model";
import { createProofreader } from "../proofreading/proofreader-model";
import type { ChatToolSources } from "./tool-deps";
import { createToolTexts } from "./tool-texts";

// The three dialog tools over plain cells and a given AI model, for tests.

/** The part of the AI control the tools use. */
export interface ToolAiControl {
  readonly slot: AiTaskSlot;
  readonly client: KoboldClient;
  readonly koboldStatus: ReadonlySignal<KoboldStatus>;
}

export function writingToolsOver(ai: ToolAiControl, chats: ChatRecord[] = [testChat("chat_1")]) {
  const language = signal("de");
  const uiStrings = signal<BaseStrings>(BASE_STRINGS.de);
  const chatCell = signal<readonly ChatRecord[]>(chats);
  const openChat = signal<ChatRecord | null>(chats[0] ?? null);
  const located: string[] = [];
  const sources: ChatToolSources = {
    chats: chatCell,
    openChat,
    story: storyHooks("de"),
    inputMode: signal("classic"),
    directory: signal({ players: [], activePlayerId: "" }),
    detectLocation: (_chat, text) => {
      located.push(text);
    },
  };
  const base = {
    ai: { slot: ai.slot, client: ai.client },
    koboldStatus: ai.koboldStatus,
    language,
    uiStrings,
  };
  const userInput = signal("");
  const sceneBook = signal<readonly SceneBookEntry[]>([
    { id: "scene_1", title: "S", content: "x" },
  ]);
  const editing = { editingChatId: signal(""), editingIndex: signal(-1), editingText: signal("") };
  const open = { proofreader: signal(false), rewrite: signal(false), enhancer: signal(false) };
  const proofreader = createProofreader({
    ...base,
    open: open.proofreader,
    texts: createToolTexts(),
    knownTerms: () => "Mira",
    fields: {
      userInput,
      scheduleInputResize: () => undefined,
      ...editing,
      chats: chatCell,
      sceneBook,
      lorebook: signal<readonly LoreEntry[]>([]),
      characters: signal([]),
      players: signal([]),
    },
  });
  const rewrite = createMessageRewrite({
    ...base,
    open: open.rewrite,
    texts: createToolTexts(),
    sources,
  });
  const enhancer = createDraftEnhancer({
    ...base,
    open: open.enhancer,
    sources,
    userInput,
    senderSelection: signal("player"),
    profiles: signal({ characters: [], players: [], groups: [] }),
    lorebook: signal<readonly LoreEntry[]>([]),
    activePlayerName: signal("Spieler"),
    focusInput: () => undefined,
  });
  return {
    language,
    chats: chatCell,
    openChat,
    userInput,
    sceneBook,
    editing,
    open,
    located,
    proofreader,
    rewrite,
    enhancer,
  };
}
