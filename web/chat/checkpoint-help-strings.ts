import type { Language } from "../shell/languages";

// The response variants', checkpoints' and branches' texts as the help explains them. A missing
// language shows English.

export interface CheckpointHelpStrings {
  readonly helpTitle: string;
  readonly helpIntro: string;
  readonly helpSteps: readonly string[];
}

export const CHECKPOINT_STRINGS: Readonly<Record<Language, CheckpointHelpStrings>> = {
  de: {
    helpTitle: "Antwortvarianten, Checkpoints und Abzweigungen",
    helpIntro:
      "Varianten, Checkpoints und Abzweigungen lassen dich andere Wege einer Geschichte ausprobieren, ohne den bisherigen zu verlieren.",
    helpSteps: [
      "Eine neu erzeugte Antwort wird als weitere Variante derselben Stelle gespeichert.",
      "Die Pfeile an einer Antwort wechseln zwischen ihren Varianten; die gezeigte Variante zählt für den weiteren Verlauf.",
      "Eine einzelne Variante lässt sich löschen, solange eine andere bleibt.",
      "Ein Checkpoint merkt sich den Chat an einer Stelle unter einem eigenen Namen.",
      "Eine Abzweigung erzeugt aus einer Nachricht einen neuen Chat, der bis dorthin dem Original gleicht.",
      "Das Original bleibt unverändert; beide Chats gehen danach getrennte Wege.",
      "Die Verwaltung der Abzweigungen zeigt alle Checkpoints und Abzweigungen eines Chats und öffnet sie.",
      "Abzweigungen behalten Profile, Parameter und die bisherige Handlung bis zu ihrem Startpunkt.",
      "Gelöschte Abzweigungen lassen das Original und die anderen Abzweigungen unberührt.",
    ],
  },
  en: {
    helpTitle: "Response variants, checkpoints, and branches",
    helpIntro:
      "Variants, checkpoints and branches let you try other paths of a story without losing the one you have.",
    helpSteps: [
      "A newly generated reply is kept as another variant of the same place.",
      "The arrows on a reply switch between its variants; the variant shown is the one the story continues from.",
      "A single variant can be deleted as long as another one remains.",
      "A checkpoint remembers the chat at one place under a name of its own.",
      "A branch turns a message into a new chat that matches the original up to that point.",
      "The original stays unchanged; both chats then go their own ways.",
      "The branch manager lists every checkpoint and branch of a chat and opens them.",
      "Branches keep the profiles, the parameters and the story so far up to their starting point.",
      "Deleting a branch leaves the original and the other branches untouched.",
    ],
  },
  fr: {
    helpTitle: "Variantes de réponse, points de sauvegarde et branches",
    helpIntro:
      "Les variantes, les points de sauvegarde et les branches te permettent d’essayer d’autres chemins d’une histoire sans perdre celui que tu as déjà.",
    helpSteps: [
      "Une réponse nouvellement générée est conservée comme variante supplémentaire au même endroit.",
      "Les flèches d’une réponse passent d’une variante à l’autre ; la variante affichée est celle à partir de laquelle l’histoire continue.",
      "Une variante peut être supprimée tant qu’il en reste une autre.",
      "Un point de sauvegarde mémorise le chat à un endroit donné sous un nom qui lui est propre.",
      "Une branche transforme un message en un nouveau chat identique à l’original jusqu’à ce point.",
      "L’original reste inchangé ; les deux chats suivent ensuite chacun leur propre chemin.",
      "Le gestionnaire de branches affiche tous les points de sauvegarde et toutes les branches d’un chat et les ouvre.",
      "Les branches conservent les profils, les paramètres et l’histoire jusqu’ici telle qu’elle était à leur point de départ.",
      "Supprimer une branche ne touche ni à l’original ni aux autres branches.",
    ],
  },
  es: {
    helpTitle: "Variantes de respuesta, puntos de control y ramas",
    helpIntro:
      "Las variantes, los puntos de control y las ramas te permiten probar otros caminos de una historia sin perder el que ya tienes.",
    helpSteps: [
      "Una respuesta recién generada se guarda como otra variante del mismo lugar.",
      "Las flechas de una respuesta cambian entre sus variantes; la variante mostrada es aquella desde la que continúa la historia.",
      "Una variante puede eliminarse mientras quede otra.",
      "Un punto de control guarda el chat en un lugar concreto con un nombre propio.",
      "Una rama convierte un mensaje en un chat nuevo que coincide con el original hasta ese punto.",
      "El original no cambia; después, cada chat sigue su propio camino.",
      "El gestor de ramas muestra todos los puntos de control y las ramas de un chat y los abre.",
      "Las ramas conservan los perfiles, los parámetros y la historia hasta ahora tal como estaban en su punto de partida.",
      "Eliminar una rama no afecta al original ni a las demás ramas.",
    ],
  },
  it: {
    helpTitle: "Varianti di risposta, checkpoint e rami",
    helpIntro:
      "Varianti, checkpoint e rami ti permettono di provare altre strade di una storia senza perdere quella che hai.",
    helpSteps: [
      "Una risposta appena generata viene conservata come ulteriore variante nello stesso punto.",
      "Le frecce su una risposta passano da una variante all’altra; la variante mostrata è quella da cui prosegue la storia.",
      "Una singola variante si può eliminare finché ne resta un’altra.",
      "Un checkpoint memorizza la chat in un punto con un nome proprio.",
      "Un ramo trasforma un messaggio in una nuova chat identica all’originale fino a quel punto.",
      "L’originale resta invariato; poi le due chat proseguono ciascuna per la propria strada.",
      "La gestione dei rami elenca tutti i checkpoint e i rami di una chat e li apre.",
      "I rami conservano i profili, i parametri e la trama finora così com’erano al loro punto di partenza.",
      "Eliminare un ramo lascia intatti l’originale e gli altri rami.",
    ],
  },
  pl: {
    helpTitle: "Warianty odpowiedzi, punkty kontrolne i gałęzie",
    helpIntro:
      "Warianty, punkty kontrolne i gałęzie pozwalają ci wypróbować inne ścieżki historii, nie tracąc tej, którą już masz.",
    helpSteps: [
      "Nowo wygenerowana odpowiedź zostaje zachowana jako kolejny wariant w tym samym miejscu.",
      "Strzałki przy odpowiedzi przełączają między jej wariantami; wyświetlany wariant to ten, od którego historia toczy się dalej.",
      "Pojedynczy wariant można usunąć, dopóki zostaje inny.",
      "Punkt kontrolny zapamiętuje czat w danym miejscu pod własną nazwą.",
      "Gałąź tworzy z wiadomości nowy czat, który do tego miejsca jest taki sam jak oryginał.",
      "Oryginał pozostaje bez zmian; potem oba czaty idą własnymi drogami.",
      "Menedżer gałęzi pokazuje wszystkie punkty kontrolne i gałęzie czatu i je otwiera.",
      "Gałęzie zachowują profile, parametry i dotychczasową fabułę aż do swojego punktu początkowego.",
      "Usunięcie gałęzi nie narusza oryginału ani pozostałych gałęzi.",
    ],
  },
  nl: {
    helpTitle: "Antwoordvarianten, checkpoints en takken",
    helpIntro:
      "Met varianten, checkpoints en takken probeer je andere wegen van een verhaal uit zonder de huidige kwijt te raken.",
    helpSteps: [
      "Een nieuw gegenereerd antwoord wordt bewaard als extra variant op dezelfde plek.",
      "De pijlen bij een antwoord wisselen tussen de varianten; de getoonde variant is die waarop het verhaal verdergaat.",
      "Eén variant kan worden verwijderd zolang er nog een andere overblijft.",
      "Een checkpoint onthoudt de chat op één plek onder een eigen naam.",
      "Een tak maakt van een bericht een nieuwe chat die tot dat punt gelijk is aan het origineel.",
      "Het origineel blijft ongewijzigd; daarna gaan beide chats hun eigen weg.",
      "Het takkenbeheer toont alle checkpoints en takken van een chat en opent ze.",
      "Takken behouden de profielen, de parameters en het verhaal tot nu toe tot aan hun startpunt.",
      "Het verwijderen van een tak laat het origineel en de andere takken ongemoeid.",
    ],
  },
};
