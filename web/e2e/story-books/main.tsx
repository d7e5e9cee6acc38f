import "../../shell/frame";
import { render } from "preact";
import { createPage, Page, type ZantoPage } from "../../app/page";
import { createFakePieces } from "../../app/persistence/pieces-fixture";
import { useTransport } from "../../shell/bridge";

// The whole page over an in-page store holding a small lorebook, so the browser test can drive
// the lorebook and the scene book as the user does and reach the cells the writing tools would
// fill (their progress and their variation).

declare global {
  interface Window {
    storyBooks: { readonly page: ZantoPage; readonly store: Map<string, string> };
  }
}

const store = new Map<string, string>([
  ["setting_language", "de"],
  ["setting_player_input_mode", "strict"],
  ["setting_security_offer_seen", "true"],
  [
    "holma_rp_lorebook",
    JSON.stringify([
      {
        id: "lore_hostile",
        name: "<img src=x onerror=alert(1)>",
        content: "Gefahr.",
        keywords: "",
      },
      { id: "lore_haus", name: "Haus", content: "Ein altes Haus.", category: "location" },
    ]),
  ],
]);

const pieces = createFakePieces();
useTransport({
  listen: () => undefined,
  call: (name, args) => {
    if (name === "get_state") return Promise.resolve(store.get(String(args.key)) ?? null);
    if (name === "get_state_pieces") {
      const key = String(args.key);
      return Promise.resolve(pieces.read(key, store.get(key) ?? null));
    }
    if (name === "save_state_pieces") {
      for (const { key, value } of pieces.join(args)) store.set(key, value);
    }
    if (name === "data_protection_status") {
      return Promise.resolve({ protected: false, unlocked: false });
    }
    return Promise.resolve(null);
  },
});

const resolved = () => Promise.resolve();
const page = createPage({
  onCloseRequested: () => Promise.resolve(() => undefined),
  destroy: resolved,
  show: resolved,
  setFocus: resolved,
  setTheme: resolved,
  setFullscreen: resolved,
});
window.storyBooks = { page, store };
const root = document.getElementById("app");
if (root) render(<Page page={page} />, root);
