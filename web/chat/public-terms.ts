// The distinctive terms of the public text of a history. Each request asks about the history
// of the one before with a few turns added, so the terms are kept with the texts they came from
// and only new texts are read. A term remembers the first text that used it: a shorter history
// that begins alike (a regenerated reply) is answered from the same record.

interface KnownTerms {
  language: string;
  pieces: string[];
  /** Each term with the position of the first piece that used it. */
  firstPiece: Map<string, number>;
}

function agreeAsFarAsBoth(known: readonly string[], pieces: readonly string[]): boolean {
  const shared = Math.min(known.length, pieces.length);
  for (let index = 0; index < shared; index++) {
    if (known[index] !== pieces[index]) return false;
  }
  return true;
}

/** `termsOf` gives the terms of one piece of public text. */
export function createPublicTermIndex(termsOf: (piece: string, language: string) => string[]) {
  let known: KnownTerms | null = null;
  return (pieces: readonly string[], language: string): ((term: string) => boolean) => {
    if (known?.language !== language || !agreeAsFarAsBoth(known.pieces, pieces)) {
      // A record that earlier answers still read is left to them; this one starts afresh.
      known = { language, pieces: [], firstPiece: new Map() };
    }
    const { firstPiece } = known;
    for (let index = known.pieces.length; index < pieces.length; index++) {
      const piece = pieces[index] as string;
      for (const term of termsOf(piece, language)) {
        if (!firstPiece.has(term)) firstPiece.set(term, index);
      }
      known.pieces.push(piece);
    }
    const count = pieces.length;
    return (term) => (firstPiece.get(term) ?? count) < count;
  };
}
