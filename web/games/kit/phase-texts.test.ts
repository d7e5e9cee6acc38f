import { expect, it } from "vitest";
import { phaseTexts } from "./phase-texts";

const WORDS = {
  title: "Spiel",
  pause: "Pause",
  resume: "Weiter",
  start: "Start",
  lost: "Verloren",
  again: "Neues Spiel",
};

it.each([
  ["ready", "Spiel", "Start"],
  ["playing", "Spiel", "Neues Spiel"],
  ["paused", "Pause", "Weiter"],
  ["lost", "Verloren", "Neues Spiel"],
  ["won", "Gewonnen", "Neues Spiel"],
  ["level", "Geschafft", "Nächstes Level"],
])("names the %s phase", (phase, heading, button) => {
  const own = {
    won: { heading: "Gewonnen" },
    level: { heading: "Geschafft", button: "Nächstes Level" },
  };
  expect(phaseTexts(phase, WORDS, own)).toEqual({ heading, button });
});
