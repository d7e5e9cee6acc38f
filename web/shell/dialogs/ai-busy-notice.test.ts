import { describe, expect, it } from "vitest";
import { aiBusyNoticeText } from "./ai-busy-notice";

describe("the AI busy notice", () => {
  it.each([
    [
      "de",
      null,
      "Die Text-KI bearbeitet bereits eine andere ZANTO-Aufgabe. Warte bitte, bis sie abgeschlossen ist.",
    ],
    [
      "de",
      "Abschnitt 2 von 3",
      "Die Text-KI aktualisiert gerade die bisherige Handlung. Abschnitt 2 von 3 Danach kannst du die nächste Nachricht senden.",
    ],
    [
      "fr",
      "Part 2 of 3",
      "The text AI is updating Story so far. Part 2 of 3 You can send the next message afterwards.",
    ],
  ])("in %s with progress %s", (language, progress, text) => {
    expect(aiBusyNoticeText(language, progress)).toBe(text);
  });
});
