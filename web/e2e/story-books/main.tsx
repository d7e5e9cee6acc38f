import "../../shell/frame";
import { render } from "preact";
import { createPage, Page, workspaceViews, type ZantoPage } from "../../app/page";
import { readyWindow, useStoreTransport } from "../in-page/stored-page";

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

useStoreTransport(store);
const page = createPage(readyWindow, workspaceViews.load);
window.storyBooks = { page, store };
const root = document.getElementById("app");
if (root) render(<Page page={page} />, root);
