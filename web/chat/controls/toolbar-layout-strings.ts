import type { Language } from "../../shell/languages";
import type { ToolbarLayout } from "./chat-control-layout";

// Texts of the tool bar and its six designs.

export interface LayoutChoiceTexts {
  readonly name: string;
  readonly description: string;
}

export interface ToolbarLayoutStrings {
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly toolbarLabel: string;
  /** Names the primary actions, which live in the message-from bar and never in the tool bar. */
  readonly groupActions: string;
  readonly groupStory: string;
  readonly groupOutput: string;
  readonly groupApp: string;
  readonly more: string;
  readonly less: string;
  readonly shortForce: string;
  readonly shortInsert: string;
  readonly shortScene: string;
  readonly shortImage: string;
  readonly shortStoryline: string;
  readonly shortBook: string;
  readonly shortTheater: string;
  readonly shortGames: string;
  readonly shortHelp: string;
  readonly shortStop: string;
  readonly shortStart: string;
  readonly shortParameters: string;
  readonly shortSettings: string;
  readonly layouts: Readonly<Record<ToolbarLayout, LayoutChoiceTexts>>;
}

export const TOOLBAR_LAYOUT_STRINGS: Readonly<Record<Language, ToolbarLayoutStrings>> = {
  de: {
    settingsTitle: "Design der Werkzeugleiste",
    settingsHint:
      "Die Auswahl ordnet nur die zusätzlichen Werkzeuge. Antwort, Einfügen und KI Starten/Stoppen bleiben fest in der Nachricht-von-Leiste. „Klassisch“ ist die Standardeinstellung.",
    toolbarLabel: "Werkzeugleiste",
    groupActions: "Hauptaktionen",
    groupStory: "Szene & Handlung",
    groupOutput: "Ausgabe",
    groupApp: "App & System",
    more: "☰ Mehr",
    less: "✕ Weniger",
    shortForce: "Antworten",
    shortInsert: "Einfügen",
    shortScene: "Szenerie",
    shortImage: "Bild",
    shortStoryline: "Handlung",
    shortBook: "Buch",
    shortTheater: "Theater",
    shortGames: "Spiele",
    shortHelp: "Hilfe",
    shortStop: "Stopp",
    shortStart: "Start",
    shortParameters: "Parameter",
    shortSettings: "Einstellungen",
    layouts: {
      classic: {
        name: "Klassisch",
        description:
          "Die bisherige ZANTO-Werkzeugleiste; alle Werkzeuge folgen nacheinander und brechen um.",
      },
      grouped: {
        name: "Gruppiert",
        description:
          "Alle Werkzeuge sichtbar, geordnet nach Hauptaktionen, Handlung, Ausgabe und App.",
      },
      categories: {
        name: "Kategorien",
        description:
          "Hauptaktionen bleiben sichtbar; weitere Werkzeuge erscheinen in der gewählten Kategorie.",
      },
      focus: {
        name: "Fokus",
        description:
          "Häufige Aktionen liegen direkt bereit; seltener genutzte Werkzeuge hinter „Mehr“.",
      },
      icons: {
        name: "Symbolraster",
        description: "Ein kompaktes, gleichmäßiges Raster mit Symbolen und kurzen Beschriftungen.",
      },
      composer: {
        name: "Eingabefokus",
        description: "Das Schreiben steht vorn; zusätzliche Werkzeuge öffnen sich nur bei Bedarf.",
      },
    },
  },
  en: {
    settingsTitle: "Toolbar design",
    settingsHint:
      "This arranges only the additional tools. Reply, Insert, and Start/Stop AI remain fixed in the message-from bar. Classic is the default.",
    toolbarLabel: "Toolbar",
    groupActions: "Main actions",
    groupStory: "Scene & story",
    groupOutput: "Output",
    groupApp: "App & system",
    more: "☰ More",
    less: "✕ Less",
    shortForce: "Reply",
    shortInsert: "Insert",
    shortScene: "Scene",
    shortImage: "Image",
    shortStoryline: "Story",
    shortBook: "Book",
    shortTheater: "Theater",
    shortGames: "Games",
    shortHelp: "Help",
    shortStop: "Stop",
    shortStart: "Start",
    shortParameters: "Parameters",
    shortSettings: "Settings",
    layouts: {
      classic: {
        name: "Classic",
        description: "The previous ZANTO toolbar; all tools wrap in sequence.",
      },
      grouped: {
        name: "Grouped",
        description: "All tools visible and ordered by main actions, story, output, and app.",
      },
      categories: {
        name: "Categories",
        description: "Main actions stay visible; other tools appear in the selected category.",
      },
      focus: {
        name: "Focus",
        description: "Frequent actions are direct; less-used tools are behind More.",
      },
      icons: {
        name: "Icon grid",
        description: "A compact uniform grid with icons and short labels.",
      },
      composer: {
        name: "Input focus",
        description: "Writing actions lead; additional tools open only when needed.",
      },
    },
  },
  fr: {
    settingsTitle: "Style de la barre d’outils",
    settingsHint:
      "Ce choix organise uniquement les outils supplémentaires. Répondre, Insérer et Démarrer/Arrêter l’IA restent fixes dans la barre « Message de ». « Classique » est le réglage par défaut.",
    toolbarLabel: "Barre d’outils",
    groupActions: "Actions principales",
    groupStory: "Scène et histoire",
    groupOutput: "Sortie",
    groupApp: "Application et système",
    more: "☰ Plus",
    less: "✕ Moins",
    shortForce: "Répondre",
    shortInsert: "Insérer",
    shortScene: "Décor",
    shortImage: "Image",
    shortStoryline: "Histoire",
    shortBook: "Livre",
    shortTheater: "Théâtre",
    shortGames: "Jeux",
    shortHelp: "Aide",
    shortStop: "Arrêter",
    shortStart: "Démarrer",
    shortParameters: "Paramètres",
    shortSettings: "Réglages",
    layouts: {
      classic: {
        name: "Classique",
        description:
          "La barre d’outils habituelle de ZANTO ; tous les outils se suivent et passent à la ligne.",
      },
      grouped: {
        name: "Groupée",
        description:
          "Tous les outils visibles, classés en actions principales, histoire, sortie et application.",
      },
      categories: {
        name: "Catégories",
        description:
          "Les actions principales restent visibles ; les autres outils apparaissent dans la catégorie choisie.",
      },
      focus: {
        name: "Focus",
        description:
          "Les actions fréquentes sont directes ; les outils moins utilisés se trouvent sous « Plus ».",
      },
      icons: {
        name: "Grille d’icônes",
        description: "Une grille compacte et régulière avec des icônes et des libellés courts.",
      },
      composer: {
        name: "Priorité à la saisie",
        description:
          "L’écriture passe d’abord ; les outils supplémentaires ne s’ouvrent qu’en cas de besoin.",
      },
    },
  },
  es: {
    settingsTitle: "Diseño de la barra de herramientas",
    settingsHint:
      "Esta opción solo ordena las herramientas adicionales. Responder, Insertar e Iniciar/Detener IA permanecen fijos en la barra «Mensaje de». «Clásico» es el ajuste predeterminado.",
    toolbarLabel: "Barra de herramientas",
    groupActions: "Acciones principales",
    groupStory: "Escena e historia",
    groupOutput: "Salida",
    groupApp: "App y sistema",
    more: "☰ Más",
    less: "✕ Menos",
    shortForce: "Responder",
    shortInsert: "Insertar",
    shortScene: "Escenario",
    shortImage: "Imagen",
    shortStoryline: "Historia",
    shortBook: "Libro",
    shortTheater: "Teatro",
    shortGames: "Juegos",
    shortHelp: "Ayuda",
    shortStop: "Detener",
    shortStart: "Iniciar",
    shortParameters: "Parámetros",
    shortSettings: "Ajustes",
    layouts: {
      classic: {
        name: "Clásico",
        description:
          "La barra de herramientas de siempre de ZANTO; todas las herramientas se suceden en varias líneas.",
      },
      grouped: {
        name: "Agrupado",
        description:
          "Todas las herramientas visibles, ordenadas en acciones principales, historia, salida y app.",
      },
      categories: {
        name: "Categorías",
        description:
          "Las acciones principales siguen visibles; las demás herramientas aparecen en la categoría elegida.",
      },
      focus: {
        name: "Enfoque",
        description:
          "Las acciones frecuentes están a mano; las herramientas menos usadas, tras «Más».",
      },
      icons: {
        name: "Cuadrícula de iconos",
        description: "Una cuadrícula compacta y uniforme con iconos y etiquetas cortas.",
      },
      composer: {
        name: "Enfoque en la escritura",
        description:
          "La escritura va primero; las herramientas adicionales solo se abren cuando hacen falta.",
      },
    },
  },
  it: {
    settingsTitle: "Stile della barra strumenti",
    settingsHint:
      "La scelta dispone solo gli strumenti aggiuntivi. Rispondi, Inserisci e Avvia/Ferma IA restano fissi nella barra «Messaggio da». «Classico» è l’impostazione predefinita.",
    toolbarLabel: "Barra strumenti",
    groupActions: "Azioni principali",
    groupStory: "Scena e storia",
    groupOutput: "Output",
    groupApp: "App e sistema",
    more: "☰ Altro",
    less: "✕ Meno",
    shortForce: "Rispondi",
    shortInsert: "Inserisci",
    shortScene: "Scenario",
    shortImage: "Immagine",
    shortStoryline: "Storia",
    shortBook: "Libro",
    shortTheater: "Teatro",
    shortGames: "Giochi",
    shortHelp: "Aiuto",
    shortStop: "Ferma",
    shortStart: "Avvia",
    shortParameters: "Parametri",
    shortSettings: "Impostazioni",
    layouts: {
      classic: {
        name: "Classico",
        description:
          "La consueta barra strumenti di ZANTO; tutti gli strumenti si susseguono andando a capo.",
      },
      grouped: {
        name: "Raggruppato",
        description:
          "Tutti gli strumenti visibili, ordinati per azioni principali, storia, output e app.",
      },
      categories: {
        name: "Categorie",
        description:
          "Le azioni principali restano visibili; gli altri strumenti compaiono nella categoria scelta.",
      },
      focus: {
        name: "Focus",
        description:
          "Le azioni frequenti sono dirette; gli strumenti meno usati stanno dietro «Altro».",
      },
      icons: {
        name: "Griglia di icone",
        description: "Una griglia compatta e uniforme con icone ed etichette brevi.",
      },
      composer: {
        name: "Focus sulla scrittura",
        description:
          "La scrittura viene prima; gli strumenti aggiuntivi si aprono solo quando servono.",
      },
    },
  },
  pl: {
    settingsTitle: "Wygląd paska narzędzi",
    settingsHint:
      "Wybór porządkuje tylko dodatkowe narzędzia. Odpowiedz, Wstaw oraz Start/Stop SI pozostają na stałe na pasku „Wiadomość od”. „Klasyczny” to ustawienie domyślne.",
    toolbarLabel: "Pasek narzędzi",
    groupActions: "Główne akcje",
    groupStory: "Scena i fabuła",
    groupOutput: "Wyjście",
    groupApp: "Aplikacja i system",
    more: "☰ Więcej",
    less: "✕ Mniej",
    shortForce: "Odpowiedz",
    shortInsert: "Wstaw",
    shortScene: "Sceneria",
    shortImage: "Obraz",
    shortStoryline: "Fabuła",
    shortBook: "Księga",
    shortTheater: "Teatr",
    shortGames: "Gry",
    shortHelp: "Pomoc",
    shortStop: "Zatrzymaj",
    shortStart: "Uruchom",
    shortParameters: "Parametry",
    shortSettings: "Ustawienia",
    layouts: {
      classic: {
        name: "Klasyczny",
        description:
          "Dotychczasowy pasek narzędzi ZANTO; wszystkie narzędzia po kolei, z zawijaniem wierszy.",
      },
      grouped: {
        name: "Pogrupowany",
        description:
          "Wszystkie narzędzia widoczne, uporządkowane według głównych akcji, fabuły, wyjścia i aplikacji.",
      },
      categories: {
        name: "Kategorie",
        description:
          "Główne akcje pozostają widoczne; pozostałe narzędzia pojawiają się w wybranej kategorii.",
      },
      focus: {
        name: "Skupienie",
        description: "Częste akcje są pod ręką; rzadziej używane narzędzia kryją się pod „Więcej”.",
      },
      icons: {
        name: "Siatka ikon",
        description: "Zwarta, równa siatka z ikonami i krótkimi etykietami.",
      },
      composer: {
        name: "Nacisk na pisanie",
        description:
          "Pisanie na pierwszym planie; dodatkowe narzędzia otwierają się tylko w razie potrzeby.",
      },
    },
  },
  nl: {
    settingsTitle: "Ontwerp van de werkbalk",
    settingsHint:
      "Deze keuze ordent alleen de extra hulpmiddelen. Antwoorden, Invoegen en AI starten/stoppen blijven vast in de balk ‘Bericht van’. ‘Klassiek’ is de standaardinstelling.",
    toolbarLabel: "Werkbalk",
    groupActions: "Hoofdacties",
    groupStory: "Scène en verhaal",
    groupOutput: "Uitvoer",
    groupApp: "App en systeem",
    more: "☰ Meer",
    less: "✕ Minder",
    shortForce: "Antwoorden",
    shortInsert: "Invoegen",
    shortScene: "Decor",
    shortImage: "Afbeelding",
    shortStoryline: "Verhaal",
    shortBook: "Boek",
    shortTheater: "Theater",
    shortGames: "Spellen",
    shortHelp: "Hulp",
    shortStop: "Stoppen",
    shortStart: "Starten",
    shortParameters: "Parameters",
    shortSettings: "Instellingen",
    layouts: {
      classic: {
        name: "Klassiek",
        description:
          "De vertrouwde werkbalk van ZANTO; alle hulpmiddelen lopen achter elkaar door.",
      },
      grouped: {
        name: "Gegroepeerd",
        description:
          "Alle hulpmiddelen zichtbaar, geordend naar hoofdacties, verhaal, uitvoer en app.",
      },
      categories: {
        name: "Categorieën",
        description:
          "Hoofdacties blijven zichtbaar; andere hulpmiddelen verschijnen in de gekozen categorie.",
      },
      focus: {
        name: "Focus",
        description:
          "Veelgebruikte acties direct; minder gebruikte hulpmiddelen zitten achter ‘Meer’.",
      },
      icons: {
        name: "Pictogrammenraster",
        description: "Een compact, gelijkmatig raster met pictogrammen en korte labels.",
      },
      composer: {
        name: "Invoerfocus",
        description: "Schrijven staat voorop; extra hulpmiddelen openen alleen wanneer nodig.",
      },
    },
  },
};
