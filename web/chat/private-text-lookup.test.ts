import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { ChatMessage } from "../records";
import { createPrivacyMemo, privacyView } from "./privacy-view";
import {
  distinctiveTerms,
  leaksPrivateText,
  lowerAllForGuard,
  lowerForGuard,
} from "./private-guard";
import { createLoweredTexts, textLookup } from "./private-text-lookup";

// The guard once indexed every sentence and term of every private text before its first check.
// It is kept here as the reference the on-demand lookup must answer exactly like.

function referenceLeakCheck(privateTexts: readonly string[], publicText: string, language: string) {
  const prepared = privateTexts.map((text) => ({
    sentences: lowerForGuard(text, language)
      .split(/(?<=[.!?…])\s+|\n+/)
      .map((piece) => piece.replace(/\s+/g, " ").trim())
      .filter((sentence) => sentence.length >= 28),
    terms: distinctiveTerms(text, language),
  }));
  const publicTerms = new Set(distinctiveTerms(publicText, language));
  const isPublic = (term: string) => publicTerms.has(term);
  return (candidate: string) => {
    if (prepared.length === 0 || candidate.trim() === "") return false;
    const normalized = lowerForGuard(candidate, language).replace(/\s+/g, " ");
    if (prepared.some((text) => text.sentences.some((s) => normalized.includes(s)))) return true;
    const candidateTerms = distinctiveTerms(candidate, language).filter((term) => !isPublic(term));
    return prepared.some(({ terms }) => {
      const shared = candidateTerms.filter((term) => terms.includes(term));
      const long = shared.filter((term) => term.length >= 8).length;
      const privateOnly = terms.filter((term) => !isPublic(term)).length;
      if (privateOnly < 2) return false;
      const all = shared.length;
      return all >= 5 || (all >= 3 && all >= privateOnly * 0.3) || long >= 2;
    });
  };
}

// Words that share pieces, change under NFKC and case folding, or sit next to letters outside
// the basic plane, so a search that finds a word inside another or across texts shows.
const WORD = fc.constantFrom(
  ...["Schlüssel", "schlüssel", "SCHLÜSSEL", "Schlüsselbund", "Turm", "Wachturm", "Türme"],
  ...["Amulett", "Stiefelsohle", "versteckt", "gestohlene", "linken", "heimlich", "Verrat"],
  ...["ΣΟΦΙΑΣ", "σοφίας", "Straße", "STRASSE", "ﬁnster", "finster", "𝒜mulett", "4800", "48001"],
  ...["schlüssel_4", "wach-turm", "turm-", "𐐷𐐷𐐷𐐷", "ẞ", "İstanbul", "istanbul"],
);
const GAP = fc.constantFrom(" ", "  ", "\n", ". ", "! ", "… ", ", ", "-", "_", "¨", "\t", "𐐷");
const TEXT = fc
  .array(fc.tuple(WORD, GAP), { maxLength: 14 })
  .map((parts) => parts.map(([word, gap]) => word + gap).join(""));
const LANGUAGE = fc.constantFrom("de", "en", "pl");

