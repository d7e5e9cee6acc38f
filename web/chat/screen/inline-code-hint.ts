import type { Language } from "../../shell/languages";

/**
 * Shown at the end of the help's section on input methods, with an example message in each
 * language. A missing language shows German.
 */
export const INLINE_CODE_HINT: Readonly<Record<Language, string>> = {
  de: "Text zwischen passenden Backticks, z. B. `Bin gleich da`, erscheint im Chat in Monospace. Das ändert nur die Darstellung. Damit eine Figur im strengen Modus eine Handynachricht lesen kann, beschreibe weiterhin eine sichtbare Handlung, z. B. *Ich zeige ihr das Display: `Bin gleich da`*.",
  en: "Text between matching backticks, such as `Be there soon`, appears in monospace in chat. This changes only its appearance. In strict mode, describe a visible action if a character can read a phone message, such as *I show her the screen: `Be there soon`*.",
  fr: "Le texte entre des backticks appariés, par exemple `J’arrive bientôt`, s’affiche dans le chat en police à chasse fixe. Cela ne change que son apparence. Pour qu’un personnage puisse lire un message de téléphone en mode strict, décris toujours une action visible, par exemple *Je lui montre l’écran : `J’arrive bientôt`*.",
  es: "El texto entre comillas invertidas emparejadas, por ejemplo `Llego enseguida`, aparece en el chat en fuente monoespaciada. Esto solo cambia su aspecto. Para que un personaje pueda leer un mensaje del móvil en el modo estricto, sigue describiendo una acción visible, por ejemplo *Le enseño la pantalla: `Llego enseguida`*.",
  it: "Il testo tra backtick corrispondenti, ad esempio `Arrivo subito`, appare nella chat in carattere monospaziato. Cambia solo l’aspetto. Perché un personaggio possa leggere un messaggio sul telefono in modalità rigorosa, descrivi comunque un’azione visibile, ad esempio *Le mostro lo schermo: `Arrivo subito`*.",
  pl: "Tekst między pasującymi backtickami, np. `Zaraz będę`, pojawia się w czacie czcionką o stałej szerokości. Zmienia to tylko jego wygląd. Aby w trybie ścisłym postać mogła przeczytać wiadomość z telefonu, nadal opisuj widoczne działanie, np. *Pokazuję jej ekran: `Zaraz będę`*.",
  nl: "Tekst tussen bij elkaar horende backticks, bijvoorbeeld `Ben er zo`, verschijnt in de chat in een monospace-lettertype. Dat verandert alleen de weergave. Wil je dat een personage in de strikte modus een telefoonbericht kan lezen, beschrijf dan nog steeds een zichtbare handeling, bijvoorbeeld *Ik laat haar het scherm zien: `Ben er zo`*.",
};
