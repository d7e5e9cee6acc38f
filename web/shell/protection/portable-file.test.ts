import { describe, expect, it } from "vitest";
import { useTransport } from "../bridge";
import { createFakeTransport } from "../fake-transport";
import { createPortableFileDecoder } from "./portable-file";

// Opening a portable file: the password loop of an encrypted one, the warning of a plain one.

function harness(passwords: (string | null)[], confirm: boolean) {
  const transport = createFakeTransport({
    decrypt_portable_file: (args) => {
      if (args.password !== "richtig") {
        throw new Error("Passwort falsch oder verschlüsselte Daten beschädigt.");
      }
      return args.contentType === "lore" ? '{"format":"zanto-lore-entry"}' : "kein JSON";
    },
  });
  useTransport(transport);
  const shown: string[] = [];
  const decode = createPortableFileDecoder({
    askFilePassword: () => Promise.resolve(passwords.shift() ?? null),
    showMessage: (text) => {
      shown.push(text);
      return Promise.resolve();
    },
    showConfirm: (text) => {
      shown.push(text);
      return Promise.resolve(confirm);
    },
    language: () => "de",
  });
  return { transport, shown, decode };
}

const ENCRYPTED = JSON.stringify({ format: "zanto-encrypted-portable" });

describe("decoding a portable file", () => {
  it("asks again after a wrong password and returns the parsed plaintext", async () => {
    const h = harness(["falsch", "richtig"], false);
    await expect(h.decode(ENCRYPTED, "lore", "Lorebook")).resolves.toEqual({
      format: "zanto-lore-entry",
    });
    expect(h.shown).toEqual(["Passwort falsch oder verschlüsselte Daten beschädigt."]);
    expect(h.transport.calls.map((call) => call.args.contentType)).toEqual(["lore", "lore"]);
  });

  it("asks again when the plaintext is not JSON, and answers null on cancel", async () => {
    const h = harness(["richtig", null], false);
    await expect(h.decode(ENCRYPTED, "profile", "Profil")).resolves.toBeNull();
    expect(h.shown).toHaveLength(1);
  });

  it("takes a plain file only after the warning, and throws on a file that is not JSON", async () => {
    const declined = harness([], false);
    await expect(declined.decode('{"a":1}', "lore", "Lorebook")).resolves.toBeNull();
    expect(declined.shown[0]).toContain("unverschlüsselt");
    const accepted = harness([], true);
    await expect(accepted.decode('{"a":1}', "lore", "Lorebook")).resolves.toEqual({ a: 1 });
    await expect(accepted.decode("{", "lore", "Lorebook")).rejects.toThrow(SyntaxError);
    expect(accepted.transport.calls).toEqual([]);
  });
});
