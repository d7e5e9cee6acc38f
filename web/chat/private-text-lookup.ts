// Texts as the private-context guard looks them up. A long chat holds thousands of human turns
// while a prompt's checks read only the few terms its candidates use, so nothing is indexed per
// term up front: the lowered texts are joined, and a term's holders are found by searching the
// joined text the first time the term is asked about, only as far as the question needs. The
// texts only ever grow (see `createGrowingRecord`); a term asked about again is searched on from
// where its search stopped, and a view of the first `count` texts ignores what came from later
// ones.

/** A private sentence this long repeated verbatim gives it away. */
export const SENTENCE_MIN_CHARS = 28;
/** Never part of a term, and a sentence break: nothing found in the joined text spans two texts. */
const TEXT_SEPARATOR = "\n";
const TERM_CHAR = /^[\p{L}\p{N}_-]$/u;
const SENTENCE_BREAK = /(?<=[.!?…])\s+|\n+/;
/** What every sentence break starts with; most private texts are a single sentence and hold none. */
const MAY_BREAK = /[.!?…]\s|\n/;
/** Blank space other than single blanks, which a sentence has to be evened out of. */
const UNEVEN_SPACE = /\s\s|[^\S ]/;

/** The first `size` texts of a growing set of lowered texts. */
export interface TextLookup {
  readonly size: number;
  /** Whether one of the texts has a long sentence that `normalized` repeats anywhere. */
  repeatsSentence(normalized: string): boolean;
  /** The texts holding the term as a whole word, each once and in order. */
  holders(term: string): readonly number[];
  /** Whether one of the texts holds the term as a whole word; reads only up to the first. */
  holds(term: string): boolean;
  /**
   * The terms that one of the texts holds, or fewer than `atLeast` of them when that is all
   * there can be: terms already answered are counted first, and a term whose search would read
   * on is not searched for once the others cannot make up the number.
   */
  heldOf(terms: Iterable<string>, atLeast: number): string[];
  /** One text as it was lowered. */
  lowered(owner: number): string;
}

export interface LoweredTexts {
  add(lowered: readonly string[]): void;
  view(count: number): TextLookup;
}

interface Sentence {
  owner: number;
  text: string;
}

interface Search {
  owners: number[];
  /** Where in the joined text the search goes on: every hit before it is among the owners. */
  searchedTo: number;
}

function isTermCharAt(text: string, at: number): boolean {
  const unit = text.charCodeAt(at);
  if (Number.isNaN(unit)) return false;
  // A low surrogate belongs to the code point that starts one unit before it.
  const pairStart = unit >= 0xdc00 && unit <= 0xdfff && at > 0;
  const start = pairStart && /[\ud800-\udbff]/.test(text.charAt(at - 1)) ? at - 1 : at;
  return TERM_CHAR.test(String.fromCodePoint(text.codePointAt(start) as number));
}

function isWholeWordAt(text: string, at: number, length: number): boolean {
  return !isTermCharAt(text, at - 1) && !isTermCharAt(text, at + length);
}

/** The two UTF-16 units from `at` on as one number. */
function unitPairAt(text: string, at: number): number {
  return (text.charCodeAt(at) << 16) | text.charCodeAt(at + 1);
}

/** The last text starting at or before `at`. */
function ownerAt(starts: readonly number[], at: number): number {
  let low = 0;
  let high = starts.length - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if ((starts[middle] as number) <= at) low = middle;
    else high = middle - 1;
  }
  return low;
}

/** How many of the ascending owners come before `count`. */
function ownersBefore(owners: readonly number[], count: number): number {
  let low = 0;
  let high = owners.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if ((owners[middle] as number) < count) low = middle + 1;
    else high = middle;
  }
  return low;
}

