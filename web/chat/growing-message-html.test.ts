import { describe, expect, it } from "vitest";
import {
  createGrowingMessageHtml,
  grownText,
  openEndStart,
  type GrowingHtmlStep,
} from "./growing-message-html";
import { escapeHtml, renderMessageHtml } from "./message-html";

/**
 * What a view that follows the steps shows: the kept HTML, then the open end, grown by the added
 * text where a step gives one and rendered anew where not.
 */
function follow(steps: (text: string) => GrowingHtmlStep) {
  let kept = "";
  let open = "";
  return (text: string) => {
    const step = steps(text);
    kept = (step.restart ? "" : kept) + step.kept;
    open = step.addedText === null ? step.open : open + escapeHtml(step.addedText);
    return { shown: kept + open, step };
  };
}

/** A small seeded generator, so a failing case can be replayed. */
function randomSource(seed: number) {
  let state = seed;
  const next = () => {
    state = (state * 1_103_515_245 + 12_345) % 2_147_483_648;
    return state / 2_147_483_648;
  };
  return {
    below: (bound: number) => Math.floor(next() * bound),
    chance: (share: number) => next() < share,
  };
}

// Pieces a role-play reply is made of, and the ones that carry state across pieces: quotes that
// close later, backtick runs, escaped backticks, star runs, runs of line breaks, blanks before a
// break, markup that must stay text, digits right after code, and a prompt marker now and then.
const FRAGMENTS = [
  "Sie lächelt",
  " ",
  " ",
  "und",
  "42",
  "\n",
  "\n",
  "\n\n",
  "\n\n\n",
  "  \n",
  '"',
  '"Komm mit."',
  '"ja',
  "`",
  "``",
  "`pip install`",
  "\\`",
  "***",
  "*",
  "<img src=x onerror=alert(1)>",
  "&",
  "\t",
];

function randomReply(random: ReturnType<typeof randomSource>): string {
  let text = "";
  const length = 5 + random.below(60);
  for (let piece = 0; piece < length; piece++) {
    text += random.chance(0.01)
      ? "<ZANTO_STORY>"
      : (FRAGMENTS[random.below(FRAGMENTS.length)] ?? "");
  }
  return text;
}

describe("openEndStart", () => {
  it.each([
    ["eins\nzwei", 5],
    ["eins\n\nzwei", 6],
    ["eins\nzwei\n", 5],
    ["eins\n", 0],
    ["\n\nx", 2],
    ["a `b\nc` d\ne", 10],
    ["a `b\nc\nd", 0],
    ["a `b` `\nc", 0],
    ["x <ZANTO_STORY>\ny", 0],
    ["keine Zeile", 0],
  ])("%j opens at %i", (text, start) => {
    expect(openEndStart(text)).toBe(start);
  });
});

describe("grownText", () => {
  it.each([
    ["a", "a b", " b"],
    ["a", "a &lt;b&gt; &amp;", " <b> &"],
    ["", "neu", "neu"],
    ["a", "a", ""],
    ["a", "b a", null],
    ["a", 'a <span class="speech-text">"b"</span>', null],
    ["a", "a &quot;", null],
    ["a", "a\rb", null],
    ["a", "a\0", null],
  ])("%j grown to %j added %j", (before, after, added) => {
    expect(grownText(before, after)).toBe(added);
  });
});

describe("the growing message HTML", () => {
  it("shows exactly the whole text's HTML however the reply arrives", () => {
    const random = randomSource(20_240_611);
    for (let reply = 0; reply < 400; reply++) {
      const text = randomReply(random);
      const shown = follow(createGrowingMessageHtml("de"));
      let end = 0;
      while (end < text.length) {
        end = Math.min(text.length, end + 1 + random.below(12));
        const prefix = text.slice(0, end);
        expect(shown(prefix).shown, JSON.stringify(prefix)).toBe(
          renderMessageHtml(prefix, { language: "de" }),
        );
      }
    }
  });

  it("renders a finished line once, and grows the open end by text until its markup changes", () => {
    const shown = follow(createGrowingMessageHtml("de"));
    expect(shown('"Hallo."\nSie ').step).toEqual({
      restart: false,
      kept: '<span class="speech-text">"Hallo."</span>\n',
      open: "Sie ",
      addedText: "Sie ",
    });
    expect(shown('"Hallo."\nSie geht & "ruft').step).toEqual({
      restart: false,
      kept: "",
      open: 'Sie geht &amp; "ruft',
      addedText: 'geht & "ruft',
    });
    // The closing quote turns the text before it into speech.
    expect(shown('"Hallo."\nSie geht & "ruft"').step).toMatchObject({ addedText: null });
  });

  it.each([
    ["a new reply", "Neu\nda"],
    ["a marker that could reach back into kept lines", "Alt\nweiter\n<ZANTO_STORY>"],
  ])("starts over for %s", (_, next) => {
    const shown = follow(createGrowingMessageHtml("de"));
    shown("Alt\nweiter");
    const { shown: html, step } = shown(next);
    expect(step.restart).toBe(true);
    expect(html).toBe(renderMessageHtml(next, { language: "de" }));
  });
});
