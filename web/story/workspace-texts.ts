import type { StorylineVerificationError, VerificationErrorCode } from "../records";
import { fillPlaceholders, localeTag } from "../shell/i18n";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// The workspace's further texts: the manual-review status, the technical-check block, the
// limits a saved text can break, the text statistics and the lines of failed checks.

interface WorkspaceTexts {
  readonly manualReview: string;
  readonly technicalHeading: string;
  readonly technicalExplanation: string;
  readonly contradictionHeading: string;
  /** `{limit}` is the character limit. */
  readonly overLimit: string;
  /** `{tokens}` the text's estimate, `{reserve}` the story's share of the context. */
  readonly overReserve: string;
  /** `{chars}`, `{words}` and `{target}`. */
  readonly statistics: string;
}

interface ErrorLineTexts {
  /** `{range}`, `{reason}` and `{detail}`. */
  readonly errorLine: string;
  readonly reasons: Readonly<Record<VerificationErrorCode, string>>;
}

// The lines of failed checks exist in German and English only.
const ERROR_LINE_TEXTS: { de: ErrorLineTexts; en: ErrorLineTexts } = {
  de: {
    errorLine: "Nachrichten {range}: {reason}{detail}.",
    reasons: {
      "invalid-json": "auch der strengere Wiederholungsversuch lieferte kein auswertbares JSON",
      "http-error": "KoboldCpp meldete einen HTTP-Fehler",
      timeout: "die Prüfung überschritt das Zeitlimit",
      connection: "die Verbindung zu KoboldCpp wurde unterbrochen",
      "empty-response": "das Modell lieferte keine Prüfausgabe",
      unknown: "die Prüfung ist technisch fehlgeschlagen",
    },
  },
  en: {
    errorLine: "Messages {range}: {reason}{detail}.",
    reasons: {
      "invalid-json": "the stricter retry still returned no usable JSON",
      "http-error": "KoboldCpp returned an HTTP error",
      timeout: "the check timed out",
      connection: "the KoboldCpp connection was interrupted",
      "empty-response": "the model returned no check result",
      unknown: "the check failed technically",
    },
  },
};

