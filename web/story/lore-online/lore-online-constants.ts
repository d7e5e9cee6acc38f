// The formats and limits of single lore entries that leave the installation, as files or
// through the online lore catalogue.

/** The lore service's name in every text: its host. */
export const LORE_SERVICE = "zanto.example";

export const LORE_ENTRY_FORMAT = "zanto-lore-entry";
export const LORE_ENTRY_FORMAT_VERSION = 1;
export const LORE_CATALOG_FORMAT = "zanto-lore-catalog";
export const LORE_CATALOG_FORMAT_VERSION = 1;
/** An exported file's plaintext, an upload and a download, in UTF-8 bytes. */
export const LORE_FILE_MAX_BYTES = 2 * 1024 * 1024;
/** A file chosen for import, in bytes. */
export const LORE_IMPORT_MAX_BYTES = 4 * 1024 * 1024;
export const LORE_CATALOG_MAX_ROWS = 2_000;
export const LORE_FILE_ACCEPT = "application/json,.json,.zanto-lore";
export const LORE_DIALOG_TITLE = "Lorebook";

export function utf8Length(text: string): number {
  return new TextEncoder().encode(text).length;
}
