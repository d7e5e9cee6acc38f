// The lorebook's texts. They are German in every interface language.

export const LORE_TEXTS = {
  title: "📚 Lorebook",
  help: "❓ Hilfe",
  subtitle: "Weltwissen, Personen, Gegenstände und aktuelle Locations verwalten",
  dialogTitle: "Lorebook",
  entriesHeading: "Einträge",
  emptyOption: "(Leer)",
  newEntry: "➕ Neu",
  renameEntry: "✏️ Name",
  deleteEntry: "🗑️ Löschen",
  noEntries: "Noch keine Einträge vorhanden. Erstelle mit „Neu“ den ersten Eintrag.",
  autoSaved: "💾 Änderungen werden automatisch gespeichert.",
  rowActive: "Aktiv",
  rowInactive: "Deaktiviert",
  emptyLorebook: "Das Lorebook ist noch leer",
  kindLocation: "LOCATION",
  kindGeneral: "ALLGEMEINES LORE",
  editorActive: "● Aktiv",
  editorInactive: "○ Deaktiviert",
  categoryLabel: "Art des Lore-Eintrags",
  categoryGeneral: "📖 Allgemeines Lore",
  categoryLocation: "📍 Location",
  languageLabel: "Originalsprache",
  chatScanCheck: "Eintrag für diesen Chat-Scan aktivieren",
  currentLocation: "📍 Aktuelle Location dieses Chats:",
  leaveLocation: "Location verlassen / zurücksetzen",
  setLocation: "📍 Als aktuelle Location setzen",
  parentLabel: "🧭 Übergeordnete Location",
  noParent: "Keine – eigenständiger Hauptort",
  ownersLabel: "🏠 Besitzer/in",
  residentsLabel: "🛏️ Weitere dauerhafte Bewohner",
  keywordsLabel: "🔑 Schlüsselwörter (Komma getrennt)",
  keywordsPlaceholder: "z. B. Taverne, Bob, Keller",
  contentLabel: "📖 Hintergrundwissen für die KI",
  openLorebook: "📖 Lorebook öffnen",
  askNewName: "Name des neuen Lore-Eintrags:",
  askRename: "Name des Eintrags:",
  blankNewName: "Bitte gib einen Namen für den neuen Lore-Eintrag ein.",
} as const;

export const PATH_SEPARATOR = " → ";

export function nameTooLongText(max: number): string {
  return `Der Lore-Name darf höchstens ${max} Zeichen enthalten.`;
}

export function confirmDeleteText(name: string): string {
  return `'${name}' wirklich löschen?`;
}

/** The title of a row's switch: what a click does to the entry in the open chat. */
export function rowSwitchTitle(enabled: boolean): string {
  return `Für diesen Chat ${enabled ? "deaktivieren" : "aktivieren"}`;
}

export function entryCountText(count: string, one: boolean): string {
  return `${count} ${one ? "Eintrag" : "Einträge"}`;
}

export function locationCountText(count: string): string {
  return `· ${count} Locations`;
}
