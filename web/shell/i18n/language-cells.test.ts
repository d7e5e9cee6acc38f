import { signal } from "@preact/signals";
import { describe, expect, it } from "vitest";
import type { Language } from "../languages";
import { loadBaseStrings } from "./base-strings/base-strings";
import { createLanguageCells, englishBackedCell, languageCell } from "./language-cells";

describe("language cells", () => {
  it("follow the interface language at once", async () => {
    const lang = signal<Language>("de");
    const { uiStrings } = createLanguageCells(lang);
    expect(uiStrings.value.sysWait).toBe("⚪ System bereit. Wähle ein Modell.");
    // The language changes only once its texts are in, as the language choice does it.
    expect(await loadBaseStrings("it")).toBe(true);
    expect(uiStrings.value.sysWait).toBe("⚪ System bereit. Wähle ein Modell.");
    lang.value = "it";
    expect(uiStrings.value.sysWait).toBe("⚪ Sistema pronto. Scegli un modello.");
    expect(uiStrings.value.ttsOnline).toBe("AllTalk is reachable.");
  });

  it.each([
    ["de", "Vorlage", "Vorlage"],
    ["en", "Template", "Template"],
    ["it", "Vorlage", "Template"],
  ] as const)(
    "in %s a German-backed table reads %s, an English-backed one %s",
    (code, german, english) => {
      const lang = signal<Language>(code);
      const table = { de: "Vorlage", en: "Template" };
      expect(languageCell(lang, table).value).toBe(german);
      expect(englishBackedCell(lang, table).value).toBe(english);
    },
  );
});
