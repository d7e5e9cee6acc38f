import { pick, type Language } from "../../shell/languages";

// The proofreader's texts in the seven interface languages; its button is the composer's
// (writing-tool-labels.ts).

export interface ProofreadStrings {
  title: string;
  description: string;
  localBadge: string;
  original: string;
  corrected: string;
  check: string;
  recheck: string;
  checking: string;
  apply: string;
  empty: string;
  tooLong: string;
  failed: string;
  invalidResult: string;
  targetMissing: string;
  noChanges: string;
  chatLabel: string;
  messageLabel: string;
  sceneLabel: string;
  loreLabel: string;
  firstMessageLabel: string;
  characterPromptLabel: string;
  authorsNoteLabel: string;
  playerPromptLabel: string;
}

export const PROOFREAD_STRINGS: Record<Language, ProofreadStrings> = {
  de: {
    title: "✓ Lokale Textprüfung",
    description:
      "Die bereits geladene Text-KI korrigiert nur Rechtschreibung, Grammatik und Zeichensetzung. Vergleiche beide Fassungen und entscheide selbst, ob du den Vorschlag übernehmen möchtest.",
    localBadge: "🔒 Nur lokal · localhost:5001",
    original: "Original",
    corrected: "Korrekturvorschlag",
    check: "Text prüfen",
    recheck: "Erneut prüfen",
    checking: "Prüfung läuft …",
    apply: "Korrektur übernehmen",
    empty: "Bitte gib zuerst einen Text ein.",
    tooLong:
      "Der Text ist für eine einzelne Prüfung zu lang. Prüfe höchstens 8000 Zeichen auf einmal.",
    failed: "Die Textprüfung konnte nicht abgeschlossen werden.",
    invalidResult:
      "Das Modell hat auch beim zweiten Versuch keinen vollständigen Korrekturtext geliefert. Die ungeeignete Antwort wurde verworfen und kann nicht übernommen werden. Versuche es erneut oder verwende ein Modell, das Anweisungen zuverlässiger befolgt.",
    targetMissing:
      "Das ursprüngliche Textfeld ist nicht mehr verfügbar. Öffne die Textprüfung erneut direkt am gewünschten Feld.",
    noChanges: "Die lokale KI hat keine Änderungen vorgeschlagen.",
    chatLabel: "Chat-Eingabe",
    messageLabel: "Bearbeitete Nachricht",
    sceneLabel: "Szene",
    loreLabel: "Lore-Eintrag",
    firstMessageLabel: "Erste Nachricht",
    characterPromptLabel: "Charakterbeschreibung",
    authorsNoteLabel: "Autoren-Notiz",
    playerPromptLabel: "Spielerbeschreibung",
  },
  en: {
    title: "✓ Local proofreading",
    description:
      "The loaded Text AI corrects spelling, grammar, and punctuation only. Compare both versions and decide whether to apply the suggestion.",
    localBadge: "🔒 Local only · localhost:5001",
    original: "Original",
    corrected: "Suggested correction",
    check: "Check text",
    recheck: "Check again",
    checking: "Checking …",
    apply: "Apply correction",
    empty: "Enter some text first.",
    tooLong: "This text is too long for one check. Check no more than 8000 characters at a time.",
    failed: "Proofreading could not be completed.",
    invalidResult:
      "The model failed to return the complete corrected text twice. The unsuitable response was discarded and cannot be applied. Try again or use a model that follows instructions more reliably.",
    targetMissing:
      "The original text field is no longer available. Open proofreading again from the required field.",
    noChanges: "The local AI suggested no changes.",
    chatLabel: "Chat input",
    messageLabel: "Edited message",
    sceneLabel: "Scene",
    loreLabel: "Lore entry",
    firstMessageLabel: "First message",
    characterPromptLabel: "Character description",
    authorsNoteLabel: "Author’s note",
    playerPromptLabel: "Player description",
  },
  fr: {
    title: "✓ Relecture locale",
    description:
      "L’IA de texte déjà chargée corrige uniquement l’orthographe, la grammaire et la ponctuation. Comparez les deux versions et décidez vous-même d’appliquer ou non la suggestion.",
    localBadge: "🔒 Local uniquement · localhost:5001",
    original: "Original",
    corrected: "Correction proposée",
    check: "Vérifier le texte",
    recheck: "Vérifier à nouveau",
    checking: "Vérification en cours …",
    apply: "Appliquer la correction",
    empty: "Saisissez d’abord un texte.",
    tooLong: "Ce texte est trop long. Vérifiez au maximum 8000 caractères à la fois.",
    failed: "La relecture n’a pas pu être terminée.",
    invalidResult:
      "Le modèle n’a pas fourni de texte corrigé complet, même au second essai. La réponse a été écartée. Réessayez ou utilisez un modèle plus fiable.",
    targetMissing:
      "Le champ de texte d’origine n’est plus disponible. Relancez la relecture depuis le champ souhaité.",
    noChanges: "L’IA locale n’a proposé aucune modification.",
    chatLabel: "Saisie du chat",
    messageLabel: "Message modifié",
    sceneLabel: "Scène",
    loreLabel: "Entrée de lore",
    firstMessageLabel: "Premier message",
    characterPromptLabel: "Description du personnage",
    authorsNoteLabel: "Note de l’auteur",
    playerPromptLabel: "Description du joueur",
  },
  es: {
    title: "✓ Revisión local",
    description:
      "La IA de texto ya cargada corrige solo la ortografía, la gramática y la puntuación. Compara ambas versiones y decide tú si quieres aplicar la sugerencia.",
    localBadge: "🔒 Solo local · localhost:5001",
    original: "Original",
    corrected: "Corrección sugerida",
    check: "Revisar texto",
    recheck: "Revisar de nuevo",
    checking: "Revisando …",
    apply: "Aplicar corrección",
    empty: "Escribe primero un texto.",
    tooLong: "El texto es demasiado largo. Revisa como máximo 8000 caracteres a la vez.",
    failed: "No se pudo completar la revisión.",
    invalidResult:
      "El modelo no devolvió un texto corregido completo ni en el segundo intento. La respuesta se ha descartado. Inténtalo de nuevo o usa un modelo más fiable.",
    targetMissing:
      "El campo de texto original ya no está disponible. Vuelve a abrir la revisión desde el campo deseado.",
    noChanges: "La IA local no ha propuesto cambios.",
    chatLabel: "Entrada del chat",
    messageLabel: "Mensaje editado",
    sceneLabel: "Escena",
    loreLabel: "Entrada de lore",
    firstMessageLabel: "Primer mensaje",
    characterPromptLabel: "Descripción del personaje",
    authorsNoteLabel: "Nota del autor",
    playerPromptLabel: "Descripción del jugador",
  },
  it: {
    title: "✓ Correzione locale",
    description:
      "L’IA di testo già caricata corregge solo ortografia, grammatica e punteggiatura. Confronta le due versioni e decidi tu se applicare il suggerimento.",
    localBadge: "🔒 Solo locale · localhost:5001",
    original: "Originale",
    corrected: "Correzione proposta",
    check: "Controlla testo",
    recheck: "Controlla di nuovo",
    checking: "Controllo in corso …",
    apply: "Applica correzione",
    empty: "Inserisci prima un testo.",
    tooLong: "Il testo è troppo lungo. Controlla al massimo 8000 caratteri alla volta.",
    failed: "Non è stato possibile completare la correzione.",
    invalidResult:
      "Il modello non ha fornito un testo corretto completo nemmeno al secondo tentativo. La risposta è stata scartata. Riprova o usa un modello più affidabile.",
    targetMissing:
      "Il campo di testo originale non è più disponibile. Riapri la correzione dal campo desiderato.",
    noChanges: "L’IA locale non ha proposto modifiche.",
    chatLabel: "Campo della chat",
    messageLabel: "Messaggio modificato",
    sceneLabel: "Scena",
    loreLabel: "Voce di lore",
    firstMessageLabel: "Primo messaggio",
    characterPromptLabel: "Descrizione del personaggio",
    authorsNoteLabel: "Nota dell’autore",
    playerPromptLabel: "Descrizione del giocatore",
  },
  pl: {
    title: "✓ Lokalna korekta",
    description:
      "Załadowana już AI tekstowa poprawia wyłącznie pisownię, gramatykę i interpunkcję. Porównaj obie wersje i sam zdecyduj, czy zastosować propozycję.",
    localBadge: "🔒 Tylko lokalnie · localhost:5001",
    original: "Oryginał",
    corrected: "Proponowana korekta",
    check: "Sprawdź tekst",
    recheck: "Sprawdź ponownie",
    checking: "Trwa sprawdzanie …",
    apply: "Zastosuj korektę",
    empty: "Najpierw wpisz tekst.",
    tooLong: "Tekst jest za długi. Sprawdzaj najwyżej 8000 znaków naraz.",
    failed: "Nie udało się ukończyć korekty.",
    invalidResult:
      "Model także za drugim razem nie zwrócił pełnego poprawionego tekstu. Odpowiedź została odrzucona. Spróbuj ponownie lub użyj bardziej niezawodnego modelu.",
    targetMissing:
      "Pierwotne pole tekstowe nie jest już dostępne. Otwórz korektę ponownie bezpośrednio przy wybranym polu.",
    noChanges: "Lokalna AI nie zaproponowała żadnych zmian.",
    chatLabel: "Pole czatu",
    messageLabel: "Edytowana wiadomość",
    sceneLabel: "Scena",
    loreLabel: "Wpis lore",
    firstMessageLabel: "Pierwsza wiadomość",
    characterPromptLabel: "Opis postaci",
    authorsNoteLabel: "Notatka autora",
    playerPromptLabel: "Opis gracza",
  },
  nl: {
    title: "✓ Lokale tekstcontrole",
    description:
      "De al geladen tekst-AI corrigeert alleen spelling, grammatica en interpunctie. Vergelijk beide versies en beslis zelf of je het voorstel overneemt.",
    localBadge: "🔒 Alleen lokaal · localhost:5001",
    original: "Origineel",
    corrected: "Voorgestelde correctie",
    check: "Tekst controleren",
    recheck: "Opnieuw controleren",
    checking: "Controle loopt …",
    apply: "Correctie overnemen",
    empty: "Voer eerst een tekst in.",
    tooLong: "De tekst is te lang. Controleer maximaal 8000 tekens tegelijk.",
    failed: "De tekstcontrole kon niet worden voltooid.",
    invalidResult:
      "Het model heeft ook bij de tweede poging geen volledige gecorrigeerde tekst geleverd. Het antwoord is verworpen. Probeer het opnieuw of gebruik een betrouwbaarder model.",
    targetMissing:
      "Het oorspronkelijke tekstveld is niet meer beschikbaar. Open de tekstcontrole opnieuw vanuit het gewenste veld.",
    noChanges: "De lokale AI heeft geen wijzigingen voorgesteld.",
    chatLabel: "Chatinvoer",
    messageLabel: "Bewerkt bericht",
    sceneLabel: "Scène",
    loreLabel: "Lore-item",
    firstMessageLabel: "Eerste bericht",
    characterPromptLabel: "Personagebeschrijving",
    authorsNoteLabel: "Notitie van de auteur",
    playerPromptLabel: "Spelerbeschrijving",
  },
};

/** The row of the language, German where it has none. */
export function proofreadStrings(language: string): ProofreadStrings {
  return pick(PROOFREAD_STRINGS, language);
}
