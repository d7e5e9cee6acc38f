import { bench, describe } from "vitest";
import { joinContinuation } from "./continuation";
import { buildTheaterStagePrompt } from "./stage-prompt";
import { loreEntry, role, stagedSession, turn } from "./theater-fixture";

// A long performance must not hold a turn up before its request leaves, and a completion must
// join at once. Target: under 10 ms each.

const roles = Array.from({ length: 16 }, (_, index) =>
  role(`r_${String(index)}`, `Rolle ${String(index)}`),
);
const messages = Array.from({ length: 2_000 }, (_, index) =>
  turn(
    `m_${String(index)}`,
    `r_${String(index % 16)}`,
    `Rolle ${String(index % 16)} blickt zum Turm ${String(index % 300)} und erzählt vom Hafen ${String(index)}.`,
  ),
);
const speaker = role("r_3", "Rolle 3");
const session = stagedSession({ roles, messages, nextInstruction: "Ein Sturm zieht auf." });
const lore = Array.from({ length: 300 }, (_, index) =>
  loreEntry(`Turm ${String(index)}`, `Turm ${String(index)}`, `Der Turm ${String(index)} ist alt.`),
);

describe("theater", () => {
  bench("stage prompt: 16 roles, 2,000 turns, 300 lore entries", () => {
    const [system] = buildTheaterStagePrompt(session, speaker, {
      language: "de",
      loreEntries: lore,
    });
    if (!system.content.includes("<lore>")) throw new Error("The prompt lost its lore.");
  });

  const base = "Sie erzählt von einer langen Reise über das Meer. ".repeat(600).slice(0, 30_000);
  const addition = "Dann lacht er leise und schaut hinaus zum Leuchtfeuer. "
    .repeat(230)
    .slice(0, 12_000);
  bench("join: 30,000-character turn and 12,000-character addition", () => {
    if (joinContinuation(base, addition, "de") === null) {
      throw new Error("The join brought nothing.");
    }
  });
});
