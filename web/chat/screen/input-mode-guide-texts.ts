import { pick, type Language } from "../../shell/languages";

// Texts of the player input mode that the settings and the help show: the settings' section with
// the switch for the composer hint, and the help's explanation. A missing language shows German.

export interface InputModeGuideTexts {
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly showComposerHint: string;
  readonly showComposerHintDescription: string;
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

const INPUT_MODE_GUIDE_STRINGS: Readonly<Record<Language, InputModeGuideTexts>> = {
  de: {
    settingsTitle: "Schreibweise der Spielertexte",
    settingsHint:
      "Ein Wechsel leert die bisherige Handlung aller Chats, damit sie nach der neuen Methode neu aufgebaut wird.",
    showComposerHint: "Hinweis zur Schreibweise über dem Eingabefeld anzeigen",
    showComposerHintDescription:
      "Zeigt in Rollenspiel-Chats kurz an, welche Methode gilt und wie Sprache und Handlung markiert werden.",
    helpTitle: "Eingabemethode: klassisch oder streng",
    helpIntro:
      "Die Eingabemethode legt fest, wie ZANTO deine Nachrichten liest: was eine Figur hört und sieht und was nur deine Gedanken sind.",
    helpSteps: [
      "Die Methode wählst du beim ersten Start; sie gilt für alle Chats und lässt sich in den Einstellungen unter „Eingabe“ ändern.",
      "Klassisch: Alles, was du schreibst, gilt als Handlung oder Rede deiner Spielfigur.",
      "Streng: Nur Text in Anführungszeichen ist gesprochen, Text zwischen Sternchen ist sichtbare Handlung; alles andere sind Gedanken, die keine Figur kennt.",
      "Im strengen Modus prüft ZANTO vor dem Senden, ob die Anführungszeichen paarweise stehen, und bietet eine Korrektur an.",
      "Ein Wechsel der Methode baut die bisherige Handlung jedes Chats aus den unveränderten Nachrichten neu auf.",
      "Der Hinweis über dem Eingabefeld zeigt die aktive Methode und lässt sich in den Einstellungen ausblenden.",
    ],
  },
  en: {
    settingsTitle: "How player turns are written",
    settingsHint:
      "Switching empties the story so far of every chat so that it is rebuilt under the new method.",
    showComposerHint: "Show the writing hint above the input box",
    showComposerHintDescription:
      "Shows in roleplay chats which method applies and how speech and actions are marked.",
    helpTitle: "Input method: classic or strict",
    helpIntro:
      "The input method decides how ZANTO reads your messages: what a character hears and sees, and what are only your thoughts.",
    helpSteps: [
      "You choose the method at the first start; it applies to all chats and can be changed in the settings under “Input”.",
      "Classic: everything you write counts as your character's action or speech.",
      "Strict: only text in quotation marks is spoken and text between asterisks is visible action; everything else is thought that no character knows.",
      "In strict mode ZANTO checks before sending that the quotation marks come in pairs and offers a correction.",
      "Changing the method rebuilds every chat's story so far from the unchanged messages.",
      "The hint above the input shows the active method and can be hidden in the settings.",
    ],
  },
  fr: {
    settingsTitle: "Écriture des tours du joueur",
    settingsHint:
      "Un changement vide l’histoire jusqu’ici de tous les chats afin qu’elle soit reconstruite selon la nouvelle méthode.",
    showComposerHint: "Afficher l’aide d’écriture au-dessus du champ de saisie",
    showComposerHintDescription:
      "Indique dans les chats de jeu de rôle la méthode en vigueur et comment marquer paroles et actions.",
    helpTitle: "Méthode de saisie : classique ou stricte",
    helpIntro:
      "La méthode de saisie détermine comment ZANTO lit tes messages : ce qu’un personnage entend et voit, et ce qui n’est que tes pensées.",
    helpSteps: [
      "Tu choisis la méthode au premier démarrage ; elle s’applique à tous les chats et se modifie dans les paramètres, sous « Saisie ».",
      "Classique : tout ce que tu écris compte comme action ou parole de ton personnage.",
      "Stricte : seul le texte entre guillemets est prononcé et le texte entre astérisques est une action visible ; tout le reste, ce sont des pensées qu’aucun personnage ne connaît.",
      "En mode strict, ZANTO vérifie avant l’envoi que les guillemets vont par paires et propose une correction.",
      "Changer de méthode reconstruit l’histoire jusqu’ici de chaque chat à partir des messages inchangés.",
      "L’indication au-dessus du champ de saisie montre la méthode active et peut être masquée dans les paramètres.",
    ],
  },
  es: {
    settingsTitle: "Escritura de los turnos del jugador",
    settingsHint:
      "Un cambio vacía la historia hasta ahora de todos los chats para reconstruirla con el nuevo método.",
    showComposerHint: "Mostrar la indicación de escritura sobre el campo de texto",
    showComposerHintDescription:
      "Muestra en los chats de rol qué método se aplica y cómo se marcan el habla y las acciones.",
    helpTitle: "Método de entrada: clásico o estricto",
    helpIntro:
      "El método de entrada determina cómo lee ZANTO tus mensajes: qué oye y ve un personaje y qué son solo tus pensamientos.",
    helpSteps: [
      "Eliges el método en el primer inicio; se aplica a todos los chats y puede cambiarse en los ajustes, en «Entrada».",
      "Clásico: todo lo que escribes cuenta como acción o habla de tu personaje.",
      "Estricto: solo el texto entre comillas se dice en voz alta y el texto entre asteriscos es acción visible; todo lo demás son pensamientos que ningún personaje conoce.",
      "En el modo estricto, ZANTO comprueba antes de enviar que las comillas vayan por pares y ofrece una corrección.",
      "Cambiar de método reconstruye la historia hasta ahora de cada chat a partir de los mensajes sin cambios.",
      "La indicación sobre el campo de texto muestra el método activo y puede ocultarse en los ajustes.",
    ],
  },
  it: {
    settingsTitle: "Scrittura dei turni del giocatore",
    settingsHint:
      "Un cambio svuota la trama finora di tutte le chat, che viene ricostruita con il nuovo metodo.",
    showComposerHint: "Mostra il suggerimento di scrittura sopra il campo di testo",
    showComposerHintDescription:
      "Indica nelle chat di gioco di ruolo quale metodo vale e come si segnano parlato e azioni.",
    helpTitle: "Modalità di input: classica o rigorosa",
    helpIntro:
      "La modalità di input stabilisce come ZANTO legge i tuoi messaggi: che cosa un personaggio sente e vede e che cosa sono solo i tuoi pensieri.",
    helpSteps: [
      "Scegli la modalità al primo avvio; vale per tutte le chat e si può cambiare nelle impostazioni, alla voce «Input».",
      "Classica: tutto ciò che scrivi conta come azione o parlato del tuo personaggio.",
      "Rigorosa: solo il testo tra virgolette è parlato e il testo tra asterischi è azione visibile; tutto il resto sono pensieri che nessun personaggio conosce.",
      "In modalità rigorosa ZANTO controlla prima dell’invio che le virgolette siano a coppie e propone una correzione.",
      "Cambiare modalità ricostruisce la trama finora di ogni chat a partire dai messaggi invariati.",
      "Il suggerimento sopra il campo di testo mostra la modalità attiva e si può nascondere nelle impostazioni.",
    ],
  },
  pl: {
    settingsTitle: "Sposób pisania tur gracza",
    settingsHint:
      "Zmiana opróżnia dotychczasową fabułę wszystkich czatów, aby została odbudowana według nowej metody.",
    showComposerHint: "Pokazuj wskazówkę pisania nad polem wpisywania",
    showComposerHintDescription:
      "Pokazuje w czatach fabularnych, która metoda obowiązuje i jak oznaczać mowę oraz działania.",
    helpTitle: "Tryb wpisywania: klasyczny lub ścisły",
    helpIntro:
      "Tryb wpisywania określa, jak ZANTO odczytuje twoje wiadomości: co postać słyszy i widzi, a co jest tylko twoimi myślami.",
    helpSteps: [
      "Tryb wybierasz przy pierwszym uruchomieniu; obowiązuje we wszystkich czatach i można go zmienić w ustawieniach, w sekcji „Wpisywanie”.",
      "Klasyczny: wszystko, co piszesz, liczy się jako działanie lub wypowiedź twojej postaci.",
      "Ścisły: tylko tekst w cudzysłowie jest wypowiadany, a tekst między gwiazdkami to widoczne działanie; cała reszta to myśli, których nie zna żadna postać.",
      "W trybie ścisłym ZANTO przed wysłaniem sprawdza, czy cudzysłowy występują w parach, i proponuje poprawkę.",
      "Zmiana trybu odbudowuje dotychczasową fabułę każdego czatu z niezmienionych wiadomości.",
      "Wskazówka nad polem wpisywania pokazuje aktywny tryb i można ją ukryć w ustawieniach.",
    ],
  },
  nl: {
    settingsTitle: "Schrijfwijze van spelersbeurten",
    settingsHint:
      "Een wijziging maakt het verhaal tot nu toe van alle chats leeg, zodat het volgens de nieuwe methode opnieuw wordt opgebouwd.",
    showComposerHint: "Schrijfhint boven het invoerveld tonen",
    showComposerHintDescription:
      "Toont in rollenspelchats welke methode geldt en hoe spraak en handelingen worden gemarkeerd.",
    helpTitle: "Invoermethode: klassiek of strikt",
    helpIntro:
      "De invoermethode bepaalt hoe ZANTO je berichten leest: wat een personage hoort en ziet, en wat alleen je gedachten zijn.",
    helpSteps: [
      "Je kiest de methode bij de eerste start; ze geldt voor alle chats en is te wijzigen in de instellingen onder „Invoer”.",
      "Klassiek: alles wat je schrijft, telt als handeling of spraak van je personage.",
      "Strikt: alleen tekst tussen aanhalingstekens wordt uitgesproken en tekst tussen sterretjes is zichtbare handeling; al het andere zijn gedachten die geen personage kent.",
      "In de strikte modus controleert ZANTO vóór het verzenden of de aanhalingstekens in paren staan, en biedt een correctie aan.",
      "Een wisseling van methode bouwt het verhaal tot nu toe van elke chat opnieuw op uit de ongewijzigde berichten.",
      "De hint boven het invoerveld toont de actieve methode en kan in de instellingen worden verborgen.",
    ],
  },
};

export function inputModeGuideTexts(language: string): InputModeGuideTexts {
  return pick(INPUT_MODE_GUIDE_STRINGS, language);
}
