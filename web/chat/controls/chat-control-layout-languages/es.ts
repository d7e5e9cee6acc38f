import type { ChatControlLayoutStrings } from "../chat-control-layout-string-keys";

// The chat control layouts' texts in Spanish.
export const CHAT_CONTROL_LAYOUT_STRINGS_ES: ChatControlLayoutStrings = {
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
};
