import type { ToolbarLayoutStrings } from "../toolbar-layout-string-keys";

// The tool bar's texts in French.
export const TOOLBAR_LAYOUT_STRINGS_FR: ToolbarLayoutStrings = {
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
};
