// Escape closes only the topmost overlay. The order is fixed here, whatever order the views
// register in, so a feature added later cannot jump the queue by loading first.
export const OVERLAY_ESCAPE_ORDER = [
  "dataProtection",
  "waitingGames",
  "appDialog",
  // Nothing behind the busy view may close while it shows.
  "busyOverlay",
  // A choice is required in both first-start views: Escape is swallowed.
  "languagePicker",
  "inputModeSetup",
  "quoteValidation",
  "newChat",
  "freeChatSettings",
  "branchManager",
  "chatOverview",
  "imagePromptTranslator",
  "proofreader",
  "draftEnhancer",
  "messageRewrite",
  "insertPlayerMessage",
  "help",
  "storyline",
  "theater",
  "lorebook",
  "sceneBook",
  "promptEditor",
  "speechSettings",
  "imageGeneration",
  "aiConfig",
  "systemMonitor",
  "settings",
  "selectionMenu",
  "compactMenu",
  "toolbarMoreTools",
] as const;

export type EscapableOverlay = (typeof OVERLAY_ESCAPE_ORDER)[number];

export interface OverlayEscapeHandler {
  readonly isOpen: () => boolean;
  /** What Escape does to the open overlay; it may refuse to close (a guard) and still counts. */
  readonly onEscape: () => void;
}

export interface EscapeOrder {
  /** Registers the view of one overlay; the returned function removes it again. */
  readonly register: (overlay: EscapableOverlay, handler: OverlayEscapeHandler) => () => void;
  /** Acts on the first open overlay and reports whether one was open. */
  readonly closeTopOverlay: () => boolean;
}

export function createEscapeOrder(): EscapeOrder {
  const handlers = new Map<EscapableOverlay, OverlayEscapeHandler>();
  return {
    register(overlay, handler) {
      if (handlers.has(overlay)) throw new Error(`Escape handler for ${overlay} registered twice`);
      handlers.set(overlay, handler);
      return () => {
        if (handlers.get(overlay) === handler) handlers.delete(overlay);
      };
    },
    closeTopOverlay() {
      for (const overlay of OVERLAY_ESCAPE_ORDER) {
        const handler = handlers.get(overlay);
        if (handler?.isOpen()) {
          handler.onEscape();
          return true;
        }
      }
      return false;
    },
  };
}
