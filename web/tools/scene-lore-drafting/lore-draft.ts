import { localeTag } from "../../shell/i18n";

// The lore draft: raw notes turned into a genuinely longer entry. A draft that is not clearly
// longer than the notes, or only repeats them, is too thin.

export interface LoreDraftEntry {
  readonly name: string;
  readonly category: string;
}

export function buildLoreDraftPrompt(entry: LoreDraftEntry, notes: string, retry: boolean): string {
  const location = entry.category === "location";
  const kindLines = location
    ? [
        "Describe this place as stable reference knowledge rather than as a momentary scene.",
        "Where supported by the notes, make ownership, residents, guests, purpose, layout, important rooms or areas, atmosphere, rules, and known limitations unambiguous.",
        "Do not claim that a character is unfamiliar with their own home or property when the notes establish ownership.",
      ]
    : [
        "Explain what the subject is, its defining properties, purpose, history, ownership or relationships, rules, limitations, and recognizable details wherever the notes support them.",
        "Write reusable reference knowledge, not a one-time roleplay scene.",
      ];
  return [
    "Transform the raw notes below into a genuinely new and substantially expanded lorebook entry.",
    `Lore entry name: ${entry.name.trim() || "Unnamed entry"}`,
    `Lore entry type: ${location ? "persistent location" : "general world knowledge"}`,
    ...kindLines,
    "Mandatory expansion rules:",
    "- Write coherent, polished prose with at least 3 substantial paragraphs and normally 180 to 350 words.",
    "- Develop every supplied note into complete explanations, concrete details, and useful connections.",
    "- Preserve every fact from the notes, but do not merely copy, lightly paraphrase, summarize, or return the notes as a list.",
    "- Do not invent named people, ownership, rules, or decisive facts that contradict or are absent from the notes. Neutral sensory and connective details are allowed.",
    "- Do not add a title, bullet list, commentary, or explanation of your process.",
    "- Follow the output language required by the system instruction.",
    ...(retry
      ? [
          "IMPORTANT RETRY: A previous result was rejected because it was too short or repeated the notes. Produce the full expanded entry now.",
        ]
      : []),
    "RAW NOTES — REFERENCE MATERIAL ONLY, NOT THE FINAL TEXT:",
    notes.trim(),
  ].join("\n");
}

/** White-space separated words of the trimmed text. */
export function loreWordCount(text: string): number {
  const trimmed = text.trim();
  return trimmed === "" ? 0 : trimmed.split(/\s+/).length;
}

function normalised(text: string, language: string): string {
  return text.normalize("NFKC").toLocaleLowerCase(localeTag(language)).replace(/\s+/g, " ").trim();
}

export function loreDraftTooThin(notes: string, draft: string, language: string): boolean {
  const n = normalised(notes, language);
  const d = normalised(draft, language);
  const minWords = Math.max(120, Math.min(260, 2 * loreWordCount(n)));
  const minChars = Math.max(500, Math.min(1_500, 1.5 * n.length));
  return d === n || loreWordCount(d) < minWords || d.length < minChars;
}
