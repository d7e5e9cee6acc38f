import type { ChatControlLayoutStrings } from "../chat-control-layout-string-keys";

// The chat control layouts' texts in French.
export const CHAT_CONTROL_LAYOUT_STRINGS_FR: ChatControlLayoutStrings = {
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
};
