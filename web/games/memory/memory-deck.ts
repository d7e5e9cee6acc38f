// The memory game's deck: eight pairs of symbols, shuffled, each card face down at the start.
import { shuffled, type RandomSource } from "../frame/random-source";

/** The first five spell the product's name. */
export const MEMORY_SYMBOLS = ["Z", "A", "N", "T", "O", "•", "◆", "✦"] as const;
export const MEMORY_PAIRS = MEMORY_SYMBOLS.length;

export interface MemoryCard {
  readonly id: string;
  readonly pairId: number;
  readonly value: string;
  readonly revealed: boolean;
  readonly matched: boolean;
  readonly removed: boolean;
}

function randomLetters(random: RandomSource): string {
  return Math.floor(random() * 36 ** 6)
    .toString(36)
    .padStart(6, "0");
}

export function createMemoryDeck(random: RandomSource): MemoryCard[] {
  const cards = MEMORY_SYMBOLS.flatMap((value, pairId) =>
    [0, 1].map((copy) => ({
      id: `${pairId}-${copy}-${randomLetters(random)}`,
      pairId,
      value,
      revealed: false,
      matched: false,
      removed: false,
    })),
  );
  return shuffled(cards, random);
}

/** The deck with the cards of `ids` changed by `change`. */
export function updateCards(
  deck: readonly MemoryCard[],
  ids: readonly string[],
  change: Partial<Pick<MemoryCard, "revealed" | "matched" | "removed">>,
): MemoryCard[] {
  return deck.map((card) => (ids.includes(card.id) ? { ...card, ...change } : card));
}

export type MemoryTurn =
  { kind: "ignored" } | { kind: "first" } | { kind: "match"; won: boolean } | { kind: "mismatch" };

export interface MemoryPlay {
  readonly deck: readonly MemoryCard[];
  readonly firstId: string;
  readonly secondId: string;
  readonly moves: number;
  readonly pairs: number;
  readonly won: boolean;
}

export function newMemoryPlay(random: RandomSource): MemoryPlay {
  return {
    deck: createMemoryDeck(random),
    firstId: "",
    secondId: "",
    moves: 0,
    pairs: 0,
    won: false,
  };
}

/**
 * Turns one card. A found pair frees the turned cards at once, so the next card can be turned
 * while the pair still shows; an unmatched pair keeps them until it is turned back.
 */
export function turnMemoryCard(
  play: MemoryPlay,
  id: string,
): { play: MemoryPlay; turn: MemoryTurn } {
  const ignored = { play, turn: { kind: "ignored" } as const };
  const card = play.deck.find((candidate) => candidate.id === id);
  if (!card || card.revealed || card.matched || card.removed) return ignored;
  if (play.secondId !== "" || play.won) return ignored;
  const deck = updateCards(play.deck, [id], { revealed: true });
  if (play.firstId === "") return { play: { ...play, deck, firstId: id }, turn: { kind: "first" } };
  const first = play.deck.find((candidate) => candidate.id === play.firstId);
  const moves = play.moves + 1;
  if (first?.pairId === card.pairId) {
    const pairs = play.pairs + 1;
    const won = pairs >= MEMORY_PAIRS;
    return {
      play: {
        deck: updateCards(deck, [first.id, id], { matched: true }),
        firstId: "",
        secondId: "",
        moves,
        pairs,
        won,
      },
      turn: { kind: "match", won },
    };
  }
  return { play: { ...play, deck, secondId: id, moves }, turn: { kind: "mismatch" } };
}

/** The unmatched pair turns face down again and no card is turned any more. */
export function turnBackPair(play: MemoryPlay): MemoryPlay {
  return {
    ...play,
    deck: updateCards(play.deck, [play.firstId, play.secondId], { revealed: false }),
    firstId: "",
    secondId: "",
  };
}
