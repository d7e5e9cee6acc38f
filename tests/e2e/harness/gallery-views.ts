import { queueReplies } from "./fake-kobold-http";
import type { GalleryUi } from "./gallery-ui";

// Every window, dialog, workspace and panel of the gallery: how a user opens it (the button they
// click), where its window is, which actions are its primary ones, and how it is closed again.
// Texts are the English interface's; the theater's name is the same in every language.

export interface GalleryView {
  readonly name: string;
  /** The view's window; the chat screens judge the whole frame. */
  readonly root: string;
  readonly primary: readonly string[];
  readonly chat?: boolean;
  open(ui: GalleryUi): Promise<void>;
  close(ui: GalleryUi): Promise<void>;
}

const SAVE_CLOSE = ".dialog-save-close";
const SETTINGS = "⚙️ Settings";
const LIVE_REPLY_ACTIONS = [".live-bubble .generation-play", ".live-bubble .danger-outline"];

interface ViewParts {
  readonly root: string;
  readonly primary: readonly string[];
  open(ui: GalleryUi): Promise<void>;
  /** How the view is left; Escape, the topmost overlay's way out, unless said otherwise. */
  close?: (ui: GalleryUi) => Promise<void>;
  /** What is gone once the view is left: its root unless said otherwise. */
  gone?: string;
}

function view(name: string, parts: ViewParts): GalleryView {
  return {
    name,
    root: parts.root,
    primary: parts.primary,
    open: async (ui) => {
      await parts.open(ui);
      await ui.waitShown(parts.root);
    },
    close: async (ui) => {
      if (parts.close) await parts.close(ui);
      else await ui.escape();
      await ui.waitGone(parts.gone ?? parts.root);
    },
  };
}

/** A work window whose save-and-close button in its header bar is its primary action. */
const saveClosed = (root: string, open: (ui: GalleryUi) => Promise<void>): ViewParts => ({
  root,
  primary: [`${root} ${SAVE_CLOSE}`],
  open,
  close: (ui) => ui.click(`${root} ${SAVE_CLOSE}`),
});

const CHAT_LAYOUTS = ["classic", "single", "double", "minimal"] as const;

/** The chat screen with one layout of its control area, chosen in the settings. */
function chatScreen(layout: (typeof CHAT_LAYOUTS)[number]): GalleryView {
  return {
    name: `chat (${layout})`,
    root: ".app-container",
    primary: [".composer .btn-send"],
    chat: true,
    open: async (ui) => {
      await ui.tool(SETTINGS);
      await ui.click(`input[name="chat_control_layout"][value="${layout}"]`);
      await ui.click(`.settings-modal ${SAVE_CLOSE}`);
      await ui.waitGone(".settings-modal");
    },
    // The chat stays: the next view opens over it.
    close: () => Promise.resolve(),
  };
}

const SETTINGS_SECTIONS = [
  ["privacy", "security"],
  ["backup", "backup"],
  ["text AI", "ai"],
  ["language and input", "input"],
  ["story", "storyline"],
  ["tool bar", "toolbar"],
  ["appearance", "appearance"],
] as const;

/**
 * The settings scrolled to one section by the section row's button; photographed once the
 * smooth scroll has brought the section to the body's top, or the body to its end.
 */
const settingsSection = ([label, id]: (typeof SETTINGS_SECTIONS)[number], index: number) =>
  view(
    `settings: ${label}`,
    saveClosed(".settings-modal", async (ui) => {
      await ui.tool(SETTINGS);
      // The dialog scrolls its body to the top in the frame after it opens: the section's
      // scroll starts after that, as a user's click would.
      await ui.waitShown(".settings-modal");
      await ui.settle();
      await ui.click(`.settings-section-nav .settings-section-button:nth-child(${index + 1})`);
      await ui.until(`(() => {
        const body = document.querySelector(".settings-modal .dialog-scroll-body");
        const section = document.getElementById("settings-section-${id}");
        const offset = section.getBoundingClientRect().top - body.getBoundingClientRect().top;
        const atEnd = Math.ceil(body.scrollTop) + body.clientHeight >= body.scrollHeight - 1;
        return (offset >= 0 && offset <= 14) || atEnd;
      })()`);
    }),
  );

/** The theater on one of its two tabs; it opens on the stage once its performance has turns. */
const theater = (tab: "set-up" | "stage") =>
  view(
    `theater ${tab}`,
    saveClosed(".theater-workspace", async (ui) => {
      await ui.tool("KI-Theater");
      await ui.click(`.theater-tabs button:nth-child(${tab === "set-up" ? 1 : 2})`);
    }),
  );

