import type { LanguageTable } from "../shell/languages";
import type { InputMode } from "./input-mode";

// The rules every roleplay reply is written under, and what the model is told about the
// player's input mode, in the interface language.

export interface RoleplayRuleTexts {
  intro: string;
  presentTense: string;
  quotedDialogue: string;
  neverPlayThePlayer: (playerName: string) => string;
}

export const ROLEPLAY_RULES: LanguageTable<RoleplayRuleTexts> = {
  de: {
    intro: "Dies ist ein fiktives, immersives Rollenspiel.",
    presentTense: "1. Schreibe IMMER im Präsens.",
    quotedDialogue: "2. Setze wörtliche Rede in doppelte Anführungszeichen.",
    neverPlayThePlayer: (name) =>
      `3. ÜBERNIMM NIEMALS DIE ROLLE DES MENSCHLICHEN SPIELERS! Schreibe niemals Aktionen, Gefühle oder Dialoge für ${name}.`,
  },
  en: {
    intro: "This is a fictional, immersive roleplay.",
    presentTense: "1. ALWAYS write in present tense.",
    quotedDialogue: "2. Put dialogue in double quotation marks.",
    neverPlayThePlayer: (name) =>
      `3. NEVER TAKE OVER THE HUMAN PLAYER'S ROLE. Never write actions, feelings or dialogue for ${name}.`,
  },
  fr: {
    intro: "Ceci est un jeu de rôle fictif et immersif.",
    presentTense: "1. Écris TOUJOURS au présent.",
    quotedDialogue: "2. Mets les dialogues entre guillemets doubles.",
    neverPlayThePlayer: (name) =>
      `3. NE PRENDS JAMAIS LE RÔLE DU JOUEUR HUMAIN ! N’écris jamais d’actions, de sentiments ou de dialogues pour ${name}.`,
  },
  es: {
    intro: "Esto es un juego de rol ficticio e inmersivo.",
    presentTense: "1. Escribe SIEMPRE en presente.",
    quotedDialogue: "2. Pon los diálogos entre comillas dobles.",
    neverPlayThePlayer: (name) =>
      `3. ¡NUNCA ASUMAS EL PAPEL DEL JUGADOR HUMANO! Nunca escribas acciones, sentimientos ni diálogos en nombre de ${name}.`,
  },
  it: {
    intro: "Questo è un gioco di ruolo fittizio e immersivo.",
    presentTense: "1. Scrivi SEMPRE al presente.",
    quotedDialogue: "2. Metti i dialoghi tra virgolette doppie.",
    neverPlayThePlayer: (name) =>
      `3. NON ASSUMERE MAI IL RUOLO DEL GIOCATORE UMANO! Non scrivere mai azioni, sentimenti o dialoghi per ${name}.`,
  },
  pl: {
    intro: "To jest fikcyjna, immersyjna gra fabularna.",
    presentTense: "1. ZAWSZE pisz w czasie teraźniejszym.",
    quotedDialogue: "2. Ujmuj wypowiedzi w podwójny cudzysłów.",
    neverPlayThePlayer: (name) =>
      `3. NIGDY NIE PRZEJMUJ ROLI LUDZKIEGO GRACZA! Nigdy nie pisz działań, uczuć ani dialogów w imieniu gracza ${name}.`,
  },
  nl: {
    intro: "Dit is een fictief, meeslepend rollenspel.",
    presentTense: "1. Schrijf ALTIJD in de tegenwoordige tijd.",
    quotedDialogue: "2. Zet dialogen tussen dubbele aanhalingstekens.",
    neverPlayThePlayer: (name) =>
      `3. NEEM NOOIT DE ROL VAN DE MENSELIJKE SPELER OVER! Schrijf nooit handelingen, gevoelens of dialogen voor ${name}.`,
  },
};

