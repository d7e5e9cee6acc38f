import type { InputModeTexts } from "../input-mode-text-keys";

// The player input mode's first-screen texts in French.

const EXAMPLE_FR =
  "*Je souris.* « Ravi de te voir. » J’espère qu’elle ne remarque pas ma nervosité.";

export const INPUT_MODE_TEXTS_FR: InputModeTexts = {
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
};
