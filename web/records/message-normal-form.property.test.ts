// @vitest-environment node
import fc from "fast-check";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { normalizeMessage } from "./message-records";

// A stored message that already holds its normal form (in any member order) is kept as the
// object it was read as; any other is built anew, in the normal form's member order. Either way
// the result must be exactly what the normaliser builds when it may keep nothing: here, when
// every object and list of the stored value comes in a form that JSON never reads (no plain
// prototype), so no part of it can be taken as it is.

/** The value with every object and list in a form the normaliser cannot keep. */
function unkeepable(value: unknown): unknown {
  if (Array.isArray(value)) {
    const list = value.map(unkeepable);
    Object.setPrototypeOf(list, Object.create(Array.prototype) as object);
    return list;
  }
  if (typeof value !== "object" || value === null) return value;
  const object = Object.create(null) as Record<string, unknown>;
  for (const [key, member] of Object.entries(value)) object[key] = unkeepable(member);
  return object;
}

/** The value with the members of every object in name order, to compare regardless of order. */
function sorted(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(sorted);
  if (typeof value !== "object" || value === null) return value;
  return Object.fromEntries(
    Object.entries(value)
      .sort(([a], [b]) => (a < b ? -1 : 1))
      .map(([key, member]) => [key, sorted(member)]),
  );
}

// Mostly values the rules keep, so that stored messages are often normal before an edit.
const text = fc.oneof(
  { weight: 4, arbitrary: fc.constantFrom("a", "v1", "v2", "t", "stop", "\uD83D\uDE00") },
  fc.constantFrom("", " ", " a ", " v1 ", "x".repeat(64), "x".repeat(65)),
  fc.constantFrom("x".repeat(180), "x".repeat(181), "x".repeat(200), "x".repeat(201)),
  fc.string({ maxLength: 6 }),
);
const count = fc.oneof(
  { weight: 4, arbitrary: fc.integer({ min: 0, max: 6 }) },
  fc.constantFrom(-1, 0.5, 2.5, -0, 1_000, 1_001, 1_000_000, 1_000_001, Infinity),
  fc.constantFrom("3", null, true),
);
const scalar = fc.oneof(text, count, fc.boolean(), fc.constant(null));
const measure = fc.record(
  {
    outputTokens: count,
    maxTokens: count,
    exact: fc.oneof({ weight: 4, arbitrary: fc.boolean() }, scalar),
    finishReason: fc.oneof(text, fc.constant(null), count),
  },
  { requiredKeys: [] },
);
const continuation = { firstContinuationOffset: count, continuationCount: count };
const variant = fc.record(
  {
    id: text,
    content: text,
    charId: fc.oneof(text, fc.constant(null)),
    timestamp: text,
    generation: measure,
    ...continuation,
  },
  { requiredKeys: ["content"] },
);
const message = fc.record(
  {
    role: fc.constantFrom("user", "ai", "system", "bot"),
    content: text,
    timestamp: text,
    charId: fc.oneof(text, fc.constant(null)),
    generation: measure,
    ...continuation,
    senderKind: fc.constantFrom("guest", "narrator", "player"),
    senderProfileId: fc.oneof(text, fc.constant(null)),
    senderName: text,
    variants: fc.array(variant, { maxLength: 3 }),
    activeVariantId: text,
  },
  { requiredKeys: ["role", "content"] },
);

type Stored = Record<string, unknown>;
type Edit = (stored: Stored) => void;
const memberNames = fc.constantFrom(
  ...["role", "content", "timestamp", "charId", "generation", "variants", "activeVariantId"],
  ...["firstContinuationOffset", "continuationCount", "senderKind", "senderProfileId"],
  ...["senderName", "id", "exact", "finishReason", "outputTokens", "maxTokens", "extra"],
);
const memberValue = fc.oneof(scalar, fc.constantFrom("guest", "narrator", "ai", "user", "system"));

function asStored(value: unknown): Stored | undefined {
  return typeof value === "object" && value !== null ? (value as Stored) : undefined;
}

const firstVariant = (stored: Stored) =>
  asStored(Array.isArray(stored.variants) ? stored.variants[0] : undefined);

/** The message itself, its first variant, or the measure of either. */
const targets: ((stored: Stored) => unknown)[] = [
  (stored) => stored,
  firstVariant,
  (stored) => stored.generation,
  (stored) => firstVariant(stored)?.generation,
];

