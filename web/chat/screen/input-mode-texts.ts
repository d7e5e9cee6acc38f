import { pick, type Language } from "../../shell/languages";

// Texts of the player input mode: its first-start choice, the two cards, the composer hint, the
// settings switch for that hint and the help's explanation. A missing language shows German.

export interface InputModeTexts {
  readonly setupTitle: string;
  readonly setupIntro: string;
  readonly classicName: string;
  readonly classicDescription: string;
  readonly classicExample: string;
  readonly classicTradeoff: string;
  readonly strictName: string;
  readonly strictDescription: string;
  readonly strictExample: string;
  readonly strictTradeoff: string;
  readonly appliesToAllChats: string;
  readonly composerClassic: string;
  readonly composerStrict: string;
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly showComposerHint: string;
  readonly showComposerHintDescription: string;
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

const EXAMPLE_DE =
  "*Ich lächle.* „Schön, dich zu sehen.“ Hoffentlich merkt sie meine Nervosität nicht.";
const EXAMPLE_EN = "*I smile.* “Good to see you.” I hope she does not notice my nerves.";
const EXAMPLE_FR =
  "*Je souris.* « Ravi de te voir. » J’espère qu’elle ne remarque pas ma nervosité.";
const EXAMPLE_ES = "*Sonrío.* «Me alegra verte.» Espero que no note mis nervios.";
const EXAMPLE_IT = "*Sorrido.* «Che bello vederti.» Spero che non noti il mio nervosismo.";
const EXAMPLE_PL = "*Uśmiecham się.* „Miło cię widzieć.” Oby nie zauważyła mojej nerwowości.";
const EXAMPLE_NL = "*Ik glimlach.* „Fijn je te zien.” Hopelijk merkt ze mijn zenuwen niet.";

const INPUT_MODE_STRINGS: Readonly<Record<Language, InputModeTexts>> = {
  de: {
    setupTitle: "Wie möchtest du Spielertexte schreiben?",
    setupIntro:
      "Diese wichtige Auswahl ist vor dem ersten Chat erforderlich. Du kannst sie später jederzeit unter Einstellungen ändern.",
    classicName: "Klassisch – freie Erzählweise",
    classicDescription:
      "Der vollständige Spielertext wird unverändert als Szenenkontext übermittelt. Wörtliche Rede kann in Anführungszeichen stehen oder in der Erzählung beschrieben sein; Sternchen sind optional.",
    classicExample: EXAMPLE_DE,
    classicTradeoff:
      "Einfach und frei, aber technisch weniger streng: Das Modell sieht auch erzählte Gedanken und soll sie lediglich nicht als gehört behandeln.",
    strictName: "Strikt – technische Gedankensperre",
    strictDescription:
      "Doppelte Anführungszeichen kennzeichnen Sprache, einzelne Sternchen sichtbare Handlungen. Unmarkierter Text bleibt privat und wird nicht an die Text-KI übertragen.",
    strictExample: EXAMPLE_DE,
    strictTradeoff:
      "Stärkerer Schutz, dafür müssen sichtbare Handlungen konsequent zwischen einzelne Sternchen gesetzt werden.",
    appliesToAllChats: "Die gewählte Methode gilt appweit für bestehende und neue normale Chats.",
    composerClassic: "Klassisch · freie Erzählweise · auch beschriebene Gespräche zählen",
    composerStrict:
      "Strikt · „Sprache“ ist hörbar · *Handlung* ist sichtbar · unmarkierter Text bleibt privat",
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
    setupTitle: "How do you want to write player turns?",
    setupIntro:
      "This important choice is required before the first chat. You can change it later in Settings.",
    classicName: "Classic – free narration",
    classicDescription:
      "The full player message is sent unchanged as scene context. Speech may be quoted or described in the narration; asterisks are optional.",
    classicExample: EXAMPLE_EN,
    classicTradeoff:
      "Simple and flexible, but technically less strict: the model sees narrated thoughts and is instructed not to treat them as heard.",
    strictName: "Strict – technical thought privacy",
    strictDescription:
      "Double quotes mark speech, single asterisks mark visible actions. Unmarked text stays private and is not sent to the Text AI.",
    strictExample: EXAMPLE_EN,
    strictTradeoff:
      "Stronger protection, but visible actions must consistently be placed between single asterisks.",
    appliesToAllChats: "The selected method applies app-wide to existing and new normal chats.",
    composerClassic: "Classic · free narration · described speech counts too",
    composerStrict:
      "Strict · “Speech” is audible · *Action* is visible · unmarked text stays private",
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
    setupTitle: "Comment veux-tu écrire les tours du joueur ?",
    setupIntro:
      "Ce choix important est nécessaire avant le premier chat. Tu pourras le modifier à tout moment dans les paramètres.",
    classicName: "Classique – narration libre",
    classicDescription:
      "Le texte complet du joueur est transmis tel quel comme contexte de scène. Les paroles peuvent être entre guillemets ou décrites dans la narration ; les astérisques sont facultatifs.",
    classicExample: EXAMPLE_FR,
    classicTradeoff:
      "Simple et libre, mais techniquement moins strict : le modèle voit aussi les pensées racontées et doit seulement ne pas les traiter comme entendues.",
    strictName: "Strict – confidentialité technique des pensées",
    strictDescription:
      "Les guillemets doubles marquent la parole, les astérisques simples les actions visibles. Le texte non marqué reste privé et n’est pas transmis à l’IA textuelle.",
    strictExample: EXAMPLE_FR,
    strictTradeoff:
      "Protection plus forte, mais les actions visibles doivent toujours être placées entre astérisques simples.",
    appliesToAllChats:
      "La méthode choisie s’applique à toute l’application, aux chats normaux existants et nouveaux.",
    composerClassic: "Classique · narration libre · les dialogues décrits comptent aussi",
    composerStrict:
      "Strict · « Parole » audible · *Action* visible · le texte non marqué reste privé",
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
    setupTitle: "¿Cómo quieres escribir los turnos del jugador?",
    setupIntro:
      "Esta elección importante es necesaria antes del primer chat. Puedes cambiarla en cualquier momento en Ajustes.",
    classicName: "Clásico – narración libre",
    classicDescription:
      "El texto completo del jugador se envía sin cambios como contexto de la escena. El diálogo puede ir entre comillas o describirse en la narración; los asteriscos son opcionales.",
    classicExample: EXAMPLE_ES,
    classicTradeoff:
      "Sencillo y libre, pero técnicamente menos estricto: el modelo ve también los pensamientos narrados y solo debe no tratarlos como oídos.",
    strictName: "Estricto – privacidad técnica de los pensamientos",
    strictDescription:
      "Las comillas dobles marcan el habla; los asteriscos simples, las acciones visibles. El texto sin marcar queda privado y no se envía a la IA de texto.",
    strictExample: EXAMPLE_ES,
    strictTradeoff:
      "Protección más fuerte, pero las acciones visibles deben ponerse siempre entre asteriscos simples.",
    appliesToAllChats:
      "El método elegido se aplica a toda la aplicación, a los chats normales existentes y nuevos.",
    composerClassic: "Clásico · narración libre · el diálogo descrito también cuenta",
    composerStrict:
      "Estricto · «Habla» se oye · *Acción* se ve · el texto sin marcar queda privado",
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
    setupTitle: "Come vuoi scrivere i turni del giocatore?",
    setupIntro:
      "Questa scelta importante è necessaria prima della prima chat. Puoi cambiarla in qualsiasi momento nelle Impostazioni.",
    classicName: "Classica – narrazione libera",
    classicDescription:
      "L’intero testo del giocatore viene inviato invariato come contesto della scena. Il parlato può stare tra virgolette o essere descritto nella narrazione; gli asterischi sono facoltativi.",
    classicExample: EXAMPLE_IT,
    classicTradeoff:
      "Semplice e libera, ma tecnicamente meno rigorosa: il modello vede anche i pensieri narrati e deve solo non trattarli come uditi.",
    strictName: "Rigorosa – riservatezza tecnica dei pensieri",
    strictDescription:
      "Le virgolette doppie segnano il parlato, gli asterischi singoli le azioni visibili. Il testo non marcato resta privato e non viene inviato all’IA testuale.",
    strictExample: EXAMPLE_IT,
    strictTradeoff:
      "Protezione più forte, ma le azioni visibili vanno sempre messe tra asterischi singoli.",
    appliesToAllChats:
      "Il metodo scelto vale per tutta l’app, per le chat normali esistenti e nuove.",
    composerClassic: "Classica · narrazione libera · conta anche il parlato descritto",
    composerStrict:
      "Rigorosa · «Parlato» udibile · *Azione* visibile · il testo non marcato resta privato",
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
    setupTitle: "Jak chcesz pisać tury gracza?",
    setupIntro:
      "Ten ważny wybór jest wymagany przed pierwszym czatem. Możesz go później zmienić w dowolnej chwili w Ustawieniach.",
    classicName: "Klasyczny – swobodna narracja",
    classicDescription:
      "Cały tekst gracza jest przekazywany bez zmian jako kontekst sceny. Wypowiedzi mogą być w cudzysłowie lub opisane w narracji; gwiazdki są opcjonalne.",
    classicExample: EXAMPLE_PL,
    classicTradeoff:
      "Prosto i swobodnie, ale technicznie mniej ściśle: model widzi też opisane myśli i ma jedynie nie traktować ich jako usłyszanych.",
    strictName: "Ścisły – techniczna ochrona myśli",
    strictDescription:
      "Cudzysłowy podwójne oznaczają mowę, pojedyncze gwiazdki widoczne działania. Nieoznaczony tekst pozostaje prywatny i nie trafia do SI tekstowej.",
    strictExample: EXAMPLE_PL,
    strictTradeoff:
      "Silniejsza ochrona, ale widoczne działania trzeba konsekwentnie umieszczać między pojedynczymi gwiazdkami.",
    appliesToAllChats:
      "Wybrana metoda obowiązuje w całej aplikacji dla istniejących i nowych zwykłych czatów.",
    composerClassic: "Klasyczny · swobodna narracja · opisane rozmowy też się liczą",
    composerStrict:
      "Ścisły · „Mowa” jest słyszalna · *Działanie* jest widoczne · nieoznaczony tekst pozostaje prywatny",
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
    setupTitle: "Hoe wil je spelersbeurten schrijven?",
    setupIntro:
      "Deze belangrijke keuze is nodig vóór de eerste chat. Je kunt haar later altijd wijzigen in Instellingen.",
    classicName: "Klassiek – vrije vertelwijze",
    classicDescription:
      "De volledige spelerstekst wordt ongewijzigd als scènecontext doorgegeven. Spraak mag tussen aanhalingstekens staan of in de vertelling beschreven zijn; sterretjes zijn optioneel.",
    classicExample: EXAMPLE_NL,
    classicTradeoff:
      "Eenvoudig en vrij, maar technisch minder streng: het model ziet ook vertelde gedachten en moet ze alleen niet als gehoord behandelen.",
    strictName: "Strikt – technische gedachtebescherming",
    strictDescription:
      "Dubbele aanhalingstekens markeren spraak, enkele sterretjes zichtbare handelingen. Ongemarkeerde tekst blijft privé en wordt niet naar de tekst-AI gestuurd.",
    strictExample: EXAMPLE_NL,
    strictTradeoff:
      "Sterkere bescherming, maar zichtbare handelingen moeten consequent tussen enkele sterretjes staan.",
    appliesToAllChats:
      "De gekozen methode geldt in de hele app voor bestaande en nieuwe normale chats.",
    composerClassic: "Klassiek · vrije vertelwijze · beschreven gesprekken tellen ook",
    composerStrict:
      "Strikt · „Spraak” is hoorbaar · *Handeling* is zichtbaar · ongemarkeerde tekst blijft privé",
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

export function inputModeTexts(language: string): InputModeTexts {
  return pick(INPUT_MODE_STRINGS, language);
}
