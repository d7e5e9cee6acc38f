// Plain German prose of an exact number of words whose sentences do not repeat one another.

const SUBJECTS = [
  "Mara",
  "Der Wirt",
  "Die Händlerin",
  "Ein Fremder",
  "Der alte Schmied",
  "Die Wache",
  "Das Mädchen",
];
const VERBS = [
  "trägt",
  "findet",
  "versteckt",
  "repariert",
  "verkauft",
  "bewacht",
  "zeichnet",
  "sucht",
  "öffnet",
  "verliert",
  "bemalt",
];
const OBJECTS = [
  "einen Korb",
  "die Laterne",
  "ein Messer",
  "den Schlüssel",
  "eine Karte",
  "das Seil",
  "einen Brief",
  "die Truhe",
  "ein Amulett",
  "den Mantel",
  "eine Flöte",
  "das Buch",
  "die Kerze",
];
const PLACES = [
  "am Brunnen",
  "im Keller",
  "auf dem Markt",
  "hinter der Mühle",
  "vor dem Tor",
  "in der Küche",
  "unter der Brücke",
  "neben dem Stall",
  "im Garten",
  "auf dem Dach",
  "an der Mauer",
  "im Wald",
  "bei der Kapelle",
  "am Hafen",
  "im Turm",
  "auf dem Hof",
  "vor der Schmiede",
];
const TAILS = [
  "und lacht leise",
  "während es regnet",
  "bevor die Sonne sinkt",
  "obwohl niemand zusieht",
  "und wartet danach geduldig",
  "mit großer Sorgfalt",
  "ohne ein Wort",
  "und summt dabei",
  "trotz der Kälte",
  "kurz nach Mitternacht",
  "für den nächsten Morgen",
  "aus reiner Neugier",
  "mit zitternden Händen",
  "und geht dann weiter",
  "gegen den Willen des Wirts",
  "zum ersten Mal",
  "nach langem Zögern",
  "im Schein der Fackeln",
  "wie versprochen",
];

function sentence(k: number): string {
  const at = <T>(list: readonly T[], n: number) => list[n % list.length] as T;
  return `${at(SUBJECTS, k)} ${at(VERBS, k)} ${at(OBJECTS, k)} ${at(PLACES, k)} ${at(TAILS, k)}.`;
}

/** `words` words of prose, starting at sentence `from`; the last sentence may be cut short. */
export function germanText(words: number, from = 0): string {
  const tokens: string[] = [];
  for (let k = from; tokens.length < words; k++) tokens.push(...sentence(k).split(" "));
  const text = tokens.slice(0, words).join(" ");
  return text.endsWith(".") ? text : `${text}.`;
}