describe("the on-demand private text lookup", () => {
  it("answers every check as an index of every text built up front", () => {
    fc.assert(
      fc.property(
        fc.array(TEXT, { maxLength: 8 }),
        TEXT,
        fc.array(TEXT, { minLength: 1, maxLength: 6 }),
        LANGUAGE,
        (privateTexts, publicText, candidates, language) => {
          const reference = referenceLeakCheck(privateTexts, publicText, language);
          for (const candidate of candidates) {
            expect(leaksPrivateText(candidate, privateTexts, publicText, language)).toBe(
              reference(candidate),
            );
          }
        },
      ),
      { numRuns: 400 },
    );
  });

  it("answers each step of a growing, shrinking and edited chat as a fresh index", () => {
    const turn = (content: string): ChatMessage => ({ role: "user", content, charId: null });
    // A turn with a quoted, an acted and a private part, as strict mode reads it.
    const TURN = fc
      .tuple(TEXT, TEXT, TEXT)
      .map(([spoken, acted, thought]) => turn(`„${spoken}“ *${acted}* ${thought}`));
    fc.assert(
      fc.property(
        fc.array(fc.array(TURN, { maxLength: 6 }), { minLength: 1, maxLength: 6 }),
        fc.array(TEXT, { minLength: 1, maxLength: 4 }),
        TEXT,
        (steps, candidates, extra) => {
          const memo = createPrivacyMemo();
          // Turns of other steps repeat sentences and terms that this step may or may not hold.
          const checked = [...candidates, ...steps.flat().map((one) => one.content)];
          let history: ChatMessage[] = [];
          for (const [step, added] of steps.entries()) {
            // Grows, then falls back to a shorter history that begins alike (a regenerated
            // reply), then changes its last turn.
            const kept = step % 3 === 0 ? history : history.slice(0, -1);
            history = step % 3 === 1 ? kept : [...kept, ...added];
            const view = privacyView(history, "strict", "de", memo);
            const check = view.leakCheck(extra);
            const publicText = extra === "" ? view.publicText : `${view.publicText}\n${extra}`;
            const reference = referenceLeakCheck(view.privateTexts, publicText, "de");
            for (const candidate of checked) expect(check(candidate)).toBe(reference(candidate));
          }
        },
      ),
      { numRuns: 200 },
    );
  });

  it.each([
    ["a whole word", ["der turm steht"], "turm", [0]],
    ["part of a longer word", ["der wachturm steht", "türme"], "turm", []],
    ["joined by a hyphen or an underscore", ["wach-turm", "turm_4"], "turm", []],
    ["at the edges of texts", ["turm", "turm", "nebel turm"], "turm", [0, 1, 2]],
    ["next to a letter outside the basic plane", ["𐐷turm", "turm𐐷", "turm 𐐷"], "turm", [2]],
    ["twice in one text", ["turm und turm", "nebel"], "turm", [0]],
  ])("finds a term %s", (_, lowered, term, holders) => {
    expect(textLookup(lowered).holders(term)).toEqual(holders);
    expect(textLookup(lowered).holds(term)).toBe(holders.length > 0);
  });

  // A sentence is looked for only where a candidate has the first letter of one: at its start,
  // after other sentences, after or as a letter outside the basic plane, or too close to the end
  // to hold it. The sentences' words are too short to be terms, so only the sentence can tell.
  it.each([
    ["at the start", "Ich bin es, der da vor dir am Tor war. Mehr nicht.", true],
    ["after other sentences", "Nebel zieht auf. Ich bin es, der da vor dir am Tor war.", true],
    ["after a letter outside the basic plane", "𐐷Ich bin es, der da vor dir am Tor war.", true],
    [
      "starting with a letter outside the basic plane",
      "Du? 𐐷 tat es, als du da am Tor warst.",
      true,
    ],
    ["cut short at the end", "Nebel zieht auf. Ich bin es, der da vor dir am Tor", false],
    ["nowhere", "Mira schüttelt den Kopf.", false],
  ])("finds a repeated private sentence %s", (_, candidate, leaks) => {
    const privateTexts = [
      "Ich bin es, der da vor dir am Tor war.",
      "𐐷 tat es, als du da am Tor warst.",
    ];
    expect(leaksPrivateText(candidate, privateTexts, "", "de")).toBe(leaks);
    expect(referenceLeakCheck(privateTexts, "", "de")(candidate)).toBe(leaks);
  });

  it("gives the held terms as asking each would, or fewer than asked for only when so are they", () => {
    const TERM = WORD.map((word) => lowerForGuard(word, "de"));
    fc.assert(
      fc.property(
        fc.array(TEXT, { maxLength: 8 }),
        fc.array(TEXT, { maxLength: 3 }),
        fc.array(TERM, { maxLength: 6 }),
        fc.array(TERM, { maxLength: 6 }),
        fc.integer({ min: 0, max: 8 }),
        fc.integer({ min: 1, max: 3 }),
        (texts, added, askedBefore, terms, count, atLeast) => {
          const lowered = texts.map((text) => lowerForGuard(text, "de"));
          const lookup = createLoweredTexts();
          lookup.add(lowered);
          // Earlier questions leave searches done, stopped at a hit, or out of date.
          for (const term of askedBefore) lookup.view(count).holds(term);
          lookup.add(added.map((text) => lowerForGuard(text, "de")));
          const all = [...lowered, ...added.map((text) => lowerForGuard(text, "de"))];
          const size = Math.min(count, all.length);
          const reference = textLookup(all.slice(0, size));
          const heldByEach = [...new Set(terms)].filter((term) => reference.holds(term));
          const held = lookup.view(size).heldOf(new Set(terms), atLeast);
          expect(heldByEach).toEqual(expect.arrayContaining(held));
          if (heldByEach.length >= atLeast) expect(held).toHaveLength(heldByEach.length);
          else expect(held.length).toBeLessThan(atLeast);
        },
      ),
      { numRuns: 500 },
    );
  });

  it("tells whether the first texts hold a term, whatever was asked before", () => {
    const texts = createLoweredTexts();
    texts.add(["nebel", "der turm", "turm und turm", "nebel"]);
    // A search that stopped at its first hit goes on from there for a longer view.
    expect(texts.view(4).holds("turm")).toBe(true);
    expect(texts.view(1).holds("turm")).toBe(false);
    expect(texts.view(3).holders("turm")).toEqual([1, 2]);
    texts.add([]);
    texts.add(["turm"]);
    expect(texts.view(5).holders("turm")).toEqual([1, 2, 4]);
    expect(texts.view(2).holders("turm")).toEqual([1]);
  });
});

describe("lowerAllForGuard", () => {
  it("lowers each text as it is lowered alone", () => {
    // Final sigmas, marks that compose, letters that grow, NULs and lone surrogates at the edges.
    const EDGE = fc.constantFrom(
      ...["Σ", "ΑΣ", "Σα", "\u0301", "e", "İ", "ﬁ", "¨", "\0", "a\0b", "\ud835", "\udc9c", " "],
    );
    const text = fc.oneof(
      TEXT,
      fc.array(EDGE, { maxLength: 6 }).map((pieces) => pieces.join("")),
      fc.string({ unit: "binary", maxLength: 12 }),
    );
    fc.assert(
      fc.property(fc.array(text, { maxLength: 8 }), LANGUAGE, (texts, language) => {
        expect(lowerAllForGuard(texts, language)).toEqual(
          texts.map((one) => lowerForGuard(one, language)),
        );
      }),
      { numRuns: 500 },
    );
  });
});
