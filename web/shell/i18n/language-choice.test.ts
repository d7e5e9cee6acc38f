import { signal } from "@preact/signals";
import { describe, expect, it, vi } from "vitest";
import type { Language } from "../languages";
import { loadBaseStrings } from "./base-strings/base-strings";
import type { NamedRecord } from "./default-profile-names";
import { createLanguageCells } from "./language-cells";
import { createLanguageChoice } from "./language-choice";

interface SetUpOptions {
  lang?: Language;
  saveFails?: boolean;
  /** Stands in for the texts' loader; the real base-text loader when left out. */
  loadTexts?: (code: Language) => Promise<boolean>;
}

function setUp(options: SetUpOptions = {}) {
  const lang = signal<Language>(options.lang ?? "de");
  const { uiStrings } = createLanguageCells(lang);
  const profiles = {
    characters: signal<readonly NamedRecord[]>([
      { id: "default_char", name: "KI-Charakter" },
      { id: "char_2", name: "Spieler" },
    ]),
    players: signal<readonly NamedRecord[]>([{ id: "default_player", name: "Spieler" }]),
    groups: signal<readonly NamedRecord[]>([{ id: "default_group", name: "Meine Runde" }]),
  };
  const deps = {
    lang,
    uiStrings,
    profiles,
    languagePickerOpen: signal(true),
    statusLine: signal("⚪ System bereit. Wähle ein Modell."),
    koboldStatus: signal("ready"),
    normalizeAllStorylines: vi.fn(),
    saveSetting: vi.fn(() =>
      options.saveFails ? Promise.reject(new Error("Speichern fehlgeschlagen")) : Promise.resolve(),
    ),
    reportSaveFailure: vi.fn(),
    loadTexts: vi.fn(options.loadTexts ?? loadBaseStrings),
  };
  return { ...deps, choice: createLanguageChoice(deps) };
}

const names = (list: readonly NamedRecord[]) => list.map((record) => record.name);

describe("switchLanguage", () => {
  it("applies the choice, renames the untouched defaults and stores the code at once", async () => {
    const page = setUp();
    await page.choice.switchLanguage("en");
    expect(page.lang.value).toBe("en");
    expect(page.normalizeAllStorylines).toHaveBeenCalledOnce();
    expect(page.languagePickerOpen.value).toBe(false);
    expect(names(page.profiles.characters.value)).toEqual(["AI Character", "Spieler"]);
    expect(names(page.profiles.players.value)).toEqual(["Player"]);
    expect(names(page.profiles.groups.value)).toEqual(["Meine Runde"]);
    expect(page.statusLine.value).toBe("🟢 AI is ready!");
    expect(page.saveSetting).toHaveBeenCalledWith("setting_language", "en");
  });

  it.each(["xx", "EN", "en-GB", "", "__proto__"])(
    "ignores %j and leaves the picker open",
    async (code) => {
      const page = setUp();
      await page.choice.switchLanguage(code);
      expect(page.lang.value).toBe("de");
      expect(page.languagePickerOpen.value).toBe(true);
      expect(page.normalizeAllStorylines).not.toHaveBeenCalled();
      expect(page.saveSetting).not.toHaveBeenCalled();
      expect(page.loadTexts).not.toHaveBeenCalled();
    },
  );

  it("keeps the language when storing it fails and reports the failure", async () => {
    const page = setUp({ saveFails: true });
    await page.choice.switchLanguage("pl");
    await vi.waitFor(() => {
      expect(page.reportSaveFailure).toHaveBeenCalledWith(new Error("Speichern fehlgeschlagen"));
    });
    expect(page.lang.value).toBe("pl");
  });
});

describe("applyLanguage", () => {
  it("applies the settings select's choice without writing anything itself", async () => {
    const page = setUp();
    await page.choice.applyLanguage("pl");
    expect(page.lang.value).toBe("pl");
    expect(page.normalizeAllStorylines).toHaveBeenCalledOnce();
    expect(names(page.profiles.characters.value)).toEqual(["Postać SI", "Spieler"]);
    expect(page.statusLine.value).toBe("🟢 SI jest gotowa!");
    expect(page.saveSetting).not.toHaveBeenCalled();
  });
});

