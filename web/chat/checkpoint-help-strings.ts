import type { Language } from "../shell/languages";

// The help section on response variants, checkpoints and branches: its title, introduction and
// nine steps. A missing language shows English.

export interface CheckpointHelpStrings {
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

export const CHECKPOINT_STRINGS: Readonly<Record<Language, CheckpointHelpStrings>> = {
  de: {
    helpTitle: "Antwortvarianten, Checkpoints und Zweige",
    helpIntro:
      "ZANTO kann alternative KI-Antworten und voneinander unabhängige Fortsetzungen desselben Ausgangsverlaufs dauerhaft speichern.",
    helpSteps: [
      "„Neu erzeugen“ fügt der betreffenden KI-Nachricht eine weitere Antwortvariante hinzu. Die vorherigen Fassungen bleiben über die Pfeile unter der Nachricht erreichbar.",
      "Nur die aktive Variante wird angezeigt, vorgelesen sowie für KI-Kontext, Lore-Erkennung und die bisherige Handlung verwendet. „Weiterschreiben“ ergänzt ausschließlich diese aktive Variante.",
      "Wird eine ältere Variante mit bereits vorhandenen Folgemeldungen gewechselt, gelöscht oder neu erzeugt, öffnet ZANTO automatisch einen eigenen Zweig. Der bisherige Verlauf bleibt unverändert.",
      "Das Verzweigungssymbol unter einer Nachricht erstellt direkt ab genau dieser Stelle einen neuen Zweig. Es erscheint nur eine Namensabfrage; ZANTO legt gleichzeitig einen passenden Checkpoint an.",
      "Ein Checkpoint speichert Nachrichten und Varianten, bisherige Handlung, Szenenbild, aktive Location und chatspezifische Lore-Zustände gemeinsam.",
      "Jeder Zweig besitzt eine eigene Nachrichtenfolge und eigene bisherige Handlung. Passt ein älterer Handlungsstand nicht exakt zum Zweig, wird nur dort ein Neuaufbau verlangt.",
      "Im Menü „Zweige“ lassen sich Checkpoints öffnen oder löschen sowie verwandte Zweige öffnen und löschen. Der Hauptverlauf kann dort nicht gelöscht werden.",
      "Beim Löschen eines Zweigs werden nur dieser Zweig und seine eigenen Checkpoints entfernt. Hauptverlauf, Geschwister- und Unterzweige bleiben erhalten.",
      "Gesamtsicherungen enthalten Varianten, Checkpoints und Zweigbeziehungen. Ältere Chats werden automatisch mit ihrer bisherigen KI-Antwort als erster Variante geladen.",
    ],
  },
  en: {
    helpTitle: "Response variants, checkpoints, and branches",
    helpIntro:
      "ZANTO can permanently store alternative AI replies and independent continuations of the same starting path.",
    helpSteps: [
      "Regenerate adds another variant to the AI message instead of replacing the earlier reply.",
      "Only the active variant is displayed and used for TTS, AI context, lore, and Story so far. Continue extends only that variant.",
      "Changing, deleting, or regenerating an older variant with later messages automatically opens a separate branch.",
      "The branch symbol below a message creates a branch from exactly that point after a single naming prompt and also stores a checkpoint.",
      "A checkpoint stores messages and variants, Story so far, scene image, active location, and chat-specific lore state.",
      "Every branch has its own messages and storyline. Only a mismatching branch is marked for a rebuild.",
      "The Branches menu opens or deletes checkpoints and related branches. The main path cannot be deleted there.",
      "Deleting a branch removes only that branch and its own checkpoints; the main path, sibling branches, and child branches remain.",
      "Full backups include variants, checkpoints, and branch relations. Older chats load their existing AI reply as the first variant.",
    ],
  },
  fr: {
    helpTitle: "Variantes de réponse, points de sauvegarde et branches",
    helpIntro:
      "ZANTO peut conserver durablement d’autres réponses de l’IA et des suites indépendantes d’un même point de départ.",
    helpSteps: [
      "« Régénérer » ajoute une autre variante au message de l’IA au lieu de remplacer la réponse précédente.",
      "Seule la variante active est affichée et utilisée pour la synthèse vocale, le contexte de l’IA, le lore et l’histoire jusqu’ici. « Continuer » ne prolonge que cette variante.",
      "Changer, supprimer ou régénérer une ancienne variante suivie d’autres messages ouvre automatiquement une branche séparée.",
      "Le symbole de branche sous un message crée une branche à partir de ce point précis après une seule demande de nom et enregistre aussi un point de sauvegarde.",
      "Un point de sauvegarde enregistre les messages et les variantes, l’histoire jusqu’ici, l’image de scène, le lieu actif et l’état du lore propre au chat.",
      "Chaque branche a ses propres messages et sa propre histoire. Seule une branche qui ne correspond pas est marquée pour une reconstruction.",
      "Le menu « Branches » ouvre ou supprime les points de sauvegarde et les branches liées. Le chemin principal ne peut pas y être supprimé.",
      "Supprimer une branche ne retire que cette branche et ses propres points de sauvegarde ; le chemin principal, les branches sœurs et les sous-branches restent.",
      "Les sauvegardes complètes contiennent les variantes, les points de sauvegarde et les liens entre branches. Les anciens chats chargent leur réponse existante de l’IA comme première variante.",
    ],
  },
  es: {
    helpTitle: "Variantes de respuesta, puntos de control y ramas",
    helpIntro:
      "ZANTO puede guardar de forma permanente respuestas alternativas de la IA y continuaciones independientes del mismo punto de partida.",
    helpSteps: [
      "«Regenerar» añade otra variante al mensaje de la IA en lugar de sustituir la respuesta anterior.",
      "Solo la variante activa se muestra y se usa para TTS, el contexto de la IA, el lore y la historia hasta ahora. «Continuar» amplía solo esa variante.",
      "Cambiar, eliminar o regenerar una variante antigua que ya tiene mensajes posteriores abre automáticamente una rama propia.",
      "El símbolo de rama bajo un mensaje crea una rama exactamente desde ese punto tras una sola petición de nombre y guarda también un punto de control.",
      "Un punto de control guarda mensajes y variantes, la historia hasta ahora, la imagen de escena, la ubicación activa y el estado del lore propio del chat.",
      "Cada rama tiene sus propios mensajes y su propia historia. Solo una rama que no coincide se marca para reconstruirla.",
      "El menú «Ramas» abre o elimina puntos de control y ramas relacionadas. La ruta principal no se puede eliminar allí.",
      "Eliminar una rama quita solo esa rama y sus propios puntos de control; la ruta principal, las ramas hermanas y las subramas se conservan.",
      "Las copias de seguridad completas incluyen variantes, puntos de control y relaciones entre ramas. Los chats antiguos cargan su respuesta existente de la IA como primera variante.",
    ],
  },
  it: {
    helpTitle: "Varianti di risposta, checkpoint e rami",
    helpIntro:
      "ZANTO può conservare in modo permanente risposte alternative dell’IA e continuazioni indipendenti dello stesso punto di partenza.",
    helpSteps: [
      "«Rigenera» aggiunge un’altra variante al messaggio dell’IA invece di sostituire la risposta precedente.",
      "Solo la variante attiva viene mostrata e usata per il TTS, il contesto dell’IA, il lore e la storia finora. «Continua» estende solo quella variante.",
      "Cambiare, eliminare o rigenerare una variante più vecchia seguita da altri messaggi apre automaticamente un ramo separato.",
      "Il simbolo del ramo sotto un messaggio crea un ramo esattamente da quel punto dopo un’unica richiesta del nome e salva anche un checkpoint.",
      "Un checkpoint salva messaggi e varianti, la storia finora, l’immagine di scena, il luogo attivo e lo stato del lore proprio della chat.",
      "Ogni ramo ha i propri messaggi e la propria storia. Solo un ramo che non corrisponde viene segnato per una ricostruzione.",
      "Il menu «Rami» apre o elimina checkpoint e rami collegati. Il percorso principale non può essere eliminato lì.",
      "Eliminare un ramo rimuove solo quel ramo e i suoi checkpoint; il percorso principale, i rami fratelli e i sottorami restano.",
      "I backup completi includono varianti, checkpoint e relazioni tra rami. Le chat più vecchie caricano la loro risposta esistente dell’IA come prima variante.",
    ],
  },
  pl: {
    helpTitle: "Warianty odpowiedzi, punkty kontrolne i gałęzie",
    helpIntro:
      "ZANTO może trwale zapisywać alternatywne odpowiedzi SI i niezależne kontynuacje tego samego punktu wyjścia.",
    helpSteps: [
      "„Wygeneruj ponownie” dodaje do wiadomości SI kolejny wariant zamiast zastępować wcześniejszą odpowiedź.",
      "Tylko aktywny wariant jest wyświetlany i używany do TTS, kontekstu SI, lore i dotychczasowej fabuły. „Pisz dalej” rozszerza tylko ten wariant.",
      "Zmiana, usunięcie lub ponowne wygenerowanie starszego wariantu, po którym są już kolejne wiadomości, automatycznie otwiera osobną gałąź.",
      "Symbol gałęzi pod wiadomością tworzy gałąź dokładnie od tego miejsca po jednym pytaniu o nazwę i zapisuje też punkt kontrolny.",
      "Punkt kontrolny zapisuje wiadomości i warianty, dotychczasową fabułę, obraz sceny, aktywną lokację i stan lore tego czatu.",
      "Każda gałąź ma własne wiadomości i własną fabułę. Tylko niepasująca gałąź zostaje oznaczona do przebudowy.",
      "Menu „Gałęzie” otwiera lub usuwa punkty kontrolne i powiązane gałęzie. Głównej ścieżki nie można tam usunąć.",
      "Usunięcie gałęzi usuwa tylko tę gałąź i jej własne punkty kontrolne; główna ścieżka, gałęzie siostrzane i podgałęzie pozostają.",
      "Pełne kopie zapasowe zawierają warianty, punkty kontrolne i powiązania gałęzi. Starsze czaty wczytują swoją dotychczasową odpowiedź SI jako pierwszy wariant.",
    ],
  },
  nl: {
    helpTitle: "Antwoordvarianten, checkpoints en takken",
    helpIntro:
      "ZANTO kan alternatieve AI-antwoorden en onafhankelijke vervolgen van hetzelfde beginpunt blijvend bewaren.",
    helpSteps: [
      "„Opnieuw genereren” voegt een extra variant aan het AI-bericht toe in plaats van het eerdere antwoord te vervangen.",
      "Alleen de actieve variant wordt getoond en gebruikt voor TTS, AI-context, lore en het verhaal tot nu toe. „Verder schrijven” vult alleen die variant aan.",
      "Een oudere variant met latere berichten wisselen, verwijderen of opnieuw genereren opent automatisch een aparte tak.",
      "Het taksymbool onder een bericht maakt precies vanaf dat punt een tak na één vraag om een naam en slaat ook een checkpoint op.",
      "Een checkpoint bewaart berichten en varianten, het verhaal tot nu toe, de scèneafbeelding, de actieve locatie en de lore-status van de chat.",
      "Elke tak heeft eigen berichten en een eigen verhaal. Alleen een tak die niet overeenkomt, wordt gemarkeerd voor een herbouw.",
      "Het menu „Takken” opent of verwijdert checkpoints en verwante takken. Het hoofdpad kan daar niet worden verwijderd.",
      "Een tak verwijderen haalt alleen die tak en zijn eigen checkpoints weg; het hoofdpad, zustertakken en subtakken blijven.",
      "Volledige back-ups bevatten varianten, checkpoints en takrelaties. Oudere chats laden hun bestaande AI-antwoord als eerste variant.",
    ],
  },
};
