import "../../shell/frame";
import { render } from "preact";
import { createPage, Page, workspaceViews } from "../../app/page";
import { readyWindow, useStoreTransport } from "../in-page/stored-page";

// The whole page over an in-page store, with the lore service's commands answered as the test
// sets them: the browser test drives the lorebook's online view as the user does and reads what
// the page asked the native side, and when.

/** A command's answers in turn, the last one repeated; an {error} answer fails the command. */
type Replies = Record<string, unknown[]>;

interface LoreCall {
  readonly name: string;
  readonly args: Record<string, unknown>;
  /** The page's clock when the page asked. */
  readonly at: number;
}

declare global {
  interface Window {
    loreOnline: { replies: Replies; readonly calls: LoreCall[] };
  }
}

const store = new Map<string, string>([
  ["setting_language", "de"],
  ["setting_player_input_mode", "strict"],
  ["setting_security_offer_seen", "true"],
  [
    "holma_rp_lorebook",
    JSON.stringify([{ id: "lore_haus", name: "Haus", content: "Ein altes Haus.", keywords: "" }]),
  ],
]);

const loreOnline: Window["loreOnline"] = { replies: {}, calls: [] };
window.loreOnline = loreOnline;

function loreReply(name: string): Promise<unknown> {
  const queue = loreOnline.replies[name] ?? [];
  const reply: unknown = queue.length > 1 ? queue.shift() : queue[0];
  if (typeof reply === "object" && reply !== null && "error" in reply) {
    return Promise.reject(new Error(String(reply.error)));
  }
  return Promise.resolve(reply ?? null);
}

useStoreTransport(store, (name, args) => {
  if (!name.includes("lore")) return undefined;
  loreOnline.calls.push({ name, args, at: Date.now() });
  return loreReply(name);
});

const page = createPage(readyWindow, workspaceViews.load);
const root = document.getElementById("app");
if (root) render(<Page page={page} />, root);
