import type { ChatControlLayoutStrings } from "../chat-control-layout-string-keys";

// The chat control layouts' texts in Italian.
export const CHAT_CONTROL_LAYOUT_STRINGS_IT: ChatControlLayoutStrings = {
  settingsTitle: "Layout dei comandi della chat",
  settingsHint:
    "Classico mantiene l’interfaccia consueta. Le tre varianti compatte lasciano più altezza visibile alla chat, soprattutto sui portatili 16:9.",
  classicToolbarHint: "Lo stile della barra strumenti qui sotto vale solo per il layout classico.",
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
};