export function createLoweredTexts(): LoweredTexts {
  const texts: string[] = [];
  const starts: number[] = [];
  let joined = "";
  const sentences = new Map<string, Sentence[]>();
  let sentencesRead = 0;
  const searches = new Map<string, Search>();

  // The first two units of every sentence: most places in a candidate start none, and are
  // passed over without cutting out their prefix.
  const openings = new Set<number>();
  // The first units of the openings as one character class, so the engine's matcher skips the
  // places that start no sentence instead of a step of this code for each.
  let sentenceStarts: RegExp | null = null;
  let startsOfOpenings = 0;

  function takeInSentence(piece: string, owner: number) {
    const spaced = UNEVEN_SPACE.test(piece) ? piece.replace(/\s+/g, " ") : piece;
    const text = spaced.trim();
    if (text.length < SENTENCE_MIN_CHARS) return;
    const prefix = text.slice(0, SENTENCE_MIN_CHARS);
    openings.add(unitPairAt(prefix, 0));
    const sentence = { owner, text };
    const list = sentences.get(prefix);
    if (list) list.push(sentence);
    else sentences.set(prefix, [sentence]);
  }

  /**
   * Splits the texts not read yet, each alone: the separator between two texts is a break, and
   * what a split of the joined text does differently at it is blank space, which sentences lose.
   */
  function readSentences() {
    for (; sentencesRead < texts.length; sentencesRead++) {
      const text = texts[sentencesRead] as string;
      // Evening out blank space only shortens a text: a short one holds no sentence.
      if (text.length < SENTENCE_MIN_CHARS) continue;
      if (!MAY_BREAK.test(text)) takeInSentence(text, sentencesRead);
      else for (const piece of text.split(SENTENCE_BREAK)) takeInSentence(piece, sentencesRead);
    }
  }

  function sentenceStartPattern(): RegExp | null {
    readSentences();
    if (openings.size !== startsOfOpenings) {
      const units = new Set<number>();
      for (const pair of openings) units.add(pair >>> 16);
      const members = [...units].map((unit) => `\\u${unit.toString(16).padStart(4, "0")}`);
      sentenceStarts = new RegExp(`[${members.join("")}]`, "g");
      startsOfOpenings = openings.size;
    }
    return sentenceStarts;
  }

  /**
   * Searches on for the term until a hit by a text at or after `until` is found, or to the end.
   * A word found at the end of the joined text stays whole when texts are added: the separator
   * that comes after it is no part of a term.
   */
  function search(term: string, until: number): Search {
    let known = searches.get(term);
    if (!known) searches.set(term, (known = { owners: [], searchedTo: 0 }));
    const { owners } = known;
    let at = joined.indexOf(term, known.searchedTo);
    for (; at !== -1; at = joined.indexOf(term, at + 1)) {
      if (!isWholeWordAt(joined, at, term.length)) continue;
      const owner = ownerAt(starts, at);
      if (owners[owners.length - 1] !== owner) owners.push(owner);
      if (owner >= until) break;
    }
    known.searchedTo = at === -1 ? joined.length : at + 1;
    return known;
  }

  return {
    add(lowered) {
      if (lowered.length === 0) return;
      const first = texts.length === 0;
      let start = first ? 0 : joined.length + TEXT_SEPARATOR.length;
      for (const text of lowered) {
        starts.push(start);
        texts.push(text);
        start += text.length + TEXT_SEPARATOR.length;
      }
      const added = lowered.join(TEXT_SEPARATOR);
      joined = first ? added : joined + TEXT_SEPARATOR + added;
    },
    view(count) {
      return {
        size: count,
        repeatsSentence(normalized) {
          const starts = sentenceStartPattern();
          if (!starts) return false;
          const last = normalized.length - SENTENCE_MIN_CHARS;
          // Every member of the class is one unit long, so where the search stopped tells where
          // it matched; a search that fails starts the pattern afresh.
          starts.lastIndex = 0;
          while (starts.test(normalized)) {
            const at = starts.lastIndex - 1;
            if (at > last) {
              starts.lastIndex = 0;
              return false;
            }
            if (!openings.has(unitPairAt(normalized, at))) continue;
            const candidates = sentences.get(normalized.slice(at, at + SENTENCE_MIN_CHARS));
            const repeated = candidates?.some(
              (sentence) => sentence.owner < count && normalized.startsWith(sentence.text, at),
            );
            if (repeated) {
              starts.lastIndex = 0;
              return true;
            }
          }
          return false;
        },
        holders(term) {
          const { owners } = search(term, count);
          const before = ownersBefore(owners, count);
          return before === owners.length ? owners : owners.slice(0, before);
        },
        holds(term) {
          const first = searches.get(term)?.owners[0] ?? search(term, 0).owners[0];
          return first !== undefined && first < count;
        },
        heldOf(terms, atLeast) {
          const held: string[] = [];
          const unread: string[] = [];
          for (const term of terms) {
            const known = searches.get(term);
            if (known && (known.owners.length > 0 || known.searchedTo >= joined.length)) {
              const first = known.owners[0];
              if (first !== undefined && first < count) held.push(term);
            } else unread.push(term);
          }
          for (let index = 0; index < unread.length; index++) {
            if (held.length + unread.length - index < atLeast) break;
            const term = unread[index] as string;
            const first = search(term, 0).owners[0];
            if (first !== undefined && first < count) held.push(term);
          }
          return held;
        },
        lowered: (owner) => texts[owner] ?? "",
      };
    },
  };
}

/** The lowered texts, all of them in view. */
export function textLookup(lowered: readonly string[]): TextLookup {
  const texts = createLoweredTexts();
  texts.add(lowered);
  return texts.view(lowered.length);
}