const WORKSPACE_TEXTS: EnglishBackedTable<WorkspaceTexts> = {
  de: {
    manualReview: "Manuell geprüft oder bearbeitet und im KI-Kontext aktiv.",
    technicalHeading: "Faktenprüfung technisch unvollständig",
    technicalExplanation:
      "Die Zusammenfassung bleibt aktiv. Nur die unten genannten Abschnitte konnten technisch nicht geprüft werden; andere Abschnitte wurden normal verarbeitet.",
    contradictionHeading: "Inhaltlicher Widerspruch gefunden",
    overLimit:
      "Die gespeicherte bisherige Handlung überschreitet die technische Sicherheitsgrenze von {limit} Zeichen. Kürze den Text; bis dahin wird er nicht an die KI gesendet.",
    overReserve:
      "Die manuelle Zusammenfassung benötigt geschätzt {tokens} Tokens; für die bisherige Handlung sind bei diesem Kontextfenster {reserve} Tokens reserviert. Kürze den Text oder erhöhe das Kontextfenster.",
    statistics: "{chars} Zeichen · {words} Wörter · Richtwert bis {target} Wörter",
  },
  en: {
    manualReview: "Manually reviewed or edited and active in the AI context.",
    technicalHeading: "Fact check technically incomplete",
    technicalExplanation:
      "The summary remains active. Only the sections listed below could not be checked technically; other sections were processed normally.",
    contradictionHeading: "Factual contradiction found",
    overLimit:
      "The saved story exceeds the technical safety limit of {limit} characters. Shorten it; until then it will not be sent to the AI.",
    overReserve:
      "The manual summary needs about {tokens} tokens; this context reserves {reserve} tokens for Story so far. Shorten the text or increase the context window.",
    statistics: "{chars} characters · {words} words · guideline up to {target} words",
  },
  fr: {
    manualReview: "Vérifié ou modifié manuellement et actif dans le contexte de l’IA.",
    technicalHeading: "Vérification des faits techniquement incomplète",
    technicalExplanation:
      "Le résumé reste actif. Seules les sections ci-dessous n’ont pas pu être vérifiées techniquement ; les autres ont été traitées normalement.",
    contradictionHeading: "Contradiction de contenu trouvée",
    overLimit:
      "L’histoire enregistrée dépasse la limite technique de sécurité de {limit} caractères. Raccourcis le texte ; d’ici là, il n’est pas envoyé à l’IA.",
    overReserve:
      "Le résumé manuel nécessite environ {tokens} jetons ; ce contexte réserve {reserve} jetons à l’histoire jusqu’ici. Raccourcis le texte ou agrandis la fenêtre de contexte.",
    statistics: "{chars} caractères · {words} mots · jusqu’à {target} mots conseillés",
  },
  es: {
    manualReview: "Revisado o editado manualmente y activo en el contexto de la IA.",
    technicalHeading: "Comprobación de hechos técnicamente incompleta",
    technicalExplanation:
      "El resumen sigue activo. Solo las secciones indicadas abajo no se pudieron comprobar técnicamente; las demás se procesaron con normalidad.",
    contradictionHeading: "Contradicción de contenido encontrada",
    overLimit:
      "La historia guardada supera el límite técnico de seguridad de {limit} caracteres. Acórtala; hasta entonces no se envía a la IA.",
    overReserve:
      "El resumen manual necesita unos {tokens} tokens; este contexto reserva {reserve} tokens para la historia hasta ahora. Acorta el texto o amplía la ventana de contexto.",
    statistics: "{chars} caracteres · {words} palabras · orientación hasta {target} palabras",
  },
  it: {
    manualReview: "Verificato o modificato a mano e attivo nel contesto dell’IA.",
    technicalHeading: "Controllo dei fatti tecnicamente incompleto",
    technicalExplanation:
      "Il riassunto resta attivo. Solo le sezioni elencate sotto non si sono potute controllare tecnicamente; le altre sono state elaborate normalmente.",
    contradictionHeading: "Contraddizione di contenuto trovata",
    overLimit:
      "La storia salvata supera il limite tecnico di sicurezza di {limit} caratteri. Accorciala; fino ad allora non viene inviata all’IA.",
    overReserve:
      "Il riassunto manuale richiede circa {tokens} token; questo contesto riserva {reserve} token alla storia finora. Accorcia il testo o aumenta la finestra di contesto.",
    statistics: "{chars} caratteri · {words} parole · indicazione fino a {target} parole",
  },
  pl: {
    manualReview: "Sprawdzone lub edytowane ręcznie i aktywne w kontekście AI.",
    technicalHeading: "Sprawdzanie faktów technicznie niekompletne",
    technicalExplanation:
      "Streszczenie pozostaje aktywne. Tylko poniższych sekcji nie udało się technicznie sprawdzić; pozostałe przetworzono normalnie.",
    contradictionHeading: "Znaleziono sprzeczność treści",
    overLimit:
      "Zapisana fabuła przekracza techniczny limit bezpieczeństwa {limit} znaków. Skróć tekst; do tego czasu nie trafi do AI.",
    overReserve:
      "Ręczne streszczenie potrzebuje około {tokens} tokenów; ten kontekst rezerwuje {reserve} tokenów na dotychczasową fabułę. Skróć tekst lub powiększ okno kontekstu.",
    statistics: "{chars} znaków · {words} słów · orientacyjnie do {target} słów",
  },
  nl: {
    manualReview: "Handmatig gecontroleerd of bewerkt en actief in de AI-context.",
    technicalHeading: "Feitencontrole technisch onvolledig",
    technicalExplanation:
      "De samenvatting blijft actief. Alleen de hieronder genoemde secties konden technisch niet worden gecontroleerd; andere secties zijn normaal verwerkt.",
    contradictionHeading: "Inhoudelijke tegenstrijdigheid gevonden",
    overLimit:
      "Het opgeslagen verhaal overschrijdt de technische veiligheidsgrens van {limit} tekens. Kort de tekst in; tot dan wordt hij niet naar de AI gestuurd.",
    overReserve:
      "De handmatige samenvatting heeft naar schatting {tokens} tokens nodig; deze context reserveert {reserve} tokens voor het verhaal tot nu toe. Kort de tekst in of vergroot het contextvenster.",
    statistics: "{chars} tekens · {words} woorden · richtwaarde tot {target} woorden",
  },
};

export function workspaceTexts(language: string): WorkspaceTexts {
  return pickEnglish(WORKSPACE_TEXTS, language);
}

function formatted(value: number, language: string): string {
  return value.toLocaleString(localeTag(language));
}

export function overLimitText(limit: number, language: string): string {
  return fillPlaceholders(workspaceTexts(language).overLimit, {
    limit: formatted(limit, language),
  });
}

export function overReserveText(tokens: number, reserve: number, language: string): string {
  return fillPlaceholders(workspaceTexts(language).overReserve, {
    tokens: formatted(tokens, language),
    reserve: formatted(reserve, language),
  });
}

export function draftStatisticsText(
  chars: number,
  words: number,
  target: number,
  language: string,
): string {
  return fillPlaceholders(workspaceTexts(language).statistics, {
    chars: formatted(chars, language),
    words: formatted(words, language),
    target: formatted(target, language),
  });
}

function rangeOf(error: StorylineVerificationError): string {
  if (error.sectionStart === 0) return "?";
  return error.sectionEnd > error.sectionStart
    ? `${error.sectionStart}–${error.sectionEnd}`
    : String(error.sectionStart);
}

/** German for a German interface, English for every other language. */
export function verificationErrorLine(error: StorylineVerificationError, language: string): string {
  const texts = language === "de" ? ERROR_LINE_TEXTS.de : ERROR_LINE_TEXTS.en;
  const reasons: Readonly<Record<string, string>> = texts.reasons;
  return fillPlaceholders(texts.errorLine, {
    range: rangeOf(error),
    reason: reasons[error.code] ?? texts.reasons.unknown,
    detail: error.detail ? ` (${error.detail})` : "",
  });
}