/** A writing tool over the chat input, which holds a draft to work on. */
const composerTool = (name: string, label: string, modal: string) =>
  view(name, {
    root: `.${modal}`,
    primary: [`.${modal} .dialog-buttons button:last-child`],
    open: async (ui) => {
      await ui.fill(".chat-input", "I walk to the lighthose and knock at teh door.");
      await ui.settle();
      await ui.clickText(".composer button", label);
    },
  });

/**
 * Holds, in the page, the backup export's call where it leaves the page through the window's
 * transport, so the busy view stays while the export waits for it.
 */
const HOLD_EXPORT_CALL = `(() => {
  const transport = qt.webChannelTransport;
  const send = transport.send;
  transport.send = function (message) {
    const call = JSON.parse(message);
    if (Array.isArray(call.args) && call.args[1] === "encrypt_database_backup") {
      transport.send = send;
      window.__heldExportCall = message;
      return;
    }
    return send.call(this, message);
  };
  return true;
})()`;

/**
 * Lets the held call go under a name the window does not know: the export ends with the
 * window's refusal in a message box instead of offering a file.
 */
const REFUSE_EXPORT_CALL = `(() => {
  const call = JSON.parse(window.__heldExportCall);
  call.args[1] = "gallery_held_export";
  delete window.__heldExportCall;
  qt.webChannelTransport.send(JSON.stringify(call));
  return true;
})()`;

/** The left panel's character tab, which the lorebook's own tab may have replaced. */
const characterTab = (ui: GalleryUi) => ui.clickText(".profile-tabs .profile-tab", "Character");

/** The last shown message action titled `title`: that of the newest message. */
const lastMessageAction = async (ui: GalleryUi, title: string) => {
  await ui.app.evaluate(
    `[...document.querySelectorAll('article.message .message-action[title=${JSON.stringify(title)}]')].at(-1).click()`,
  );
};

/** The chat input holding `text`, sent as the user's next message. */
const send = async (ui: GalleryUi, text: string) => {
  await ui.fill(".chat-input", text);
  await ui.settle();
  await ui.click(".composer .btn-send");
};

