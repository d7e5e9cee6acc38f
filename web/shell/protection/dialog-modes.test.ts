import { describe, expect, it } from "vitest";
import { submitProblem, type DataProtectionDialogMode } from "./dialog-modes";
import { recoveryKeyFileText } from "./recovery-key-file";

const TEN_WITH_EMOJI = "abcdefghi😀"; // 10 code points, 11 UTF-16 units
const NINE = "abcdefghi";

describe("the submit checks", () => {
  it.each<[string, DataProtectionDialogMode, [string, string, string], string | null]>([
    ["10 code points, one outside the BMP", "setup", [TEN_WITH_EMOJI, "", TEN_WITH_EMOJI], null],
    ["9 code points", "setup", [NINE, "", NINE], "minLength"],
    ["9 code points, even when repeated differently", "file-export", [NINE, "", "x"], "minLength"],
    [
      "a long enough password repeated differently",
      "backup-export",
      [TEN_WITH_EMOJI, "", "x"],
      "mismatch",
    ],
    ["a short new password in a change", "change", ["alt", NINE, NINE], "minLength"],
    [
      "an empty current password in a change",
      "change",
      ["", TEN_WITH_EMOJI, TEN_WITH_EMOJI],
      "password",
    ],
    ["an empty recovery key", "recover", ["", TEN_WITH_EMOJI, TEN_WITH_EMOJI], "password"],
    ["an empty password at the unlock", "unlock", ["", "", ""], "password"],
    ["an empty password for a backup file", "backup-import", ["", "", ""], "password"],
    ["an empty password for a single file", "file-import", ["", "", ""], "password"],
    ["a short password at the unlock", "unlock", ["kurz", "", ""], null],
  ])("%s", (_, mode, [password, newPassword, confirmPassword], problem) => {
    expect(submitProblem(mode, { password, newPassword, confirmPassword })).toBe(problem);
  });
});

describe("the recovery-key file", () => {
  it("has seven lines, an en dash in the first and no final line feed", () => {
    const text = recoveryKeyFileText("ZANTO-RK2-abc", "17.12.2026, 21:00:00");
    const lines = text.split("\n");
    expect(lines).toHaveLength(7);
    expect(lines[0]).toBe("ZANTO \u2013 Wiederherstellungsschlüssel");
    expect(lines[1]).toBe("Erstellt: 17.12.2026, 21:00:00");
    expect([lines[2], lines[3], lines[4]]).toEqual(["", "ZANTO-RK2-abc", ""]);
    expect(text.endsWith("\n")).toBe(false);
  });
});
