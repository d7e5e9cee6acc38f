import { pick, type LanguageTable } from "../../shell/languages";

// Texts of the quotation-mark check before a player turn is sent, and of its settings switch.

export interface QuoteValidationTexts {
  readonly title: string;
  readonly description: string;
  readonly unclosed: string;
  readonly mismatched: string;
  readonly position: string;
  readonly moreProblems: string;
  readonly preview: string;
  readonly balanced: string;
  readonly editorLabel: string;
  readonly cancel: string;
  readonly continueAnyway: string;
  readonly correctAndContinue: string;
  readonly settingsTitle: string;
  readonly enabled: string;
  readonly settingsHint: string;
}

const QUOTE_VALIDATION_STRINGS: LanguageTable<QuoteValidationTexts> = {
  de: {
    title: "Möglicherweise fehlt ein Anführungszeichen",
    description:
      "Korrigiere den markierten Bereich oder setze den Vorgang bewusst unverändert beziehungsweise mit deinen Änderungen fort.",
    unclosed: "Ein öffnendes doppeltes Anführungszeichen wurde nicht geschlossen.",
    mismatched:
      "Innerhalb einer wörtlichen Rede steht ein nicht passendes doppeltes Anführungszeichen.",
    position: "Zeile {line}, Spalte {column}",
    moreProblems: "Zusätzlich wurden {count} weitere mögliche Fehler gefunden.",
    preview: "Markierte Fehlerstelle",
    balanced: "Die doppelten Anführungszeichen sind jetzt ausgeglichen.",
    editorLabel: "Text direkt korrigieren",
    cancel: "Abbrechen",
    continueAnyway: "Trotzdem fortfahren",
    correctAndContinue: "Korrigieren & fortfahren",
    settingsTitle: "Spielereingabe: Gedanken, Handlung und wörtliche Rede",
    enabled: "Doppelte Anführungszeichen beim Senden sofort prüfen",
    settingsHint:
      "Vor dem Senden wird geprüft, ob jede wörtliche Rede geschlossen ist. Im strikten Modus würde sonst der Rest der Nachricht privat bleiben.",
  },
  en: {
    title: "A quotation mark may be missing",
    description:
      "Correct the highlighted area or deliberately continue with the text unchanged or with your edits.",
    unclosed: "An opening double quotation mark was not closed.",
    mismatched: "A mismatched double quotation mark appears inside dialogue.",
    position: "Line {line}, column {column}",
    moreProblems: "{count} additional possible errors were found.",
    preview: "Highlighted error",
    balanced: "The double quotation marks are now balanced.",
    editorLabel: "Correct text directly",
    cancel: "Cancel",
    continueAnyway: "Continue anyway",
    correctAndContinue: "Correct & continue",
    settingsTitle: "Player input: thoughts, actions, and dialogue",
    enabled: "Check double quotation marks immediately when sending",
    settingsHint:
      "Before sending, every quotation is checked for its closing mark. In strict mode the rest of the message would otherwise stay private.",
  },
  fr: {
    title: "Il manque peut-être un guillemet",
    description:
      "Corrige la zone marquée ou poursuis délibérément avec le texte inchangé ou avec tes modifications.",
    unclosed: "Un guillemet double ouvrant n’a pas été fermé.",
    mismatched: "Un guillemet double non correspondant se trouve dans un dialogue.",
    position: "Ligne {line}, colonne {column}",
    moreProblems: "{count} autres erreurs possibles ont été trouvées.",
    preview: "Passage marqué",
    balanced: "Les guillemets doubles sont maintenant équilibrés.",
    editorLabel: "Corriger le texte directement",
    cancel: "Annuler",
    continueAnyway: "Continuer quand même",
    correctAndContinue: "Corriger et continuer",
    settingsTitle: "Saisie du joueur : pensées, actions et dialogues",
    enabled: "Vérifier les guillemets doubles dès l’envoi",
    settingsHint:
      "Avant l’envoi, chaque citation est vérifiée. En mode strict, le reste du message resterait sinon privé.",
  },
  es: {
    title: "Puede que falte una comilla",
    description:
      "Corrige la zona marcada o continúa deliberadamente con el texto sin cambios o con tus cambios.",
    unclosed: "Una comilla doble de apertura no se ha cerrado.",
    mismatched: "Hay una comilla doble que no corresponde dentro de un diálogo.",
    position: "Línea {line}, columna {column}",
    moreProblems: "Se encontraron {count} posibles errores más.",
    preview: "Zona marcada",
    balanced: "Las comillas dobles ya están equilibradas.",
    editorLabel: "Corregir el texto directamente",
    cancel: "Cancelar",
    continueAnyway: "Continuar de todos modos",
    correctAndContinue: "Corregir y continuar",
    settingsTitle: "Entrada del jugador: pensamientos, acciones y diálogo",
    enabled: "Comprobar las comillas dobles al enviar",
    settingsHint:
      "Antes de enviar se comprueba que cada cita esté cerrada. En modo estricto, el resto del mensaje quedaría privado.",
  },
  it: {
    title: "Potrebbe mancare una virgoletta",
    description:
      "Correggi la parte evidenziata oppure prosegui consapevolmente con il testo invariato o con le tue modifiche.",
    unclosed: "Una virgoletta doppia di apertura non è stata chiusa.",
    mismatched: "All’interno di un dialogo c’è una virgoletta doppia non corrispondente.",
    position: "Riga {line}, colonna {column}",
    moreProblems: "Sono stati trovati altri {count} possibili errori.",
    preview: "Punto evidenziato",
    balanced: "Le virgolette doppie ora sono bilanciate.",
    editorLabel: "Correggi direttamente il testo",
    cancel: "Annulla",
    continueAnyway: "Continua comunque",
    correctAndContinue: "Correggi e continua",
    settingsTitle: "Input del giocatore: pensieri, azioni e dialoghi",
    enabled: "Controlla le virgolette doppie all’invio",
    settingsHint:
      "Prima dell’invio si controlla che ogni citazione sia chiusa. In modalità rigorosa il resto del messaggio resterebbe altrimenti privato.",
  },
  pl: {
    title: "Możliwe, że brakuje cudzysłowu",
    description:
      "Popraw zaznaczone miejsce albo świadomie kontynuuj z niezmienionym tekstem lub ze swoimi zmianami.",
    unclosed: "Otwierający cudzysłów podwójny nie został zamknięty.",
    mismatched: "W wypowiedzi znajduje się niepasujący cudzysłów podwójny.",
    position: "Wiersz {line}, kolumna {column}",
    moreProblems: "Znaleziono jeszcze {count} możliwych błędów.",
    preview: "Zaznaczone miejsce błędu",
    balanced: "Cudzysłowy podwójne są teraz zrównoważone.",
    editorLabel: "Popraw tekst bezpośrednio",
    cancel: "Anuluj",
    continueAnyway: "Kontynuuj mimo to",
    correctAndContinue: "Popraw i kontynuuj",
    settingsTitle: "Wpis gracza: myśli, działania i wypowiedzi",
    enabled: "Sprawdzaj cudzysłowy podwójne od razu przy wysyłaniu",
    settingsHint:
      "Przed wysłaniem sprawdzane jest, czy każda wypowiedź jest zamknięta. W trybie ścisłym reszta wiadomości pozostałaby inaczej prywatna.",
  },
  nl: {
    title: "Mogelijk ontbreekt er een aanhalingsteken",
    description:
      "Corrigeer het gemarkeerde gedeelte of ga bewust verder met de ongewijzigde tekst of met je wijzigingen.",
    unclosed: "Een openend dubbel aanhalingsteken is niet gesloten.",
    mismatched: "Binnen een dialoog staat een niet-passend dubbel aanhalingsteken.",
    position: "Regel {line}, kolom {column}",
    moreProblems: "Er zijn nog {count} mogelijke fouten gevonden.",
    preview: "Gemarkeerde foutlocatie",
    balanced: "De dubbele aanhalingstekens zijn nu in balans.",
    editorLabel: "Tekst direct corrigeren",
    cancel: "Annuleren",
    continueAnyway: "Toch doorgaan",
    correctAndContinue: "Corrigeren & doorgaan",
    settingsTitle: "Spelersinvoer: gedachten, handelingen en dialoog",
    enabled: "Dubbele aanhalingstekens direct bij het verzenden controleren",
    settingsHint:
      "Voor het verzenden wordt gecontroleerd of elk citaat gesloten is. In de strikte modus zou de rest van het bericht anders privé blijven.",
  },
};

export function quoteValidationTexts(language: string): QuoteValidationTexts {
  return pick(QUOTE_VALIDATION_STRINGS, language);
}
