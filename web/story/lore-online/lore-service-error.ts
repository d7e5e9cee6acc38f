import { LORE_SERVICE } from "./lore-online-constants";

// The text a failed lore command shows in the online view.

const LORE_COMMANDS = [
  "list_web_lore",
  "download_web_lore",
  "upload_web_lore",
  "begin_lore_account_link",
  "poll_lore_account_link",
  "lore_account_status",
  "disconnect_lore_account",
];

const MISSING_MODULE =
  "Die laufende ZANTO-Anwendung enthält das Lore-Modul nicht. Baue die Anwendung neu und starte sie danach neu, um die Online-Lore zu nutzen.";

function isMissingLoreCommand(message: string): boolean {
  const match = /^command (\S+) not found$/i.exec(message.trim());
  return match !== null && LORE_COMMANDS.includes(match[1] ?? "");
}

export function loreServiceErrorText(error: unknown): string {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  if (isMissingLoreCommand(message)) return MISSING_MODULE;
  if (message.trim() === "") return `Die Verbindung zu ${LORE_SERVICE} ist fehlgeschlagen.`;
  return message;
}
