import { signal, type Signal } from "@preact/signals";
import type { Language } from "../../shell/languages";
import { DISCONNECTED_ACCOUNT, type LoreAccountState } from "./lore-account";
import type { LoreCatalogEntry } from "./lore-catalog";

// The online view's state. The open flag, the tab, the search text and the language filter are
// part of the view's resume record; the catalogue is kept in memory only.

export type LoreWebView = "catalog" | "publish";

/** `loreWebOpen` is the workspace's own cell: the lorebook shows the view instead of its editor. */
export function createLoreOnlineCells(uiLanguage: Language, loreWebOpen: Signal<boolean>) {
  return {
    loreWebOpen,
    loreWebView: signal<LoreWebView>("catalog"),
    loreCatalog: signal<readonly LoreCatalogEntry[]>([]),
    loreWebSearch: signal(""),
    /** "all" or a lore language code. */
    loreWebLanguage: signal<string>(uiLanguage),
    loreCatalogLoading: signal(false),
    /** "" for none, a catalogue id while it downloads, "upload:{entry id}" while one uploads. */
    loreDownloadingId: signal(""),
    loreWebStatus: signal(""),
    loreWebError: signal(""),
    loreAccount: signal<LoreAccountState>(DISCONNECTED_ACCOUNT),
    loreAccountBusy: signal(false),
    loreLinkPolling: signal(false),
    loreLinkCode: signal(""),
  };
}

export type LoreOnlineCells = ReturnType<typeof createLoreOnlineCells>;
