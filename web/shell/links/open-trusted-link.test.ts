import { afterEach, describe, expect, it, vi } from "vitest";
import { useTransport } from "../bridge";
import { createFakeTransport, type FakeHandler } from "../fake-transport";
import type { TrustedLinkKey } from "../trusted-links";
import { createTrustedLinkOpener } from "./open-trusted-link";

const REFUSED = "Nicht freigegebenes externes Linkziel.";
const OPENER_FAILED = "Not allowed to open url";

interface Case {
  readonly name: string;
  readonly key: TrustedLinkKey;
  readonly language: string;
  readonly native: FakeHandler | null;
  readonly opener: FakeHandler;
  readonly opened: readonly string[];
  readonly box: string | null;
}

const fails = (text: string) => () => {
  throw new Error(text);
};
const answers = () => null;

const CASES: Case[] = [
  {
    name: "the native side opens the page: nothing is shown",
    key: "koboldCpp",
    language: "de",
    native: answers,
    opener: answers,
    opened: [],
    box: null,
  },
  {
    name: "a refused web site opens through the opener",
    key: "website",
    language: "en",
    native: fails(REFUSED),
    opener: answers,
    opened: ["https://zanto.example/"],
    box: null,
  },
  {
    name: "a refused download page has no fallback",
    key: "koboldCpp",
    language: "en",
    native: fails(REFUSED),
    opener: answers,
    opened: [],
    box: [
      "The browser could not be opened.",
      "",
      `Technical message: ${REFUSED}`,
      "",
      "Copy this verified address manually if needed:",
      "https://github.com/LostRuins/koboldcpp/releases",
    ].join("\n"),
  },
  {
    name: "a missing command opens any page through the opener",
    key: "huggingFace",
    language: "de",
    native: null,
    opener: answers,
    opened: ["https://huggingface.co/models?library=gguf&sort=trending"],
    box: null,
  },
  {
    name: "an English refusal of the lore site, opener failing too, in German",
    key: "loreWebsite",
    language: "de",
    native: fails("External link target is NOT ALLOWED"),
    opener: fails(OPENER_FAILED),
    opened: ["https://zanto.example/lore/"],
    box: [
      "ZANTO läuft noch mit einer älteren nativen Seite, die die ZANTO-Website nicht freigibt. " +
        "Schließe ZANTO und einen laufenden Entwicklungsserver vollständig, ersetze die " +
        "Hauptquelldatei der nativen Seite und ihre Fensterberechtigungsdatei, bereinige den " +
        "nativen Build einmal und starte ZANTO erneut.",
      "",
      "Technische Meldungen:",
      "External link target is NOT ALLOWED",
      OPENER_FAILED,
      "",
      "Geprüfte Adresse:",
      "https://zanto.example/lore/",
    ].join("\n"),
  },
  {
    name: "the refused lore site with a failing opener in French reads English",
    key: "loreWebsite",
    language: "fr",
    native: fails(REFUSED),
    opener: fails(OPENER_FAILED),
    opened: ["https://zanto.example/lore/"],
    box: [
      "ZANTO is still running with an older native side that does not allow the ZANTO " +
        "website. Close ZANTO and any development server completely, replace the native " +
        "side's main source file and its window permission file, clean the native build once " +
        "and start ZANTO again.",
      "",
      "Technical messages:",
      REFUSED,
      OPENER_FAILED,
      "",
      "Verified address:",
      "https://zanto.example/lore/",
    ].join("\n"),
  },
  {
    name: "a missing command in any spelling, opener failing, in French",
    key: "allTalk",
    language: "fr",
    native: fails("command   OPEN_TRUSTED_URL  not found"),
    opener: fails(OPENER_FAILED),
    opened: ["https://github.com/erew123/alltalk_tts/wiki/AllTalk-V2-QuickStart-Guide"],
    box: [
      "The browser could not be opened.",
      "",
      "Technical messages:",
      "command   OPEN_TRUSTED_URL  not found",
      OPENER_FAILED,
      "",
      "Copy this verified address manually if needed:",
      "https://github.com/erew123/alltalk_tts/wiki/AllTalk-V2-QuickStart-Guide",
    ].join("\n"),
  },
  {
    name: "the words out of order are no missing command",
    key: "website",
    language: "de",
    native: fails("command not found: open_trusted_url"),
    opener: answers,
    opened: [],
    box: [
      "Der Browser konnte nicht geöffnet werden.",
      "",
      "Technische Meldung: command not found: open_trusted_url",
      "",
      "Kopiere diese geprüfte Adresse bei Bedarf manuell:",
      "https://zanto.example/",
    ].join("\n"),
  },
];

afterEach(() => {
  vi.restoreAllMocks();
});

describe("openTrustedLink", () => {
  it.each(CASES)("$name", async (c) => {
    const handlers: Record<string, FakeHandler> = { "plugin:opener|open_url": c.opener };
    if (c.native) handlers.open_trusted_url = c.native;
    const transport = createFakeTransport(handlers);
    useTransport(transport);
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const boxes: unknown[] = [];
    const open = createTrustedLinkOpener({
      showMessage: (message, options) => {
        boxes.push({ message, ...options });
        return Promise.resolve();
      },
      language: () => c.language,
      helpTitle: () => "📖 Help",
    });

    await open(c.key);

    expect(transport.calls[0]).toEqual({ name: "open_trusted_url", args: { target: c.key } });
    const opened = transport.calls
      .filter((call) => call.name === "plugin:opener|open_url")
      .map((call) => call.args.url);
    expect(opened).toEqual(c.opened);
    expect(boxes).toEqual(
      c.box === null ? [] : [{ message: c.box, title: "📖 Help", kind: "error" }],
    );
    expect(log.mock.calls.map((call) => call[0] as unknown)).toEqual(
      c.box === null ? [] : ["Could not open trusted help URL:"],
    );
  });
});
