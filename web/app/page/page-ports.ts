import type { PersistenceDeps } from "../persistence";
import type { createAppearance } from "../../shell/appearance";
import type { createDataProtection } from "../../shell/protection";
import type { PageChatControlsDeps } from "./page-chat-controls";
import type { PageChatListDeps } from "./page-chat-list";
import type { PageChatScreenDeps } from "./page-chat-screen";
import type { ServiceAiLinks } from "./page-services";

// The page's real cycles, each a port: the part on the left of a comment is built before the
// part that answers it. Everything else a part needs is handed to it built.

type Writing = PageChatScreenDeps["writingTools"];

export interface PagePorts {
  /** Persistence → resume: the resume record written with each save. */
  readonly buildUiResumeState: PersistenceDeps["buildUiResumeState"];
  /** Busy notice → storyline: how far a story update has come. */
  readonly storyBusyProgressText: () => string | null;
  /** Speech and pictures → AI control. */
  readonly isTextAiBusy: ServiceAiLinks["isTextAiBusy"];
  readonly promptAi: ServiceAiLinks["promptAi"];
  readonly koboldReady: ServiceAiLinks["koboldReady"];
  /** Speech → AI screens. */
  readonly reportTtsOnline: ServiceAiLinks["reportTtsOnline"];
  readonly pollHealth: ServiceAiLinks["pollHealth"];
  /** Speech → language choice. */
  readonly defaultStatusLine: ServiceAiLinks["defaultStatusLine"];
  /** AI control → theater. */
  readonly stopTheater: (showStatus: boolean) => void;
  /** AI control, AI screens, chat list → help. */
  readonly openHelp: (section?: string) => void;
  /** Chat list → chat screen. */
  readonly leaveEditing: PageChatListDeps["leaveEditing"];
  /** Chat list → profile panel. */
  readonly closeSelectionMenu: () => void;
  readonly toggleChatMenu: () => void;
  /** Data protection → start-up. */
  readonly revealWindow: Parameters<typeof createDataProtection>[0]["revealWindow"];
  /** Appearance → chat screen. */
  readonly scheduleInputResize: Parameters<typeof createAppearance>[0]["scheduleInputResize"];
  /** Chat controls → start-up and chat screen. */
  readonly quitApp: PageChatControlsDeps["quitApp"];
  readonly generateChatReply: PageChatControlsDeps["generateChatReply"];
  /** Chat screen → writing tools and voice typing. */
  readonly proofreadInput: NonNullable<Writing["proofreadInput"]>;
  readonly proofreadEdit: NonNullable<Writing["proofreadEdit"]>;
  readonly enhanceDraft: NonNullable<Writing["enhanceDraft"]>;
  readonly rewriteMessage: NonNullable<Writing["rewriteMessage"]>;
  readonly openVoiceTyping: PageChatScreenDeps["openVoiceTyping"];
}
