import { codePointPrefix } from "../../records";
import { isObject } from "../../shell/record-helpers";
import { normalizeMatchText } from "../lore-matching";
import { loreLanguageCode } from "../lore-records";
import {
  LORE_CATALOG_FORMAT,
  LORE_CATALOG_FORMAT_VERSION,
  LORE_CATALOG_MAX_ROWS,
} from "./lore-online-constants";

// The online catalogue as the view reads it: its rows checked and cut, invalid rows dropped,
// and the filter by search text and language. Server texts stay plain text.

export interface LoreCatalogEntry {
  id: string;
  name: string;
  category: "location" | "general";
  keywords: string;
  language: string;
  appVersion: string;
  updatedAt: string;
  sizeBytes: number;
  author: string;
  downloads: number;
}

export interface LoreCatalog {
  format: string;
  formatVersion: number;
  entries: LoreCatalogEntry[];
}

const CATALOG_ID = /^[A-Za-z0-9_-]{8,80}$/;

function trimmedCut(value: unknown, max: number): string {
  return typeof value === "string" ? codePointPrefix(value.trim(), max) : "";
}

function count(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? Math.max(0, Math.round(value)) : 0;
}

function catalogRow(value: unknown): LoreCatalogEntry | null {
  if (!isObject(value)) return null;
  const id = typeof value.id === "string" ? value.id.trim() : "";
  const name = trimmedCut(value.name, 160);
  if (!CATALOG_ID.test(id) || name === "") return null;
  return {
    id,
    name,
    category: value.category === "location" ? "location" : "general",
    keywords: trimmedCut(value.keywords, 1_000),
    language: loreLanguageCode(value.language) || "und",
    appVersion: trimmedCut(value.appVersion, 40),
    updatedAt: trimmedCut(value.updatedAt, 80),
    sizeBytes: count(value.sizeBytes),
    author: trimmedCut(value.author, 80),
    downloads: count(value.downloads),
  };
}

export function parseLoreCatalog(value: unknown): LoreCatalog {
  if (!isObject(value) || Array.isArray(value)) {
    throw new Error("Der Online-Katalog besitzt kein gültiges Format.");
  }
  if (
    value.format !== LORE_CATALOG_FORMAT ||
    value.formatVersion !== LORE_CATALOG_FORMAT_VERSION ||
    !Array.isArray(value.entries)
  ) {
    throw new Error("Der Online-Katalog ist nicht mit dieser ZANTO-Version kompatibel.");
  }
  const entries = value.entries
    .slice(0, LORE_CATALOG_MAX_ROWS)
    .map(catalogRow)
    .filter((row): row is LoreCatalogEntry => row !== null);
  return { format: LORE_CATALOG_FORMAT, formatVersion: LORE_CATALOG_FORMAT_VERSION, entries };
}

function languageMatches(rowLanguage: string, filter: string): boolean {
  if (filter === "all" || rowLanguage === filter) return true;
  // A plain language also shows its regional forms; "mul" and "und" stand only for themselves.
  return filter !== "mul" && filter !== "und" && rowLanguage.startsWith(`${filter}-`);
}

/** The rows that pass the language filter and contain the search text. */
export function filterLoreCatalog(
  entries: readonly LoreCatalogEntry[],
  search: string,
  language: string,
  uiLanguage: string,
): LoreCatalogEntry[] {
  const query = normalizeMatchText(search, uiLanguage);
  return entries.filter(
    (row) =>
      languageMatches(row.language, language) &&
      (query === "" ||
        normalizeMatchText(
          `${row.name} ${row.keywords} ${row.category} ${row.language}`,
          uiLanguage,
        ).includes(query)),
  );
}

/** "{n} B" below 1,024 bytes, else kilobytes with at most one decimal; "" for nothing. */
export function catalogSizeText(bytes: number): string {
  if (bytes <= 0) return "";
  if (bytes < 1_024) return `${bytes} B`;
  const kilobytes = Math.round((bytes / 1_024) * 10) / 10;
  return `${String(kilobytes)} KB`;
}

// Making a date format costs far more than using one, and a full catalogue shows 2,000 dates.
const dateFormats = new Map<string, Intl.DateTimeFormat>();

function dateFormat(uiLanguage: string): Intl.DateTimeFormat {
  let format = dateFormats.get(uiLanguage);
  if (!format) {
    format = new Intl.DateTimeFormat(uiLanguage, { dateStyle: "medium" });
    dateFormats.set(uiLanguage, format);
  }
  return format;
}

/** The date in the UI language's medium style, or "" when the server's text is unreadable. */
export function catalogDateText(updatedAt: string, uiLanguage: string): string {
  const time = Date.parse(updatedAt);
  if (updatedAt === "" || Number.isNaN(time)) return "";
  return dateFormat(uiLanguage).format(time);
}

export function catalogMetaLine(row: LoreCatalogEntry, uiLanguage: string): string {
  return [
    row.author === "" ? "" : `von ${row.author}`,
    catalogDateText(row.updatedAt, uiLanguage),
    catalogSizeText(row.sizeBytes),
    row.appVersion,
    `${String(row.downloads)} Downloads`,
  ]
    .filter((part) => part !== "")
    .join(" · ");
}
