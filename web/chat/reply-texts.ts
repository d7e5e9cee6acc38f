import { pick, type LanguageTable } from "../shell/languages";
import { MAX_VARIANTS_PER_MESSAGE } from "../records";

// What a chat turn tells the user when it ends without a stored reply, and the note that asks
// the model for a clean second draft. The user texts exist in German and English only: German
// for a German interface, English for every other.

export const CHAT_PRIVATE_CONTEXT_BLOCKED = "CHAT_PRIVATE_CONTEXT_BLOCKED";
/** A reply with nothing left once markers and the speaker's name are cut away. */
export const CHAT_EMPTY_REPLY = "CHAT_EMPTY_REPLY";

export interface ReplyNoticeTexts {
  privateContextBlocked: string;
  emptyReply: string;
  timeout: string;
  connectionLost: string;
  aiError: string;
  unknownError: string;
  cancelled: string;
  targetGone: string;
  variantsFull: string;
  startTextAiFirst: string;
}

export const REPLY_NOTICES: { de: ReplyNoticeTexts; en: ReplyNoticeTexts } = {
  de: {
    privateContextBlocked:
      "ZANTO hat zwei Antworten verworfen, weil sie möglicherweise auf private Gedanken zurückgriffen. Es wurde keine Antwort gespeichert. Versuche es erneut oder verwende ein regeltreueres Modell.",
    emptyReply:
      "Die KI hat eine leere Antwort geliefert. Es wurde keine Antwort gespeichert. Versuche es erneut.",
    timeout:
      "Zeitüberschreitung: Die KI hat nach 5 Minuten nicht geantwortet. Reduziere Lorebook- oder Chat-Kontext und versuche es erneut.",
    connectionLost:
      "Verbindung zur Text-KI unterbrochen. Prüfe das Koboldcpp-Fenster und versuche es erneut.",
    aiError: "KI-Fehler: ",
    unknownError: "Unbekannter Fehler",
    cancelled: "Generierung abgebrochen. Der unvollständige Teiltext wurde verworfen.",
    targetGone:
      "Die Antwort wurde verworfen, weil die Nachricht, für die sie erzeugt wurde, nicht mehr existiert.",
    variantsFull: `Die Antwort wurde verworfen, weil diese Nachricht bereits ${MAX_VARIANTS_PER_MESSAGE} Varianten hat.`,
    startTextAiFirst: "⚠️ Bitte starte zuerst die Text-KI (Modell laden).",
  },
  en: {
    privateContextBlocked:
      "ZANTO discarded two responses because they may have relied on private thoughts. No response was saved. Try again or use a more instruction-following model.",
    emptyReply: "The AI returned an empty response. No response was saved. Try again.",
    timeout:
      "Timeout: The AI did not answer within 5 minutes. Reduce the lorebook or chat context and try again.",
    connectionLost: "The connection to the text AI was interrupted. Check Koboldcpp and try again.",
    aiError: "AI error: ",
    unknownError: "Unknown error",
    cancelled: "Generation cancelled. The incomplete text was discarded.",
    targetGone:
      "The reply was discarded because the message it was generated for no longer exists.",
    variantsFull: `The reply was discarded because this message already has ${MAX_VARIANTS_PER_MESSAGE} variants.`,
    startTextAiFirst: "⚠️ Please start the Text-AI (load model) first.",
  },
};

export function replyNotices(language: string): ReplyNoticeTexts {
  return language === "de" ? REPLY_NOTICES.de : REPLY_NOTICES.en;
}

export const DISCARDED_DRAFT_NOTES: LanguageTable<(speaker: string) => string> = {
  de: (speaker) =>
    `[OOC: Der vorige Entwurf als ${speaker} wurde von ZANTO verworfen, weil er möglicherweise auf privaten Spielertext zurückgriff. Erzeuge eine vollständig neue Antwort ausschließlich aus hörbarer Sprache, sichtbaren Handlungen und öffentlichem Szenenkontext. Erfinde keine privaten Gedanken und erwähne diese Prüfung nicht.]`,
  en: (speaker) =>
    `[OOC: ZANTO discarded the previous draft as ${speaker} because it may have relied on private player text. Generate a completely new response using only audible speech, visible actions, and public scene context. Do not invent private thoughts or mention this review.]`,
  fr: (speaker) =>
    `[OOC: ZANTO a écarté le brouillon précédent en tant que ${speaker}, car il s’appuyait peut-être sur un texte privé du joueur. Génère une réponse entièrement nouvelle en n’utilisant que la parole audible, les actions visibles et le contexte public de la scène. N’invente pas de pensées privées et ne mentionne pas cette vérification.]`,
  es: (speaker) =>
    `[OOC: ZANTO descartó el borrador anterior como ${speaker} porque podía basarse en texto privado del jugador. Genera una respuesta completamente nueva usando solo el habla audible, las acciones visibles y el contexto público de la escena. No inventes pensamientos privados ni menciones esta revisión.]`,
  it: (speaker) =>
    `[OOC: ZANTO ha scartato la bozza precedente come ${speaker} perché potrebbe essersi basata su testo privato del giocatore. Genera una risposta completamente nuova usando solo il parlato udibile, le azioni visibili e il contesto pubblico della scena. Non inventare pensieri privati e non menzionare questo controllo.]`,
  pl: (speaker) =>
    `[OOC: ZANTO odrzucił poprzedni szkic jako ${speaker}, ponieważ mógł opierać się na prywatnym tekście gracza. Wygeneruj całkowicie nową odpowiedź, korzystając wyłącznie ze słyszalnej mowy, widocznych działań i publicznego kontekstu sceny. Nie wymyślaj prywatnych myśli i nie wspominaj o tej kontroli.]`,
  nl: (speaker) =>
    `[OOC: ZANTO heeft het vorige concept als ${speaker} verworpen, omdat het mogelijk op privétekst van de speler steunde. Genereer een volledig nieuw antwoord met alleen hoorbare spraak, zichtbare handelingen en openbare scènecontext. Verzin geen privégedachten en noem deze controle niet.]`,
};

/** The note of the second try, after the first draft repeated private player text. */
export function buildDiscardedDraftNote(speakerName: string, language: string): string {
  return pick(DISCARDED_DRAFT_NOTES, language)(speakerName);
}
