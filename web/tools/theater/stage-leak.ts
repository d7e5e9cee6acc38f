// Tests of the model's output: did it write stage context into the turn, or repeat a source?
import { localeTag } from "../../shell/i18n";

const WRAPPER_TAG = /<\/?\s*(?:ZANTO_PRIVATE_CONTEXT|ZANTO_TURN)\s*>/i;
const BLOCK_TAG =
  /<\/?\s*(?:scenario|opening|active_role|other_roles|lore|history|director_note)(?:\s[^>]*)?>/i;
const BLOCK_HEADING =
  /={2,}\s*(?:ERÖFFNUNG|OPENING|BISHERIGE AUFFÜHRUNG|PREVIOUS PERFORMANCE|VERBINDLICHES SZENARIO|SCENARIO|EINMALIGE REGIEANWEISUNG|DIRECTOR NOTE|ANDERE ROLLEN|OTHER ROLES|PASSENDES LOREBOOK|LOREBOOK)/i;
// Letters, digits and "_" make a word here, so "ZANTO_TURNS" is another word.
const WRAPPER_WORD = /(?<![\p{L}\p{N}_])(?:ZANTO_PRIVATE_CONTEXT|ZANTO_TURN)(?![\p{L}\p{N}_])/iu;

export function containsStageLeak(text: string): boolean {
  return (
    WRAPPER_TAG.test(text) ||
    BLOCK_TAG.test(text) ||
    BLOCK_HEADING.test(text) ||
    WRAPPER_WORD.test(text)
  );
}

/** Lower case in the interface language, white space runs made one blank, trimmed. */
export function normalizeForCompare(text: string, language: string): string {
  return text.toLocaleLowerCase(localeTag(language)).replace(/\s+/g, " ").trim();
}

const SHORTEST_PROBE = 35;
const LONGEST_PROBE = 180;

/** The output repeats the start of the source; a source too short to tell never counts. */
export function echoesSource(output: string, source: string, language: string): boolean {
  const normalizedSource = normalizeForCompare(source, language);
  if (normalizedSource.length < SHORTEST_PROBE) return false;
  const probe = normalizedSource.slice(0, LONGEST_PROBE);
  return normalizeForCompare(output, language).includes(probe);
}
