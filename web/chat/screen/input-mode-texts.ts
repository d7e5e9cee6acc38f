import { pick, type Language } from "../../shell/languages";

// Texts of the player input mode that the first screen shows: its first-start choice, the two
// cards and the composer hint. The settings' and the help's texts are its guide
// (input-mode-guide-texts.ts). A missing language shows German.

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
  },
};

export function inputModeTexts(language: string): InputModeTexts {
  return pick(INPUT_MODE_STRINGS, language);
}
