// What the page does when the native side could not open a trusted link: which failures may
// fall back to the window's own opener, and the texts of the boxes when opening fails for good.

/** Why a failed link may still open through the window's opener. */
export type LinkFallbackCase = "missingCommand" | "refusedWebsite";

const MISSING_COMMAND = /\bcommand\s+open_trusted_url\s+not\s+found\b/i;
const REFUSED_GERMAN = "nicht freigegebenes externes linkziel";
const REFUSED_ENGLISH = /external link target[\s\S]*not allowed/i;
const WEBSITE_KEYS: ReadonlySet<string> = new Set(["website", "loreWebsite"]);

/** The failure's text: an error's message, any other value as text. */
export function failureText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * A native side without the command opens every link through the opener; one whose allow-list
 * lacks the web-site pages does so only for those two.
 */
export function linkFallbackCase(key: string, errorText: string): LinkFallbackCase | null {
  if (MISSING_COMMAND.test(errorText)) return "missingCommand";
  const refused =
    errorText.toLowerCase().includes(REFUSED_GERMAN) || REFUSED_ENGLISH.test(errorText);
  return refused && WEBSITE_KEYS.has(key) ? "refusedWebsite" : null;
}

interface LinkFailureTexts {
  readonly browserFailed: string;
  readonly olderNativeSide: string;
  readonly technicalMessage: string;
  readonly technicalMessages: string;
  readonly copyAddress: string;
  readonly verifiedAddress: string;
}

const GERMAN: LinkFailureTexts = {
  browserFailed: "Der Browser konnte nicht geöffnet werden.",
  olderNativeSide:
    "ZANTO läuft noch mit einer älteren nativen Seite, die die ZANTO-Website nicht freigibt. " +
    "Schließe ZANTO und einen laufenden Entwicklungsserver vollständig, ersetze die " +
    "Hauptquelldatei der nativen Seite und ihre Fensterberechtigungsdatei, bereinige den " +
    "nativen Build einmal und starte ZANTO erneut.",
  technicalMessage: "Technische Meldung: ",
  technicalMessages: "Technische Meldungen:",
  copyAddress: "Kopiere diese geprüfte Adresse bei Bedarf manuell:",
  verifiedAddress: "Geprüfte Adresse:",
};

const ENGLISH: LinkFailureTexts = {
  browserFailed: "The browser could not be opened.",
  olderNativeSide:
    "ZANTO is still running with an older native side that does not allow the ZANTO website. " +
    "Close ZANTO and any development server completely, replace the native side's main " +
    "source file and its window permission file, clean the native build once and start " +
    "ZANTO again.",
  technicalMessage: "Technical message: ",
  technicalMessages: "Technical messages:",
  copyAddress: "Copy this verified address manually if needed:",
  verifiedAddress: "Verified address:",
};

export interface LinkFailure {
  readonly url: string;
  /** The German texts only for German; every other language reads English. */
  readonly language: string;
  readonly nativeError: string;
  /** The opener's error when the fallback was tried and failed too. */
  readonly fallback?: { readonly kind: LinkFallbackCase; readonly openerError: string };
}

/** The message box's text for a link that could not be opened. */
export function linkFailureMessage(failure: LinkFailure): string {
  const texts = failure.language === "de" ? GERMAN : ENGLISH;
  const { url, nativeError, fallback } = failure;
  if (!fallback) {
    return [
      texts.browserFailed,
      "",
      `${texts.technicalMessage}${nativeError}`,
      "",
      texts.copyAddress,
      url,
    ].join("\n");
  }
  const older = fallback.kind === "refusedWebsite";
  return [
    older ? texts.olderNativeSide : texts.browserFailed,
    "",
    texts.technicalMessages,
    nativeError,
    fallback.openerError,
    "",
    older ? texts.verifiedAddress : texts.copyAddress,
    url,
  ].join("\n");
}