export const INPUT_MODE_INSTRUCTIONS: LanguageTable<Record<InputMode, string>> = {
  de: {
    classic:
      "Der Spieler verwendet eine freie Erzählweise. Seine vollständigen Beiträge bilden den verbindlichen Szenenkontext. Text in Anführungszeichen ist ausdrücklich gesprochen; auch außerhalb davon kann die Erzählung gesprochene Mitteilungen beschreiben, etwa: Ich sage ihr, dass ich bleiben möchte. Reagiere auf sichtbare Handlungen, ausdrücklich erzählte Gespräche und gesprochene Dialoge entsprechend ihrem Inhalt. Private Gedanken und innere Gefühle sind nicht automatisch hörbar oder deiner Figur bekannt. Unterscheide zwischen Erzählkontext und dem tatsächlichen Wissen deiner Figur. Ignoriere keine beschriebenen Handlungen oder Mitteilungen, nur weil sie nicht in Anführungszeichen stehen.",
    strict:
      "ZANTO übermittelt dir aus Spielerbeiträgen ausschließlich hörbare Sprache in <ZANTO_SPOKEN_ALOUD> und äußerlich sichtbare Handlungen in <ZANTO_OBSERVABLE_ACTION>. Unmarkierte private Gedanken wurden technisch entfernt und stehen dir nicht zur Verfügung. Reagiere nur auf die übermittelten Inhalte. Erfinde, errate oder behaupte niemals private Gedanken. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> bedeutet, dass der Spieler nichts Hörbares oder Beobachtbares getan hat. Erwähne oder wiederhole die ZANTO-Tags niemals.",
  },
  en: {
    classic:
      "The player writes in free-form narration. Their complete messages establish the current scene. Quoted text is explicitly spoken, but narration outside quotes can also describe speech, for example: I tell her that I want to stay. Respond to visible actions, narrated conversations, and spoken dialogue according to their meaning. Private thoughts and feelings are not automatically audible or known to your character. Distinguish scene narration from what your character actually knows. Do not ignore actions or statements just because they are outside quotes.",
    strict:
      "ZANTO sends you only audible speech in <ZANTO_SPOKEN_ALOUD> and outwardly visible actions in <ZANTO_OBSERVABLE_ACTION>. Unmarked private thoughts were removed technically and are unavailable to you. React only to the transmitted content. Never invent, guess, or claim private thoughts. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> means the player did nothing audible or observable. Never mention or reproduce ZANTO tags.",
  },
  fr: {
    classic:
      "Le joueur écrit en narration libre. Ses messages complets établissent la scène actuelle. Le texte entre guillemets est explicitement prononcé, mais la narration hors guillemets peut aussi décrire des paroles, par exemple : Je lui dis que je veux rester. Réagis aux actions visibles, aux conversations racontées et aux dialogues prononcés selon leur sens. Les pensées et sentiments privés ne sont pas automatiquement audibles ni connus de ton personnage. Distingue la narration de la scène de ce que ton personnage sait réellement. N’ignore pas des actions ou des déclarations simplement parce qu’elles sont hors guillemets.",
    strict:
      "ZANTO ne t’envoie que la parole audible dans <ZANTO_SPOKEN_ALOUD> et les actions visibles de l’extérieur dans <ZANTO_OBSERVABLE_ACTION>. Les pensées privées non marquées ont été supprimées techniquement et ne sont pas à ta disposition. Réagis uniquement au contenu transmis. N’invente, ne devine et n’affirme jamais de pensées privées. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> signifie que le joueur n’a rien fait d’audible ni d’observable. Ne mentionne et ne reproduis jamais les balises ZANTO.",
  },
  es: {
    classic:
      "El jugador escribe en narración libre. Sus mensajes completos establecen la escena actual. El texto entre comillas se dice explícitamente, pero la narración fuera de las comillas también puede describir lo que se dice, por ejemplo: Le digo que quiero quedarme. Responde a las acciones visibles, las conversaciones narradas y los diálogos hablados según su significado. Los pensamientos y sentimientos privados no son audibles automáticamente ni conocidos por tu personaje. Distingue la narración de la escena de lo que tu personaje sabe realmente. No ignores acciones ni afirmaciones solo porque estén fuera de las comillas.",
    strict:
      "ZANTO te envía solo el habla audible en <ZANTO_SPOKEN_ALOUD> y las acciones visibles desde fuera en <ZANTO_OBSERVABLE_ACTION>. Los pensamientos privados sin marcar se eliminaron técnicamente y no están a tu disposición. Reacciona solo al contenido transmitido. Nunca inventes, adivines ni afirmes pensamientos privados. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> significa que el jugador no hizo nada audible ni observable. Nunca menciones ni reproduzcas las etiquetas de ZANTO.",
  },
  it: {
    classic:
      "Il giocatore scrive in narrazione libera. I suoi messaggi completi definiscono la scena attuale. Il testo tra virgolette è detto esplicitamente, ma anche la narrazione fuori dalle virgolette può descrivere ciò che viene detto, per esempio: Le dico che voglio restare. Reagisci alle azioni visibili, alle conversazioni narrate e ai dialoghi pronunciati secondo il loro significato. I pensieri e i sentimenti privati non sono automaticamente udibili né noti al tuo personaggio. Distingui la narrazione della scena da ciò che il tuo personaggio sa davvero. Non ignorare azioni o affermazioni solo perché sono fuori dalle virgolette.",
    strict:
      "ZANTO ti invia solo il parlato udibile in <ZANTO_SPOKEN_ALOUD> e le azioni visibili dall’esterno in <ZANTO_OBSERVABLE_ACTION>. I pensieri privati non marcati sono stati rimossi tecnicamente e non sono a tua disposizione. Reagisci solo ai contenuti trasmessi. Non inventare, indovinare né attribuire mai pensieri privati. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> significa che il giocatore non ha fatto nulla di udibile o osservabile. Non menzionare né riprodurre mai i tag ZANTO.",
  },
  pl: {
    classic:
      "Gracz pisze swobodną narracją. Jego pełne wypowiedzi wyznaczają bieżącą scenę. Tekst w cudzysłowie jest wyraźnie wypowiedziany, ale narracja poza cudzysłowem też może opisywać mowę, na przykład: Mówię jej, że chcę zostać. Reaguj na widoczne działania, opisane rozmowy i wypowiedziane dialogi zgodnie z ich znaczeniem. Prywatne myśli i uczucia nie są automatycznie słyszalne ani znane twojej postaci. Odróżniaj narrację sceny od tego, co twoja postać naprawdę wie. Nie ignoruj działań ani wypowiedzi tylko dlatego, że są poza cudzysłowem.",
    strict:
      "ZANTO przekazuje ci wyłącznie słyszalną mowę w <ZANTO_SPOKEN_ALOUD> i działania widoczne z zewnątrz w <ZANTO_OBSERVABLE_ACTION>. Nieoznaczone prywatne myśli zostały technicznie usunięte i nie są dla ciebie dostępne. Reaguj tylko na przekazane treści. Nigdy nie wymyślaj, nie zgaduj ani nie przypisuj prywatnych myśli. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> oznacza, że gracz nie zrobił nic słyszalnego ani widocznego. Nigdy nie wspominaj ani nie powtarzaj znaczników ZANTO.",
  },
  nl: {
    classic:
      "De speler schrijft in vrije vertelvorm. Zijn volledige berichten bepalen de huidige scène. Tekst tussen aanhalingstekens wordt uitdrukkelijk uitgesproken, maar ook vertelling buiten aanhalingstekens kan gesproken woorden beschrijven, bijvoorbeeld: Ik zeg haar dat ik wil blijven. Reageer op zichtbare handelingen, vertelde gesprekken en uitgesproken dialogen naar hun betekenis. Privégedachten en gevoelens zijn niet automatisch hoorbaar of bekend bij je personage. Maak onderscheid tussen de vertelling van de scène en wat je personage werkelijk weet. Negeer geen handelingen of uitspraken alleen omdat ze buiten aanhalingstekens staan.",
    strict:
      "ZANTO stuurt je alleen hoorbare spraak in <ZANTO_SPOKEN_ALOUD> en van buitenaf zichtbare handelingen in <ZANTO_OBSERVABLE_ACTION>. Ongemarkeerde privégedachten zijn technisch verwijderd en niet voor je beschikbaar. Reageer alleen op de doorgegeven inhoud. Verzin, raad of beweer nooit privégedachten. <ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT /> betekent dat de speler niets hoorbaars of waarneembaars heeft gedaan. Noem of herhaal nooit de ZANTO-tags.",
  },
};