// The classic chat comes first, the compact ones last: every other view opens from the classic
// layout, as the next pass begins with it again.
export const GALLERY_VIEWS: readonly GalleryView[] = [
  chatScreen("classic"),
  view("help", {
    root: ".help-modal",
    primary: [".help-modal .help-close"],
    open: (ui) => ui.tool("❓ Help & Setup"),
  }),
  ...SETTINGS_SECTIONS.map(settingsSection),
  view(
    "AI configuration",
    saveClosed(".ai-config-dialog", (ui) => ui.tool("🎛️ Parameters")),
  ),
  view("profile editor", {
    root: ".profile-editor-modal",
    primary: [".profile-editor-modal .dialog-save-close"],
    open: async (ui) => {
      await characterTab(ui);
      await ui.click(".profile-definition");
    },
  }),
  view("chat overview", {
    root: "dialog.chat-overview-dialog",
    primary: ["dialog.chat-overview-dialog .dialog-topbar button"],
    open: async (ui) => {
      await characterTab(ui);
      await ui.clickText(".profile-chats button", "All chats");
    },
  }),
  view("branch manager", {
    root: ".branch-manager-modal",
    primary: [".branch-manager-modal .btn-send"],
    open: (ui) => ui.clickText(".chat-header-actions button", "Branches"),
  }),
  view("new chat", {
    root: ".new-chat-dialog",
    primary: [".new-chat-dialog .btn-send"],
    open: (ui) => ui.clickText(".chat-header-actions button", "New"),
  }),
  view(
    "lorebook",
    saveClosed(".lorebook-window", async (ui) => {
      await ui.click(".lore-chip.menu");
      await ui.click(".lorebook-window .lorebook-row-name");
    }),
  ),
  view(
    "lore online",
    saveClosed(".lorebook-window", async (ui) => {
      await ui.click(".lore-chip.menu");
      await ui.clickText(".lorebook-window button", "zanto.example");
      await ui.waitShown(".lorebook-window .lore-online");
    }),
  ),
  view(
    "scene book",
    saveClosed(".scene-book-modal", (ui) => ui.tool("📖 Scene Book")),
  ),
  view(
    "story so far",
    saveClosed(".storyline-workspace", (ui) => ui.tool("📜 Story so far")),
  ),
  theater("set-up"),
  theater("stage"),
  view("picture dialog", {
    root: ".image-dialog",
    primary: [".image-dialog .btn-send"],
    open: (ui) => ui.tool("🎨 Generate Image"),
  }),
  view(
    "speech settings",
    saveClosed(".speech-settings-dialog", (ui) => ui.tool("🔊 TTS")),
  ),
  composerTool("proofreader", "✓ Check text", "proofreader-modal"),
  composerTool("draft enhancer", "✨ Elaborate", "player-draft-enhancer-modal"),
  view("message rewrite", {
    root: ".message-rewrite-modal",
    primary: [".message-rewrite-modal .dialog-buttons button:last-child"],
    open: (ui) => lastMessageAction(ui, "✨ Rephrase"),
  }),
  view("insert player message", {
    root: ".player-message-insert-modal",
    primary: [".player-message-insert-modal .dialog-buttons button:last-child"],
    open: (ui) => ui.click('.composer button[title="✍️ Insert player message"]'),
  }),
  view("games panel", {
    root: ".waiting-game-panel",
    primary: [".waiting-game-panel button"],
    open: (ui) => ui.tool("Games"),
  }),
  view("data protection", {
    root: ".security-dialog",
    primary: [".security-dialog .btn-send"],
    open: async (ui) => {
      await ui.tool(SETTINGS);
      await ui.clickText(".settings-modal button", "Set up protection");
    },
    close: async (ui) => {
      await ui.escape();
      await ui.waitGone(".security-dialog");
      await ui.click(`.settings-modal ${SAVE_CLOSE}`);
    },
  }),
  view("free-chat settings", {
    root: ".free-chat-settings-modal",
    primary: [`.free-chat-settings-modal ${SAVE_CLOSE}`],
    open: async (ui) => {
      await ui.clickText(".chat-mode-buttons button", "Free Chat");
      await ui.click('.chat-header-actions button[title="Chat settings"]');
    },
    close: async (ui) => {
      await ui.escape();
      await ui.waitGone(".free-chat-settings-modal");
      await ui.clickText(".chat-mode-buttons button", "Current Roleplay");
      await ui.until(
        `document.querySelector(".chat-header-title")?.textContent.includes("The lighthouse of Kelm")`,
      );
    },
  }),
  // The reply is held after its first piece, so the bubble stays with its actions until the
  // user cancels it.
  // Its row may be taller than the list, which shows its newest text: the chat is the window.
  view("live reply", {
    root: ".chat-area",
    primary: LIVE_REPLY_ACTIONS,
    open: async (ui) => {
      await queueReplies({
        chunks: ["The keeper lifts the lamp. ", "Its light"],
        hold_after: 1,
      });
      await send(ui, "Mara asks the keeper to light the lamp.");
      await ui.waitShown(".live-bubble .generation-play");
      // The list follows the new bubble over the next frames: its actions are judged once the
      // list has brought them into view.
      await ui.until(`${JSON.stringify(LIVE_REPLY_ACTIONS)}.every((selector) => {
        const action = document.querySelector(selector);
        const box = action?.getBoundingClientRect();
        const top = box && document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        return !!top && action.contains(top);
      })`);
    },
    close: (ui) => ui.click(".live-bubble .danger-outline"),
    gone: ".live-bubble",
  }),
  // The export's call is held, so the view stays until the gallery lets it end.
  view("backup busy view", {
    root: ".busy-overlay-box",
    primary: [],
    open: async (ui) => {
      await ui.tool(SETTINGS);
      await ui.app.evaluate(HOLD_EXPORT_CALL);
      await ui.clickText("#settings-section-backup button", "💾 Export Database");
      await ui.fill("#security_password", "gallery backup password");
      await ui.fill("#security_confirmPassword", "gallery backup password");
      await ui.click(".security-dialog .btn-send");
    },
    close: async (ui) => {
      await ui.until("window.__heldExportCall !== undefined");
      await ui.app.evaluate(REFUSE_EXPORT_CALL);
      await ui.waitShown(".app-dialog");
      await ui.escape();
      await ui.waitGone(".app-dialog");
      await ui.click(`.settings-modal ${SAVE_CLOSE}`);
      await ui.waitGone(".settings-modal");
    },
  }),
  view("app dialog", {
    root: ".app-dialog",
    primary: [".app-dialog .app-dialog-primary"],
    open: (ui) => ui.clickText(".chat-header-actions button", "Rename"),
  }),
  ...CHAT_LAYOUTS.slice(1).map(chatScreen),
];
