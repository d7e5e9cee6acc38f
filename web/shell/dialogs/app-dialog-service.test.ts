import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAppDialogs } from "./app-dialog-service";

describe("the app dialog queue", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const setUp = (language = "de") => {
    const lang = signal(language);
    return { lang, dialogs: createAppDialogs(lang) };
  };

  it("shows one box at a time, in call order, each settling when its own box closes", async () => {
    const { dialogs } = setUp();
    const settled: string[] = [];
    for (const text of ["first", "second", "third"]) {
      void dialogs.showMessage(text).then(() => settled.push(text));
    }
    expect(dialogs.currentAppDialog.value?.message).toBe("first");
    expect(dialogs.appDialogQueue.map((r) => r.message)).toEqual(["second", "third"]);

    dialogs.closeAppDialog(true);
    expect(dialogs.currentAppDialog.value).toBeNull();
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toEqual(["first"]);
    expect(dialogs.currentAppDialog.value?.message).toBe("second");

    dialogs.closeAppDialog(false);
    await vi.advanceTimersByTimeAsync(0);
    dialogs.closeAppDialog(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toEqual(["first", "second", "third"]);
    expect(dialogs.currentAppDialog.value).toBeNull();
  });

  it.each([
    [true, true],
    [false, false],
  ])("a confirmation closed with confirmed=%s answers %s", async (confirmed, answer) => {
    const { dialogs } = setUp();
    const result = dialogs.showConfirm("Delete?");
    dialogs.closeAppDialog(confirmed);
    await expect(result).resolves.toBe(answer);
  });

  it.each([
    ["  typed with spaces  ", true, "  typed with spaces  "],
    ["", true, ""],
    ["typed", false, null],
  ])("a prompt holding %j closed with confirmed=%s answers %j", async (text, confirmed, answer) => {
    const { dialogs } = setUp();
    const result = dialogs.showPrompt("Name?", "start");
    expect(dialogs.appDialogValue.value).toBe("start");
    dialogs.appDialogValue.value = text;
    dialogs.closeAppDialog(confirmed);
    await expect(result).resolves.toBe(answer);
  });

  it("starts a queued prompt from its own initial value", async () => {
    const { dialogs } = setUp();
    void dialogs.showPrompt("one", "a");
    void dialogs.showPrompt("two", "b");
    dialogs.appDialogValue.value = "changed";
    dialogs.closeAppDialog(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(dialogs.appDialogValue.value).toBe("b");
  });

  it("ignores a close with no box on screen", () => {
    const { dialogs } = setUp();
    expect(() => {
      dialogs.closeAppDialog(true);
    }).not.toThrow();
    expect(dialogs.currentAppDialog.value).toBeNull();
  });

  it.each([
    ["message", "info", "OK"],
    ["confirm", "warning", "Bestätigen"],
    ["prompt", "info", "Bestätigen"],
  ] as const)("a %s defaults to kind %s, title ZANTO and %s", (mode, kind, okLabel) => {
    const { dialogs } = setUp();
    const show = {
      message: () => dialogs.showMessage("m", { title: "", okLabel: "" }),
      confirm: () => dialogs.showConfirm("m", { title: "", okLabel: "" }),
      prompt: () => dialogs.showPrompt("m", undefined, { title: "", okLabel: "" }),
    }[mode];
    void show();
    expect(dialogs.currentAppDialog.value).toMatchObject({
      mode,
      kind,
      title: "ZANTO",
      okLabel,
      cancelLabel: "Abbrechen",
      initialValue: "",
    });
  });

  it("keeps the caller's options", () => {
    const { dialogs } = setUp();
    void dialogs.showConfirm("m", {
      title: "Quit",
      kind: "error",
      okLabel: "Exit",
      cancelLabel: "Stay",
    });
    expect(dialogs.currentAppDialog.value).toMatchObject({
      title: "Quit",
      kind: "error",
      okLabel: "Exit",
      cancelLabel: "Stay",
    });
  });

  it("labels buttons in the language of the moment of the request, English outside the table", async () => {
    const { lang, dialogs } = setUp("es");
    void dialogs.showMessage("one");
    lang.value = "xx";
    void dialogs.showConfirm("two");
    lang.value = "de";
    expect(dialogs.currentAppDialog.value?.okLabel).toBe("Aceptar");
    dialogs.closeAppDialog(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(dialogs.currentAppDialog.value).toMatchObject({
      okLabel: "Confirm",
      cancelLabel: "Cancel",
    });
  });
});
