// What a request works out of its history's texts, kept for the next request. Each request reads
// the history of the one before with a few turns added, so the record keeps the texts it has
// read and takes in only new ones. It only ever grows: an answer made from it is handed the
// number of texts it was asked about and must ignore what came from later ones. A shorter
// history that begins alike (a regenerated reply) is answered from the same record; one that
// differs starts a new record, and answers made earlier keep the old one.

/** The record, and how many of the texts it took in belong to this question. */
export interface RecordView<R> {
  record: R;
  count: number;
}

interface Known<R> {
  language: string;
  pieces: string[];
  record: R;
}

function agreeAsFarAsBoth(known: readonly string[], pieces: readonly string[]): boolean {
  const shared = Math.min(known.length, pieces.length);
  for (let index = 0; index < shared; index++) {
    if (known[index] !== pieces[index]) return false;
  }
  return true;
}

/** `takeIn` is handed the pieces new to the record, all at once. */
export function createGrowingRecord<R>(
  start: () => R,
  takeIn: (record: R, newPieces: readonly string[], language: string) => void,
): (pieces: readonly string[], language: string) => RecordView<R> {
  let known: Known<R> | null = null;
  return (pieces, language) => {
    if (known?.language !== language || !agreeAsFarAsBoth(known.pieces, pieces)) {
      known = { language, pieces: [], record: start() };
    }
    if (pieces.length > known.pieces.length) {
      const newPieces = pieces.slice(known.pieces.length);
      takeIn(known.record, newPieces, language);
      known.pieces = known.pieces.concat(newPieces);
    }
    return { record: known.record, count: pieces.length };
  };
}