describe("a language whose texts load later", () => {
  it.each(["switchLanguage", "applyLanguage"] as const)(
    "%s keeps the current language until they arrive, and when they do not",
    async (way) => {
      const loads: ((loaded: boolean) => void)[] = [];
      const page = setUp({
        loadTexts: () =>
          new Promise((resolve) => {
            loads.push(resolve);
          }),
      });
      const choosing = page.choice[way]("fr");
      expect(page.loadTexts).toHaveBeenCalledWith("fr");
      expect(page.lang.value).toBe("de");
      loads[0]?.(false);
      await choosing;
      expect(page.lang.value).toBe("de");
      expect(page.statusLine.value).toBe("⚪ System bereit. Wähle ein Modell.");
      expect(names(page.profiles.characters.value)).toEqual(["KI-Charakter", "Spieler"]);
      expect(page.languagePickerOpen.value).toBe(true);
      expect(page.normalizeAllStorylines).not.toHaveBeenCalled();
      expect(page.saveSetting).not.toHaveBeenCalled();
    },
  );

  it("gives the later of two quick choices, whichever texts arrive first", async () => {
    const pending = new Map<Language, (loaded: boolean) => void>();
    const page = setUp({
      loadTexts: (code) =>
        new Promise((resolve) => {
          pending.set(code, resolve);
        }),
    });
    const first = page.choice.applyLanguage("fr");
    const second = page.choice.applyLanguage("en");
    pending.get("en")?.(true);
    await second;
    pending.get("fr")?.(true);
    await first;
    expect(page.lang.value).toBe("en");
    expect(page.normalizeAllStorylines).toHaveBeenCalledOnce();
  });
});

describe("renameDefaultProfiles", () => {
  it("renames a default still named in another language and keeps untouched lists", () => {
    const page = setUp({ lang: "fr" });
    page.profiles.characters.value = [{ id: "default_char", name: "AI Character" }];
    const players = page.profiles.players.value;
    page.choice.renameDefaultProfiles("fr");
    expect(names(page.profiles.characters.value)).toEqual(["Personnage IA"]);
    expect(names(page.profiles.players.value)).toEqual(["Joueur"]);
    expect(page.profiles.players.value).not.toBe(players);
  });

  it("keeps every other field of a renamed profile and replaces the list", () => {
    const page = setUp();
    const before = page.profiles.characters.value;
    const profile = { id: "default_char", name: "KI-Charakter", voice: "female_01.wav" };
    page.profiles.characters.value = [profile];
    page.choice.renameDefaultProfiles("nl");
    expect(page.profiles.characters.value).toEqual([{ ...profile, name: "AI-Karakter" }]);
    expect(profile.name).toBe("KI-Charakter");
    expect(page.profiles.characters.value).not.toBe(before);
  });

  it("leaves a list alone when nothing in it changes", () => {
    const page = setUp();
    const groups = page.profiles.groups.value;
    page.choice.renameDefaultProfiles("en");
    expect(page.profiles.groups.value).toBe(groups);
  });

  it("does nothing for a code outside the seven", () => {
    const page = setUp();
    const characters = page.profiles.characters.value;
    page.choice.renameDefaultProfiles("xx");
    expect(page.profiles.characters.value).toBe(characters);
  });
});

describe("serverStatusText", () => {
  it.each([
    ["ready", "🟢 KI ist einsatzbereit!"],
    ["loading", "🟡 Lade Modell..."],
    ["stopping", "🟡 Stoppe KI..."],
    ["stopped", "⚪ System bereit. Wähle ein Modell."],
    ["anything", "⚪ System bereit. Wähle ein Modell."],
  ])("%s gives %s", (status, text) => {
    const page = setUp();
    page.koboldStatus.value = status;
    expect(page.choice.serverStatusText()).toBe(text);
  });
});
