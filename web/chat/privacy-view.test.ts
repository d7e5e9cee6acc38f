import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { ChatMessage } from "../records";
import { createPrivacyMemo, privacyView } from "./privacy-view";
import { leaksPrivateText } from "./private-guard";
import { collectPrivateSegments, collectPublicUserText } from "./turn-views";

const SECRET = "Ich habe das gestohlene Amulett in meiner linken Stiefelsohle versteckt.";
const HISTORY: ChatMessage[] = [
  { role: "user", content: `*setzt sich* „Ein Bier.“ ${SECRET}`, charId: null },
  { role: "ai", content: "Der Wirt nickt.", charId: "c" },
  { role: "user", content: "„Danke.“ Sie ist müde.", charId: null, senderKind: "guest" },
  { role: "user", content: "Es regnet <heftig>.", charId: null, senderKind: "narrator" },
];
const LEAK = "Du hast das gestohlene Amulett in deiner linken Stiefelsohle versteckt.";

function turn(content: string): ChatMessage {
  return { role: "user", content, charId: null };
}

describe("privacyView", () => {
  it("gives the same private and public text as the views of the whole history", () => {
    const view = privacyView(HISTORY, "strict", "de", createPrivacyMemo());
    expect(view.privateTexts).toEqual(collectPrivateSegments(HISTORY, "strict"));
    expect(view.publicText).toBe(collectPublicUserText(HISTORY, "strict"));
  });

  it("reads each turn as the views of that turn alone, in either mode", () => {
    // Delimiters of every kind, doubled and unbalanced, between words, blanks and markers.
    const piece = fc.constantFrom(
      ...["*", "**", "***", '"', "„", "“", "”", "«", "»", "‹", "›", "5", " ", "\n"],
      ...["Wort", "leise", "<heftig>", "</i>", " \t "],
    );
    const message: fc.Arbitrary<ChatMessage> = fc.record({
      role: fc.constantFrom<ChatMessage["role"]>("user", "ai"),
      content: fc.array(piece, { maxLength: 16 }).map((pieces) => pieces.join("")),
      charId: fc.constant(null),
      senderKind: fc.constantFrom(undefined, "guest" as const, "narrator" as const),
    });
    const blank = (senderKind?: "narrator") => ({ ...turn(" \n "), senderKind });
    const examples = (["strict", "classic"] as const).flatMap((mode) =>
      [blank(), blank("narrator"), turn("*nickt* *"), turn('„Ja“ 5" "nein')].map(
        (example): [ChatMessage, "strict" | "classic"] => [example, mode],
      ),
    );
    fc.assert(
      fc.property(message, fc.constantFrom("strict" as const, "classic" as const), (one, mode) => {
        const view = privacyView([one], mode, "de", createPrivacyMemo());
        expect(view.privateTexts).toEqual(collectPrivateSegments([one], mode));
        expect(view.publicText).toBe(collectPublicUserText([one], mode));
      }),
      { examples, numRuns: 500 },
    );
  });

  it.each([
    ["a reply repeating private terms", LEAK, "", true],
    [
      "the same when the extra public text used those terms",
      LEAK,
      "Amulett Stiefelsohle linken gestohlene versteckt",
      false,
    ],
    ["an unrelated reply", "Der Wirt wischt den Tresen ab.", "", false],
  ])("checks %s as the guard does", (_, candidate, extra, leaks) => {
    const view = privacyView(HISTORY, "strict", "de", createPrivacyMemo());
    expect(view.leakCheck(extra)(candidate)).toBe(leaks);
    const reference = extra === "" ? view.publicText : `${view.publicText}\n${extra}`;
    expect(leaksPrivateText(candidate, view.privateTexts, reference, "de")).toBe(leaks);
  });

  it("answers as a fresh memo would while the history grows, shrinks and changes", () => {
    const reveal = turn(
      "„Ich habe das gestohlene Amulett in meiner linken Stiefelsohle versteckt.“",
    );
    const plot = turn("„Guten Morgen.“ Ich plane heimlich, den Schmied an die Wache zu verraten.");
    const plotLeak = "Du planst heimlich, den Schmied an die Wache zu verraten.";
    const histories = [
      HISTORY,
      [...HISTORY, plot],
      HISTORY,
      [HISTORY[0]!, reveal],
      HISTORY.slice(0, 2),
      [...HISTORY, reveal, plot],
    ];
    const memo = createPrivacyMemo();
    const checks = histories.map((history) =>
      privacyView(history, "strict", "de", memo).leakCheck(),
    );
    const answers = (candidate: string) =>
      histories.map((history, step) => {
        const fresh = privacyView(history, "strict", "de", createPrivacyMemo()).leakCheck();
        expect(checks[step]!(candidate)).toBe(fresh(candidate));
        return fresh(candidate);
      });
    expect(answers(LEAK)).toEqual([true, true, true, false, true, false]);
    expect(answers(plotLeak)).toEqual([false, true, false, false, false, true]);
    expect(answers(plot.content)).toEqual([false, true, false, false, false, true]);
  });

  it("reads an edited turn afresh with a memo that knew the old text", () => {
    const memo = createPrivacyMemo();
    privacyView(HISTORY, "strict", "de", memo);
    const edited = [{ ...HISTORY[0]!, content: "*setzt sich* „Ein Bier.“ Mir ist kalt." }];
    expect(privacyView(edited, "strict", "de", memo).privateTexts).toEqual(["Mir ist kalt."]);
    expect(privacyView(edited, "classic", "de", memo).privateTexts).toEqual([]);
  });
});