const change = fc.oneof(
  fc.tuple(memberNames, memberValue).map<Edit>(([key, value]) => (target) => {
    target[key] = value;
  }),
  memberNames.map<Edit>((key) => (target) => {
    Reflect.deleteProperty(target, key);
  }),
  memberNames.map<Edit>((key) => (target) => {
    if (!(key in target)) return;
    const rest = Object.entries(target).filter(([name]) => name !== key);
    for (const [name] of rest) Reflect.deleteProperty(target, name);
    for (const [name, member] of rest) target[name] = member;
  }),
);
const duplicateVariant: Edit = (stored) => {
  if (Array.isArray(stored.variants) && stored.variants.length > 0) {
    stored.variants.push(structuredClone(stored.variants[0]));
  }
};

/** An edit of a stored message: of a member of it, of its first variant or of a measure. */
const edit: fc.Arbitrary<Edit> = fc.oneof(
  fc.tuple(fc.constantFrom(...targets), change).map<Edit>(([target, apply]) => (stored) => {
    const found = asStored(target(stored));
    if (found) apply(found);
  }),
  fc.constant(duplicateVariant),
);

/** Mostly messages as this version stores them (what it reads them as, written), then edited. */
const storedMessage = fc
  .tuple(message, fc.boolean(), fc.array(edit, { maxLength: 2 }))
  .map(([raw, asWritten, edits]) => {
    const stored = JSON.parse(
      JSON.stringify(asWritten ? (normalizeMessage(raw) ?? raw) : raw),
    ) as Record<string, unknown>;
    for (const change of edits) change(stored);
    return JSON.parse(JSON.stringify(stored)) as unknown;
  });

describe("reading a stored message", () => {
  beforeEach(() => {
    // Variant ids minted for replies without one come out alike, so two readings compare.
    vi.spyOn(crypto, "randomUUID").mockReturnValue("00000000-0000-4000-8000-000000000000");
  });
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it("gives exactly what is built from it, and keeps it just when it holds that already", () => {
    fc.assert(
      fc.property(storedMessage, (stored) => {
        const built = normalizeMessage(unkeepable(stored));
        const read = normalizeMessage(stored);
        expect(read).toStrictEqual(built);
        const holdsNormalForm = JSON.stringify(sorted(stored)) === JSON.stringify(sorted(built));
        expect(read === stored).toBe(holdsNormalForm);
        if (!holdsNormalForm) expect(Object.keys(read ?? {})).toEqual(Object.keys(built ?? {}));
      }),
      { numRuns: 10_000 },
    );
  });
});

describe("a stored message one rule away from its normal form", () => {
  const measure = { outputTokens: 5, maxTokens: 9, exact: true, finishReason: "stop" };
  const variant = { id: "v1", content: "a", charId: "c", generation: measure };
  const reply = { role: "ai", content: "a", charId: "c", generation: measure };
  const replyOf = (variants: object[], fields: object = {}) => ({
    ...reply,
    ...fields,
    variants,
    activeVariantId: "v1",
  });
  const guest = { role: "user", content: "a", charId: null, senderKind: "guest" };
  const manyVariants = (count: number) =>
    Array.from({ length: count }, (_, index) => ({ ...variant, id: `v${index + 1}` }));

  it.each([
    ["a guest turn", { ...guest, senderProfileId: "p2", senderName: "Mara" }, true],
    ["a guest name with spaces", { ...guest, senderName: " Mara " }, false],
    ["a guest name past its length", { ...guest, senderName: "M".repeat(201) }, false],
    ["a guest profile id with spaces", { ...guest, senderProfileId: " p2 " }, false],
    ["a guest profile id of nothing", { ...guest, senderProfileId: null }, false],
    ["a narrator turn", { role: "user", content: "a", charId: null, senderKind: "narrator" }, true],
    [
      "a notice by the narrator",
      { role: "system", content: "a", charId: null, senderKind: "narrator" },
      false,
    ],
    ["a reply showing its variant", replyOf([variant]), true],
    ["a reply of 100 variants", replyOf(manyVariants(100)), true],
    ["a reply of 101 variants", replyOf(manyVariants(101)), false],
    [
      "a reply whose measure ended otherwise",
      replyOf([variant], { generation: { ...measure, finishReason: "length" } }),
      false,
    ],
    [
      "a reply whose measure had another limit",
      replyOf([variant], { generation: { ...measure, maxTokens: 10 } }),
      false,
    ],
    [
      "a variant with a member left undefined",
      replyOf([{ id: "v1", content: "a", charId: "c", timestamp: undefined, generation: measure }]),
      false,
    ],
  ])("%s is built exactly as without it, kept: %s", (_, stored, kept) => {
    const read = normalizeMessage(stored);
    expect(read).toStrictEqual(normalizeMessage(unkeepable(stored)));
    expect(read === stored).toBe(kept);
  });
});
