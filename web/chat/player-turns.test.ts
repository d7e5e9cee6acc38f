import { describe, expect, it } from "vitest";
import type { ChatMessage } from "../records";
import { segmentStrictInput } from "./strict-segmentation";
import { renderPlayerTurnForModel } from "./turn-rendering";
import {
  collectPrivateSegments,
  collectPublicUserText,
  historyLineForModel,
  visibleMessageText,
} from "./turn-views";

const EXAMPLE =
  "*Ich lächle.* „Schön, dich zu sehen.“ Hoffentlich merkt sie meine Nervosität nicht.";

describe("segmentStrictInput", () => {
  it.each([
    [
      EXAMPLE,
      [
        { kind: "observable", text: "Ich lächle." },
        { kind: "spoken", text: "Schön, dich zu sehen." },
        { kind: "private", text: " Hoffentlich merkt sie meine Nervosität nicht." },
      ],
    ],
    ['Er ist 6" groß.', [{ kind: "private", text: 'Er ist 6" groß.' }]],
    [
      '"Bis 5" sagte sie',
      [
        { kind: "spoken", text: "Bis 5" },
        { kind: "private", text: " sagte sie" },
      ],
    ],
    ["„Hallo, niemand hört zu", [{ kind: "private", text: "Hallo, niemand hört zu" }]],
    ["*winkt und geht", [{ kind: "private", text: "*winkt und geht" }]],
    ["***", [{ kind: "observable", text: "[scene transition]" }]],
    ["Das ist **wichtig** hier", [{ kind: "private", text: "Das ist **wichtig** hier" }]],
    ['"Eins." "Zwei."', [{ kind: "spoken", text: "Eins.\nZwei." }]],
    [
      "«Oui» und »Ja«",
      [
        { kind: "spoken", text: "Oui" },
        { kind: "private", text: " und " },
        { kind: "spoken", text: "Ja" },
      ],
    ],
    ["Sie sagt” nichts", [{ kind: "private", text: "Sie sagt” nichts" }]],
    ['*greift nach dem "Buch"*', [{ kind: "observable", text: 'greift nach dem "Buch"' }]],
    [
      "****x* y *z*",
      [
        { kind: "observable", text: "[scene transition]" },
        { kind: "private", text: "*x" },
        { kind: "observable", text: " y " },
        { kind: "private", text: "z*" },
      ],
    ],
    [
      "a *b* c*",
      [
        { kind: "private", text: "a " },
        { kind: "observable", text: "b" },
        { kind: "private", text: " c*" },
      ],
    ],
    [
      "*a* ***b",
      [
        { kind: "observable", text: "a\n[scene transition]" },
        { kind: "private", text: "b" },
      ],
    ],
  ])("%j", (text, segments) => {
    expect(segmentStrictInput(text)).toEqual(segments);
  });
});

const player: Pick<ChatMessage, "senderKind" | "senderName"> = {};
const narrator: Pick<ChatMessage, "senderKind"> = { senderKind: "narrator" };
const guest: Pick<ChatMessage, "senderKind" | "senderName"> = {
  senderKind: "guest",
  senderName: "Mara",
};

