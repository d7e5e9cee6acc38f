import { describe, expect, it } from "vitest";
import type { OutputMeasure } from "../../ai";
import { buildTheaterContinuationMessages, joinContinuation } from "./continuation";
import { containsStageLeak, echoesSource } from "./stage-leak";
import { role, stagedSession, turn } from "./theater-fixture";
import { isTheaterTurnTruncated } from "./truncation";
import { extractTheaterTurn } from "./turn-extraction";

describe("the stage-leak test", () => {
  it.each([
    ["<history>", true],
    ["</Scenario>", true],
    ['<active_role name="x">', true],
    ["=== LOREBOOK", true],
    ["==Director Note", true],
    ["ZANTO_TURN here", true],
    ["<lorem>", false],
    ["= LOREBOOK", false],
    ["ZANTO_TURNS", false],
    ["Ein ganz normaler Satz.", false],
  ])("%s → %s", (text, leaks) => {
    expect(containsStageLeak(text)).toBe(leaks);
  });
});

describe("the echo test", () => {
  const scenario = "Ein verregneter Abend in einer kleinen Hafenkneipe am Ende der Welt.";
  it("finds a quoted source start whatever the case and spacing", () => {
    expect(
      echoesSource(
        `Also: EIN verregneter  Abend in einer\nkleinen Hafenkneipe am Ende der Welt.`,
        scenario,
        "de",
      ),
    ).toBe(true);
    expect(echoesSource("Ein verregneter Abend.", scenario, "de")).toBe(false);
  });
  it("never counts a source shorter than 35 characters", () => {
    expect(echoesSource("Kurz und knapp.", "Kurz und knapp.", "de")).toBe(false);
  });
});

describe("turn extraction", () => {
  const session = stagedSession({
    messages: [turn("m1", "r_b", "Ben hebt sein Glas und lächelt in die Runde.")],
  });
  const anna = role("r_a", "Anna");
  it.each([
    ["<ZANTO_TURN>[Anna] Anna: Hallo zusammen.</ZANTO_TURN>", "Hallo zusammen."],
    ["```text\nAnna lacht.\n```", "Anna lacht."],
    ["<zanto_turn>  Sie nickt und geht", "Sie nickt und geht"],
    ["Vorrede <ZANTO_TURN></ZANTO_TURN>", "Vorrede"],
    ["[anna] bleibt", "[anna] bleibt"],
    ["<ZANTO_TURN><history>x</history></ZANTO_TURN>", ""],
    ["<ZANTO_TURN>   </ZANTO_TURN>", ""],
    ["Ein verregneter Abend in einer kleinen Hafenkneipe am Ende der Welt.", ""],
    ["Ben hebt sein Glas und lächelt in die Runde.", ""],
  ])("%j → %j", (raw, expected) => {
    expect(extractTheaterTurn(raw, session, anna, "de")).toBe(expected);
  });

  it("does not compare with a last turn that leaks stage context", () => {
    const leaky = stagedSession({
      messages: [turn("m1", "r_b", "Ben hebt sein Glas und lächelt in die Runde. <lore>")],
    });
    expect(
      extractTheaterTurn("Ben hebt sein Glas und lächelt in die Runde.", leaky, anna, "de"),
    ).not.toBe("");
  });
});

describe("the truncation test", () => {
  const measured =
    (outputTokens: number, exact: boolean, finishReason: string | null) =>
    (): Promise<OutputMeasure> =>
      Promise.resolve({ outputTokens, maxTokens: 500, exact, finishReason });
  it.each([
    ["finish length with few tokens", measured(10, true, "length"), true],
    ["finish MAX_TOKENS", measured(10, true, "MAX_TOKENS"), true],
    ["finish stop at the limit", measured(500, true, "stop"), false],
    ["exact 499 of 500", measured(499, true, null), true],
    ["exact 498 of 500", measured(498, true, null), false],
    ["estimated 475 of 500", measured(475, false, null), true],
    ["estimated 474 of 500", measured(474, false, null), false],
  ])("%s", async (_name, measure, cut) => {
    expect(await isTheaterTurnTruncated("<ZANTO_TURN>Sie geht", 500, measure)).toBe(cut);
  });

  it("takes a closed turn as complete without asking for a count", async () => {
    let asked = false;
    const measure = () => {
      asked = true;
      return Promise.resolve({
        outputTokens: 500,
        maxTokens: 500,
        exact: true,
        finishReason: "length",
      });
    };
    expect(
      await isTheaterTurnTruncated("<ZANTO_TURN>Ende.</ZANTO_TURN>\n```\n", 500, measure),
    ).toBe(false);
    expect(asked).toBe(false);
  });
});

describe("continuation", () => {
  it("sends the system message, the turn's last 12,000 characters and the instruction", () => {
    const long = `${"a".repeat(100)}${"b".repeat(12_000)}`;
    const messages = buildTheaterContinuationMessages(
      [
        { role: "system", content: "SYS" },
        { role: "user", content: "USER" },
      ],
      role("r_a", "Anna"),
      long,
    );
    expect(messages).toEqual([
      { role: "system", content: "SYS" },
      { role: "assistant", content: `<ZANTO_TURN>${"b".repeat(12_000)}</ZANTO_TURN>` },
      {
        role: "user",
        content:
          "Der sichtbare Beitrag von Anna wurde technisch am Token-Limit abgeschnitten. Setze exakt diesen Beitrag unmittelbar fort, ohne einen neuen Beitrag oder eine neue Szene zu beginnen. Wiederhole keinen bereits vorhandenen Satz und gib ausschließlich den neuen anschließenden Text zwischen <ZANTO_TURN> und </ZANTO_TURN> aus.",
      },
    ]);
  });

  it.each([
    ["a clinging comma", "Sie lacht", "  , sagt sie.", "Sie lacht, sagt sie."],
    ["a plain addition", "Sie lacht.", "Dann geht sie.", "Sie lacht. Dann geht sie."],
    [
      "a long overlap",
      "Er sagt: es regnet heute sehr",
      "es regnet heute sehr stark.",
      "Er sagt: es regnet heute sehr stark.",
    ],
    ["a short repeated word", "Sie sagt nein", "nein und geht.", "Sie sagt nein nein und geht."],
    ["too short", "Sie lacht.", " ok ", null],
    ["already contained", "Sie lacht laut und geht.", "LAUT und geht", null],
    ["nothing beyond the overlap", "Er sagt: es regnet heute sehr", "es regnet heute sehr!!", null],
  ])("%s", (_name, base, addition, joined) => {
    expect(joinContinuation(base, addition, "de")).toBe(joined);
  });

  it("cuts the joined turn at 30,000 characters", () => {
    const joined = joinContinuation("x".repeat(29_990), "y".repeat(50), "de");
    expect(joined).toHaveLength(30_000);
    expect(joined?.endsWith("y".repeat(9))).toBe(true);
  });
});
