// The names the proofreader must treat as spelled right: every profile and group, every lore
// entry with its keywords.

const MAX_TERMS = 150;
const MAX_TERMS_CHARS = 2_500;

interface Named {
  readonly name: string;
}

interface Keyworded extends Named {
  readonly keywords: string;
}

export function collectKnownTerms(
  profiles: readonly (readonly Named[])[],
  lorebook: readonly Keyworded[],
): string {
  const raw = [
    ...profiles.flatMap((list) => list.map((profile) => profile.name)),
    ...lorebook.flatMap((entry) => [entry.name, ...entry.keywords.split(",")]),
  ];
  const terms = [...new Set(raw.map((term) => term.trim()).filter((term) => term !== ""))];
  return terms.slice(0, MAX_TERMS).join(", ").slice(0, MAX_TERMS_CHARS);
}