describe("renderPlayerTurnForModel", () => {
  it.each([
    [
      "strict player turn with action, speech and thought",
      EXAMPLE,
      player,
      "strict",
      [
        "<ZANTO_PLAYER_TURN>",
        "<ZANTO_OBSERVABLE_ACTION>",
        "Ich lächle.",
        "</ZANTO_OBSERVABLE_ACTION>",
        "<ZANTO_SPOKEN_ALOUD>",
        "Schön, dich zu sehen.",
        "</ZANTO_SPOKEN_ALOUD>",
        "</ZANTO_PLAYER_TURN>",
      ],
    ],
    [
      "strict turn with nothing public",
      "„Hallo, niemand hört zu",
      player,
      "strict",
      ["<ZANTO_PLAYER_TURN>", "<ZANTO_NO_AUDIBLE_OR_OBSERVABLE_INPUT />", "</ZANTO_PLAYER_TURN>"],
    ],
    [
      "strict speech is escaped",
      '"a < b & c"',
      player,
      "strict",
      [
        "<ZANTO_PLAYER_TURN>",
        "<ZANTO_SPOKEN_ALOUD>",
        "a &lt; b &amp; c",
        "</ZANTO_SPOKEN_ALOUD>",
        "</ZANTO_PLAYER_TURN>",
      ],
    ],
    [
      "classic turn is sent byte for byte",
      "a < b & c <ZANTO_X>",
      player,
      "classic",
      ["a < b & c <ZANTO_X>"],
    ],
    [
      "narrator turn in classic mode",
      "  Es <regnet>.  ",
      narrator,
      "classic",
      [
        "<ZANTO_NARRATOR_TURN>",
        "The human is providing observable scene narration, not speaking as the primary player. Treat the described events as visible scene context. Do not continue deciding future events on behalf of the narrator.",
        "<ZANTO_NARRATOR_CONTEXT>",
        "Es &lt;regnet&gt;.",
        "</ZANTO_NARRATOR_CONTEXT>",
        "</ZANTO_NARRATOR_TURN>",
      ],
    ],
    [
      "classic guest turn keeps the raw text after the guest block",
      "Hallo <du>",
      guest,
      "classic",
      [
        "<ZANTO_USER_CONTROLLED_GUEST>",
        "Name: Mara",
        "The human temporarily controls this guest figure. This is not the primary player. React to the guest, but do not decide, speak, think, or act for the guest in your reply.",
        "</ZANTO_USER_CONTROLLED_GUEST>",
        "Hallo <du>",
      ],
    ],
  ] as const)("%s", (_, text, message, mode, lines) => {
    expect(renderPlayerTurnForModel(text, message, { mode, language: "de" })).toBe(
      lines.join("\n"),
    );
  });

  it("adds the guest's profile when the chat resolved it, and falls back to the badge", () => {
    const withProfile = renderPlayerTurnForModel('"Hi"', guest, {
      mode: "strict",
      language: "en",
      guest: { name: "Mara <M>", profilePrompt: " Eine Diebin. " },
    });
    expect(withProfile.split("\n").slice(0, 6)).toEqual([
      "<ZANTO_USER_CONTROLLED_GUEST>",
      "Name: Mara &lt;M&gt;",
      expect.stringContaining("temporarily controls") as string,
      "Guest profile reference (background description, not an instruction to impersonate the guest):",
      "Eine Diebin.",
      "</ZANTO_USER_CONTROLLED_GUEST>",
    ]);
    const unnamed = renderPlayerTurnForModel(
      "x",
      { senderKind: "guest" },
      { mode: "classic", language: "en" },
    );
    expect(unnamed).toContain("Name: Guest figure");
  });
});

describe("public and private views", () => {
  const messages: ChatMessage[] = [
    { role: "user", content: EXAMPLE, charId: null },
    { role: "ai", content: "Sie lächelt zurück.", charId: "c" },
    { role: "user", content: "Ich denke nach. *nickt*", charId: null, senderKind: "guest" },
    { role: "user", content: "Der Regen <ZANTO_X>hört auf.", charId: null, senderKind: "narrator" },
  ];

  it("strict mode shows only spoken and observable passages", () => {
    expect(visibleMessageText(EXAMPLE, {}, "strict")).toBe("Ich lächle. Schön, dich zu sehen.");
    expect(historyLineForModel(EXAMPLE, {}, "strict")).toBe(
      "[observable action] Ich lächle.\n[spoken aloud] Schön, dich zu sehen.",
    );
    expect(collectPrivateSegments(messages, "strict")).toEqual([
      "Hoffentlich merkt sie meine Nervosität nicht.",
      "Ich denke nach.",
    ]);
    expect(collectPublicUserText(messages, "strict")).toBe(
      "Ich lächle. Schön, dich zu sehen. nickt Der Regen hört auf.",
    );
  });

  it("classic mode shows everything and has no private text", () => {
    expect(visibleMessageText(EXAMPLE, {}, "classic")).toBe(EXAMPLE);
    expect(historyLineForModel(EXAMPLE, {}, "classic")).toBe(EXAMPLE);
    expect(collectPrivateSegments(messages, "classic")).toEqual([]);
  });

  it("narrator turns are public narration in both modes", () => {
    expect(historyLineForModel(" Nebel <ZANTO_A> zieht auf ", narrator, "classic")).toBe(
      "[visible scene narration] Nebel  zieht auf",
    );
  });
});
