// Which messages of a long chat the list draws in full. The messages stand in blocks; a block far
// from the view stands as one empty box of about its height until the view comes near it, and is
// then drawn for good. Building every row's buttons and text at once made a chat of thousands of
// messages take seconds to open.

/** Messages of a block: drawn together, a few views' worth. */
export const BLOCK_ROWS = 25;
/** Messages at each end of the chat that are always drawn: what a chat shows first at either end. */
export const EDGE_ROWS = 20;

/** The blocks of one chat that came near the view (or were asked for) and stay drawn since. */
export interface DrawnRows {
  readonly chatId: string;
  readonly blocks: ReadonlySet<number>;
}

export const NO_DRAWN_ROWS: DrawnRows = { chatId: "", blocks: new Set() };

export const blockOf = (index: number) => Math.floor(index / BLOCK_ROWS);

/** The drawn blocks with those of these messages added; the same value when nothing is new. */
export function withDrawnRows(
  drawn: DrawnRows,
  chatId: string,
  indices: Iterable<number>,
): DrawnRows {
  const known = drawn.chatId === chatId ? drawn.blocks : NO_DRAWN_ROWS.blocks;
  const added = [...indices].map(blockOf).filter((block) => !known.has(block));
  if (added.length === 0 && drawn.chatId === chatId) return drawn;
  return { chatId, blocks: new Set([...known, ...added]) };
}

/** One block of the list: the messages first … end − 1. */
export interface RowBlock {
  readonly first: number;
  readonly end: number;
  readonly drawn: boolean;
}

/** The list's blocks in order; `alsoDrawn` is a message that is drawn anyway (the edited one). */
export function rowBlocks(
  drawn: DrawnRows,
  chatId: string,
  count: number,
  alsoDrawn: number,
): RowBlock[] {
  const blocks: RowBlock[] = [];
  for (let first = 0; first < count; first += BLOCK_ROWS) {
    const end = Math.min(count, first + BLOCK_ROWS);
    const block = blockOf(first);
    const isDrawn =
      first < EDGE_ROWS ||
      end > count - EDGE_ROWS ||
      blockOf(alsoDrawn) === block ||
      (drawn.chatId === chatId && drawn.blocks.has(block));
    blocks.push({ first, end, drawn: isDrawn });
  }
  return blocks;
}

const LINE_LENGTH = 90;

/** About how many lines a message's text fills, for the height of a block before it is drawn. */
export function estimatedLines(text: string): number {
  return text
    .split("\n")
    .reduce((lines, line) => lines + Math.max(1, Math.ceil(line.length / LINE_LENGTH)), 0);
}
