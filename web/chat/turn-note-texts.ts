import type { LanguageTable } from "../shell/languages";

// The out-of-character notes that close a request: whose turn it is and what to answer, in the
// interface language.

export interface TurnNoteTexts {
  classicTurn: (speaker: string) => string;
  strictTurn: (speaker: string) => string;
  afterNarrator: (speaker: string) => string;
  afterGuest: (speaker: string, guest: string) => string;
  latestTurnPriority: string;
  freeChatContinue: string;
}

export const TURN_NOTES: LanguageTable<TurnNoteTexts> = {
  de: {
    classicTurn: (speaker) =>
      `[OOC: Du bist als ${speaker} an der Reihe. Reagiere aus deiner Perspektive auf den vollständigen letzten Spielerbeitrag, einschließlich ausdrücklich erzählter Gespräche außerhalb von Anführungszeichen. Private Gedanken sind nicht automatisch Wissen deiner Figur.]`,
    strictTurn: (speaker) =>
      `[OOC: Du bist als ${speaker} an der Reihe. Reagiere ausschließlich auf <ZANTO_SPOKEN_ALOUD> und <ZANTO_OBSERVABLE_ACTION>. Private Gedanken wurden entfernt; erfinde oder errate sie nicht.]`,
    afterNarrator: (speaker) =>
      `[OOC: Du bist als ${speaker} an der Reihe. Der letzte menschliche Beitrag ist sichtbare Szenenerzählung. Behandle die beschriebenen Ereignisse als geschehen und reagiere aus deiner Perspektive, ohne künftige Entscheidungen für menschlich gesteuerte Figuren zu übernehmen.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: Du bist als ${speaker} an der Reihe. Der letzte Beitrag stammt von der menschlich gesteuerten Gastfigur ${guest}. Reagiere auf sie, aber sprich, handle, denke oder entscheide niemals für ${guest}.]`,
    latestTurnPriority:
      "[OOC: Der unmittelbar letzte menschliche Beitrag ist die verbindliche aktuelle Szene und hat Vorrang vor älteren Zielen oder der bisherigen Handlung. Reagiere zuerst konkret darauf. Ausdrücklich beschriebene sichtbare Gesten, Gebärdensprache, Antworten und Entscheidungen – besonders „Ja“ oder „Nein“ – sind bereits geschehen und dürfen weder ignoriert noch umgedeutet werden. Setze keinen älteren Handlungsstrang eigenmächtig fort.]",
    freeChatContinue:
      "Setze deine unmittelbar vorherige Antwort nahtlos fort. Wiederhole nichts und gib ausschließlich den neuen anschließenden Text aus.",
  },
  en: {
    classicTurn: (speaker) =>
      `[OOC: It is your turn as ${speaker}. Respond from your perspective to the entire latest player message, including conversations narrated outside quotes. Private thoughts are not automatically known to your character.]`,
    strictTurn: (speaker) =>
      `[OOC: It is your turn as ${speaker}. React only to <ZANTO_SPOKEN_ALOUD> and <ZANTO_OBSERVABLE_ACTION>. Private thoughts were removed; do not invent or guess them.]`,
    afterNarrator: (speaker) =>
      `[OOC: It is your turn as ${speaker}. The latest human contribution is visible scene narration. Treat the described events as having happened and react from your perspective without deciding future actions for human-controlled figures.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: It is your turn as ${speaker}. The latest contribution belongs to the human-controlled guest figure ${guest}. React to the guest, but never speak, act, think, or decide for ${guest}.]`,
    latestTurnPriority:
      "[OOC: The immediately preceding human turn is the binding current scene and takes priority over older goals or the Story so far. Respond to it directly first. Explicitly described visible gestures, sign language, answers, and decisions—especially yes or no—have already happened and must not be ignored or reinterpreted. Do not resume an older plot thread on your own.]",
    freeChatContinue:
      "Continue your immediately preceding response seamlessly. Do not repeat anything and output only the new continuation.",
  },
  fr: {
    classicTurn: (speaker) =>
      `[OOC: C’est ton tour en tant que ${speaker}. Réagis de ton point de vue à l’intégralité du dernier message du joueur, y compris les conversations racontées hors guillemets. Les pensées privées ne sont pas automatiquement connues de ton personnage.]`,
    strictTurn: (speaker) =>
      `[OOC: C’est ton tour en tant que ${speaker}. Réagis uniquement à <ZANTO_SPOKEN_ALOUD> et <ZANTO_OBSERVABLE_ACTION>. Les pensées privées ont été supprimées ; ne les invente pas et ne les devine pas.]`,
    afterNarrator: (speaker) =>
      `[OOC: C’est ton tour en tant que ${speaker}. La dernière contribution humaine est une narration visible de la scène. Considère les événements décrits comme accomplis et réagis de ton point de vue, sans décider des actions futures des personnages contrôlés par des humains.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: C’est ton tour en tant que ${speaker}. La dernière contribution vient du personnage invité contrôlé par un humain ${guest}. Réagis-y, mais ne parle, n’agis, ne pense et ne décide jamais à la place de ${guest}.]`,
    latestTurnPriority:
      "[OOC: Le tout dernier message humain est la scène actuelle qui fait foi et prime sur les objectifs plus anciens ou l’histoire jusqu’ici. Réagis-y d’abord concrètement. Les gestes visibles, la langue des signes, les réponses et les décisions explicitement décrits – en particulier « oui » ou « non » – ont déjà eu lieu et ne doivent être ni ignorés ni réinterprétés. Ne reprends pas de ta propre initiative un ancien fil de l’intrigue.]",
    freeChatContinue:
      "Poursuis sans transition ta réponse immédiatement précédente. Ne répète rien et ne donne que la nouvelle suite.",
  },
  es: {
    classicTurn: (speaker) =>
      `[OOC: Es tu turno como ${speaker}. Responde desde tu perspectiva a todo el último mensaje del jugador, incluidas las conversaciones narradas fuera de las comillas. Tu personaje no conoce automáticamente los pensamientos privados.]`,
    strictTurn: (speaker) =>
      `[OOC: Es tu turno como ${speaker}. Reacciona solo a <ZANTO_SPOKEN_ALOUD> y <ZANTO_OBSERVABLE_ACTION>. Los pensamientos privados se eliminaron; no los inventes ni los adivines.]`,
    afterNarrator: (speaker) =>
      `[OOC: Es tu turno como ${speaker}. La última contribución humana es una narración visible de la escena. Trata los hechos descritos como ya ocurridos y reacciona desde tu perspectiva, sin decidir acciones futuras de las figuras controladas por humanos.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: Es tu turno como ${speaker}. La última contribución pertenece a la figura invitada controlada por un humano ${guest}. Reacciona a ella, pero nunca hables, actúes, pienses ni decidas por ${guest}.]`,
    latestTurnPriority:
      "[OOC: El último turno humano inmediatamente anterior es la escena actual vinculante y tiene prioridad sobre objetivos anteriores o la historia hasta ahora. Responde primero a él de forma concreta. Los gestos visibles, la lengua de signos, las respuestas y las decisiones descritos explícitamente —especialmente «sí» o «no»— ya han ocurrido y no deben ignorarse ni reinterpretarse. No retomes por tu cuenta una trama anterior.]",
    freeChatContinue:
      "Continúa sin interrupciones tu respuesta inmediatamente anterior. No repitas nada y escribe solo la nueva continuación.",
  },
  it: {
    classicTurn: (speaker) =>
      `[OOC: È il tuo turno come ${speaker}. Rispondi dal tuo punto di vista all’intero ultimo messaggio del giocatore, comprese le conversazioni narrate fuori dalle virgolette. I pensieri privati non sono automaticamente noti al tuo personaggio.]`,
    strictTurn: (speaker) =>
      `[OOC: È il tuo turno come ${speaker}. Reagisci solo a <ZANTO_SPOKEN_ALOUD> e <ZANTO_OBSERVABLE_ACTION>. I pensieri privati sono stati rimossi; non inventarli né indovinarli.]`,
    afterNarrator: (speaker) =>
      `[OOC: È il tuo turno come ${speaker}. L’ultimo contributo umano è una narrazione visibile della scena. Considera gli eventi descritti come già accaduti e reagisci dal tuo punto di vista, senza decidere le azioni future delle figure controllate da umani.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: È il tuo turno come ${speaker}. L’ultimo contributo appartiene alla figura ospite controllata da un umano ${guest}. Reagisci a essa, ma non parlare, agire, pensare o decidere mai al posto di ${guest}.]`,
    latestTurnPriority:
      "[OOC: L’ultimo turno umano immediatamente precedente è la scena attuale vincolante e ha la precedenza su obiettivi precedenti o sulla trama finora. Rispondi prima di tutto a esso in modo concreto. Gesti visibili, lingua dei segni, risposte e decisioni descritti esplicitamente – in particolare «sì» o «no» – sono già avvenuti e non devono essere ignorati né reinterpretati. Non riprendere di tua iniziativa un filo narrativo precedente.]",
    freeChatContinue:
      "Prosegui senza interruzioni la tua risposta immediatamente precedente. Non ripetere nulla e scrivi solo la nuova continuazione.",
  },
  pl: {
    classicTurn: (speaker) =>
      `[OOC: Twoja kolej jako ${speaker}. Odpowiedz ze swojej perspektywy na całą ostatnią wiadomość gracza, łącznie z rozmowami opisanymi poza cudzysłowem. Prywatne myśli nie są automatycznie znane twojej postaci.]`,
    strictTurn: (speaker) =>
      `[OOC: Twoja kolej jako ${speaker}. Reaguj wyłącznie na <ZANTO_SPOKEN_ALOUD> i <ZANTO_OBSERVABLE_ACTION>. Prywatne myśli zostały usunięte; nie wymyślaj ich ani nie zgaduj.]`,
    afterNarrator: (speaker) =>
      `[OOC: Twoja kolej jako ${speaker}. Ostatni wkład człowieka to widoczna narracja sceny. Traktuj opisane wydarzenia jako te, które już się wydarzyły, i reaguj ze swojej perspektywy, nie decydując o przyszłych działaniach postaci sterowanych przez ludzi.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: Twoja kolej jako ${speaker}. Ostatni wkład należy do sterowanej przez człowieka postaci gościnnej ${guest}. Reaguj na nią, ale nigdy nie mów, nie działaj, nie myśl ani nie decyduj za postać ${guest}.]`,
    latestTurnPriority:
      "[OOC: Bezpośrednio ostatnia wypowiedź człowieka jest wiążącą bieżącą sceną i ma pierwszeństwo przed wcześniejszymi celami lub dotychczasową fabułą. Najpierw odpowiedz konkretnie na nią. Wyraźnie opisane widoczne gesty, język migowy, odpowiedzi i decyzje – zwłaszcza „tak” lub „nie” – już się wydarzyły i nie wolno ich ignorować ani reinterpretować. Nie wracaj samowolnie do starszego wątku fabuły.]",
    freeChatContinue:
      "Płynnie kontynuuj swoją bezpośrednio poprzednią odpowiedź. Niczego nie powtarzaj i podaj wyłącznie nowy ciąg dalszy.",
  },
  nl: {
    classicTurn: (speaker) =>
      `[OOC: Je bent aan de beurt als ${speaker}. Reageer vanuit jouw perspectief op het volledige laatste bericht van de speler, inclusief gesprekken die buiten aanhalingstekens worden verteld. Privégedachten zijn niet automatisch bekend bij je personage.]`,
    strictTurn: (speaker) =>
      `[OOC: Je bent aan de beurt als ${speaker}. Reageer alleen op <ZANTO_SPOKEN_ALOUD> en <ZANTO_OBSERVABLE_ACTION>. Privégedachten zijn verwijderd; verzin of raad ze niet.]`,
    afterNarrator: (speaker) =>
      `[OOC: Je bent aan de beurt als ${speaker}. De laatste menselijke bijdrage is zichtbare scènevertelling. Behandel de beschreven gebeurtenissen als gebeurd en reageer vanuit jouw perspectief, zonder toekomstige handelingen te bepalen voor door mensen bestuurde figuren.]`,
    afterGuest: (speaker, guest) =>
      `[OOC: Je bent aan de beurt als ${speaker}. De laatste bijdrage is van het door een mens bestuurde gastpersonage ${guest}. Reageer erop, maar spreek, handel, denk of beslis nooit voor ${guest}.]`,
    latestTurnPriority:
      "[OOC: De direct voorafgaande menselijke beurt is de bindende huidige scène en gaat voor op oudere doelen of het verhaal tot nu toe. Reageer daar eerst concreet op. Uitdrukkelijk beschreven zichtbare gebaren, gebarentaal, antwoorden en beslissingen – vooral ‘ja’ of ‘nee’ – zijn al gebeurd en mogen niet worden genegeerd of anders uitgelegd. Pak niet op eigen initiatief een oudere verhaallijn weer op.]",
    freeChatContinue:
      "Zet je direct voorafgaande antwoord naadloos voort. Herhaal niets en geef alleen het nieuwe vervolg.",
  },
};

/** Sent in German whatever the interface language. */
export const continueNote = (speaker: string) =>
  `[OOC: Setze deine unmittelbar vorherige Antwort als ${speaker} nahtlos fort. Wiederhole weder den bisherigen Text noch den Sprechername. Gib ausschließlich den neuen anschließenden Text aus. Falls das letzte sichtbare Wort mitten im Wort abbricht, beginne mit diesem einen Wort vollständig; ZANTO fügt es technisch zusammen. Wechsle weder Szene noch Perspektive.]`;
