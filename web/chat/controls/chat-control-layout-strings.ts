import type { Language } from "../../shell/languages";
import type { ChatControlLayout } from "./chat-control-layout";
import type { LayoutChoiceTexts } from "./toolbar-layout-strings";

// Texts of the four chat control layouts.

export interface ChatControlLayoutStrings {
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly classicToolbarHint: string;
  readonly aiStatus: string;
  readonly lore: string;
  readonly tools: string;
  readonly layouts: Readonly<Record<ChatControlLayout, LayoutChoiceTexts>>;
}

export const CHAT_CONTROL_LAYOUT_STRINGS: Readonly<Record<Language, ChatControlLayoutStrings>> = {
  de: {
    settingsTitle: "Layout des Chat-Bedienbereichs",
    settingsHint:
      "Klassisch behält die bisherige Oberfläche bei. Die drei kompakten Varianten sparen besonders auf 16:9-Laptops sichtbare Chathöhe.",
    classicToolbarHint:
      "Das Werkzeugleisten-Design unten gilt nur für das klassische Bedienlayout.",
    aiStatus: "KI-Status",
    lore: "Lore",
    tools: "Werkzeuge",
    layouts: {
      classic: {
        name: "Klassisch (Standard)",
        description:
          "Das bestehende ZANTO-Design mit getrennten Zeilen für Lore, Status, Werkzeugleiste und Absender.",
      },
      single: {
        name: "Kompakte Einzelleiste",
        description:
          "Absender, Hauptaktionen und drei Werkzeugmenüs in einer schmalen, dauerhaft sichtbaren Leiste.",
      },
      double: {
        name: "Kompakt zweizeilig",
        description:
          "Status und Hauptaktionen oben; Eingabe und ein gemeinsames Werkzeugmenü darunter.",
      },
      minimal: {
        name: "Minimal mit Werkzeugmenü",
        description:
          "Maximaler Platz für den Chat; nur Status-Chips, Eingabe und Hauptaktionen bleiben sichtbar.",
      },
    },
  },
  en: {
    settingsTitle: "Chat control layout",
    settingsHint:
      "Classic keeps the existing interface. The three compact variants preserve more visible chat height, especially on 16:9 laptops.",
    classicToolbarHint: "The toolbar design below applies only to the Classic control layout.",
    aiStatus: "AI status",
    lore: "Lore",
    tools: "Tools",
    layouts: {
      classic: {
        name: "Classic (default)",
        description:
          "The existing ZANTO design with separate Lore, status, toolbar, and sender rows.",
      },
      single: {
        name: "Compact single bar",
        description: "Sender, primary actions, and three tool menus in one narrow persistent bar.",
      },
      double: {
        name: "Compact two rows",
        description: "Status and primary actions above; input and one shared tool menu below.",
      },
      minimal: {
        name: "Minimal with tool menu",
        description:
          "Maximum chat space; only status chips, input, and primary actions stay visible.",
      },
    },
  },
  fr: {
    settingsTitle: "Disposition des commandes du chat",
    settingsHint:
      "Classique conserve l’interface habituelle. Les trois variantes compactes laissent plus de hauteur visible au chat, surtout sur les portables 16:9.",
    classicToolbarHint:
      "Le style de barre d’outils ci-dessous ne s’applique qu’à la disposition classique.",
    aiStatus: "État de l’IA",
    lore: "Lore",
    tools: "Outils",
    layouts: {
      classic: {
        name: "Classique (par défaut)",
        description:
          "Le design actuel de ZANTO, avec des lignes séparées pour le lore, l’état, la barre d’outils et l’expéditeur.",
      },
      single: {
        name: "Barre unique compacte",
        description:
          "Expéditeur, actions principales et trois menus d’outils dans une barre étroite toujours visible.",
      },
      double: {
        name: "Compacte sur deux lignes",
        description:
          "État et actions principales en haut ; saisie et un menu d’outils commun en dessous.",
      },
      minimal: {
        name: "Minimale avec menu d’outils",
        description:
          "Un maximum de place pour le chat ; seuls les indicateurs d’état, la saisie et les actions principales restent visibles.",
      },
    },
  },
  es: {
    settingsTitle: "Diseño de los controles del chat",
    settingsHint:
      "Clásico mantiene la interfaz de siempre. Las tres variantes compactas dejan más altura visible para el chat, sobre todo en portátiles 16:9.",
    classicToolbarHint:
      "El diseño de la barra de herramientas de abajo solo se aplica a la disposición clásica.",
    aiStatus: "Estado de la IA",
    lore: "Lore",
    tools: "Herramientas",
    layouts: {
      classic: {
        name: "Clásico (predeterminado)",
        description:
          "El diseño actual de ZANTO, con filas separadas para lore, estado, barra de herramientas y remitente.",
      },
      single: {
        name: "Barra única compacta",
        description:
          "Remitente, acciones principales y tres menús de herramientas en una barra estrecha siempre visible.",
      },
      double: {
        name: "Compacto en dos filas",
        description:
          "Estado y acciones principales arriba; entrada y un menú de herramientas común debajo.",
      },
      minimal: {
        name: "Mínimo con menú de herramientas",
        description:
          "Máximo espacio para el chat; solo quedan visibles los indicadores de estado, la entrada y las acciones principales.",
      },
    },
  },
  it: {
    settingsTitle: "Layout dei comandi della chat",
    settingsHint:
      "Classico mantiene l’interfaccia consueta. Le tre varianti compatte lasciano più altezza visibile alla chat, soprattutto sui portatili 16:9.",
    classicToolbarHint:
      "Lo stile della barra strumenti qui sotto vale solo per il layout classico.",
    aiStatus: "Stato dell’IA",
    lore: "Lore",
    tools: "Strumenti",
    layouts: {
      classic: {
        name: "Classico (predefinito)",
        description:
          "Il design attuale di ZANTO, con righe separate per lore, stato, barra strumenti e mittente.",
      },
      single: {
        name: "Barra singola compatta",
        description:
          "Mittente, azioni principali e tre menu strumenti in un’unica barra sottile sempre visibile.",
      },
      double: {
        name: "Compatto su due righe",
        description:
          "Stato e azioni principali in alto; input e un unico menu strumenti condiviso in basso.",
      },
      minimal: {
        name: "Minimale con menu strumenti",
        description:
          "Massimo spazio per la chat; restano visibili solo gli indicatori di stato, l’input e le azioni principali.",
      },
    },
  },
  pl: {
    settingsTitle: "Układ panelu sterowania czatu",
    settingsHint:
      "Klasyczny zachowuje dotychczasowy interfejs. Trzy warianty kompaktowe zostawiają czatowi więcej widocznej wysokości, zwłaszcza na laptopach 16:9.",
    classicToolbarHint: "Poniższy wygląd paska narzędzi dotyczy tylko klasycznego układu.",
    aiStatus: "Stan SI",
    lore: "Lore",
    tools: "Narzędzia",
    layouts: {
      classic: {
        name: "Klasyczny (domyślny)",
        description:
          "Obecny wygląd ZANTO z osobnymi wierszami na lore, stan, pasek narzędzi i nadawcę.",
      },
      single: {
        name: "Kompaktowy pojedynczy pasek",
        description:
          "Nadawca, główne akcje i trzy menu narzędzi na jednym wąskim, stale widocznym pasku.",
      },
      double: {
        name: "Kompaktowy w dwóch wierszach",
        description: "Stan i główne akcje u góry; pole wpisywania i wspólne menu narzędzi poniżej.",
      },
      minimal: {
        name: "Minimalny z menu narzędzi",
        description:
          "Maksimum miejsca na czat; widoczne zostają tylko znaczniki stanu, pole wpisywania i główne akcje.",
      },
    },
  },
  nl: {
    settingsTitle: "Indeling van de chatbediening",
    settingsHint:
      "Klassiek behoudt de vertrouwde interface. De drie compacte varianten laten meer zichtbare chathoogte over, vooral op 16:9-laptops.",
    classicToolbarHint: "Het werkbalkontwerp hieronder geldt alleen voor de klassieke indeling.",
    aiStatus: "AI-status",
    lore: "Lore",
    tools: "Hulpmiddelen",
    layouts: {
      classic: {
        name: "Klassiek (standaard)",
        description:
          "Het bestaande ZANTO-ontwerp met aparte rijen voor lore, status, werkbalk en afzender.",
      },
      single: {
        name: "Compacte enkele balk",
        description:
          "Afzender, hoofdacties en drie hulpmiddelmenu’s in één smalle, altijd zichtbare balk.",
      },
      double: {
        name: "Compact in twee rijen",
        description: "Status en hoofdacties boven; invoer en één gedeeld hulpmiddelmenu eronder.",
      },
      minimal: {
        name: "Minimaal met hulpmiddelmenu",
        description:
          "Maximale chatruimte; alleen statuslabels, invoer en hoofdacties blijven zichtbaar.",
      },
    },
  },
};
