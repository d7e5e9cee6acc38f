import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BASE_STRINGS_DE } from "../shell/i18n";
import { EMPTY_GGUF_METADATA } from "./gguf-metadata";
import { NOT_A_KOBOLD_EXECUTABLE } from "./server-texts";
import {
  createServerFixture,
  INSPECTION,
  settle,
  type ServerFixture,
} from "./test-support/server-control-fixture";

let fixture: ServerFixture;

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  vi.useFakeTimers({ now: 100_000 });
  fixture = createServerFixture();
});
afterEach(() => {
  fixture.control.dispose();
  fixture.ai.dispose();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function commandNames() {
  return fixture.commands.calls.map((call) => call.name);
}

/** A server this application started and the poll found ready. */
async function runningServer() {
  const { control, dialogs, http } = fixture;
  dialogs.fileAnswers.push("/models/mira.gguf");
  await control.startOrStopKobold();
  http.up = true;
  await control.pollHealth();
  await settle();
  fixture.commands.calls.length = 0;
  http.requested.length = 0;
}

describe("stopping", () => {
  it("asks first and does nothing when the user says no", async () => {
    await runningServer();
    fixture.dialogs.confirmAnswer = false;
    await fixture.control.startOrStopKobold();
    expect(fixture.dialogs.confirms).toEqual([BASE_STRINGS_DE.warnStopAi]);
    expect(fixture.ai.koboldStatus.value).toBe("ready");
    expect(commandNames()).toEqual([]);
  });

  it("waits in 300 ms steps until the server is silent, then clears the server's record", async () => {
    await runningServer();
    const { ai, control, http } = fixture;
    const stop = control.startOrStopKobold();
    await settle();
    expect(ai.koboldStatus.value).toBe("stopping");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysStop);
    expect(fixture.commands.calls).toEqual([
      { name: "stopKobold", args: "/opt/kobold/koboldcpp-linux-x64" },
    ]);

    await vi.advanceTimersByTimeAsync(1_000);
    http.up = false;
    await vi.advanceTimersByTimeAsync(199);
    expect(ai.koboldStatus.value).toBe("stopping");
    await vi.advanceTimersByTimeAsync(1);
    await stop;
    expect(ai.koboldStatus.value).toBe("stopped");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysStopped);
    expect(ai.loadedModel.loadedModelName.value).toBe("Kein Modell");
    expect(ai.templates.runningChatTemplate.value).toBeNull();
    expect(control.runningBackend.value).toBe("");
    expect(ai.trueContextLength.value).toBe(0);
    expect(control.lastKoboldStopAt.value).toBe(Date.now());

    await vi.advanceTimersByTimeAsync(999);
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysStopped);
    await vi.advanceTimersByTimeAsync(1);
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysWait);
    expect(fixture.dialogs.messages).toEqual([]);
  });

  it("keeps a server that still answers after 12,000 ms ready and says why", async () => {
    await runningServer();
    const { ai, control, http, dialogs } = fixture;
    const stop = control.startOrStopKobold();
    await vi.advanceTimersByTimeAsync(11_999);
    expect(ai.koboldStatus.value).toBe("stopping");
    await vi.advanceTimersByTimeAsync(1);
    await stop;
    expect(http.requested.filter((path) => path === "/api/extra/version")).toHaveLength(41);
    expect(ai.koboldStatus.value).toBe("ready");
    expect(control.koboldStopInProgress.value).toBe(false);
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysReady);
    expect(ai.loadedModel.loadedModelName.value).toBe("mira.gguf");
    expect(dialogs.messages).toEqual([
      {
        text: `${BASE_STRINGS_DE.koboldStopFailed}\n\n${BASE_STRINGS_DE.koboldStillRunning}`,
        title: BASE_STRINGS_DE.koboldSetupTitle,
        kind: "error",
      },
    ]);
  });

  it.each([
    { silent: true, status: "stopped", message: [] },
    {
      silent: false,
      status: "ready",
      message: [`${BASE_STRINGS_DE.koboldStopFailed}\n\nZugriff verweigert`],
    },
  ])(
    "judges a failed stop command by the server: silent $silent ends $status",
    async ({ silent, status, message }) => {
      await runningServer();
      const { ai, control, http, commands, dialogs } = fixture;
      commands.answers.stopKobold = () => Promise.reject(new Error("Zugriff verweigert"));
      http.up = !silent;
      const stop = control.startOrStopKobold();
      await vi.advanceTimersByTimeAsync(12_000);
      await stop;
      expect(ai.koboldStatus.value).toBe(status);
      expect(dialogs.messages.map((shown) => shown.text)).toEqual(message);
    },
  );

  it("ignores the button while a stop runs", async () => {
    await runningServer();
    const stop = fixture.control.startOrStopKobold();
    await settle();
    await fixture.control.startOrStopKobold();
    expect(fixture.dialogs.confirms).toHaveLength(1);
    fixture.http.up = false;
    await vi.advanceTimersByTimeAsync(300);
    await stop;
  });
});

describe("the restart guard", () => {
  it.each([
    { afterMs: 4_000, refused: true },
    { afterMs: 5_000, refused: false },
  ])("a start $afterMs ms after a stop is refused: $refused", async ({ afterMs, refused }) => {
    await runningServer();
    const { control, http, dialogs } = fixture;
    http.up = false;
    await control.startOrStopKobold();
    await vi.advanceTimersByTimeAsync(afterMs);
    await control.startOrStopKobold();
    if (refused) {
      expect(dialogs.messages).toEqual([
        { text: BASE_STRINGS_DE.errWaitMemory, title: "⏳ Wait / Warte", kind: "warning" },
      ]);
      expect(dialogs.fileDialogs).toHaveLength(1);
    } else {
      expect(dialogs.messages).toEqual([]);
      expect(dialogs.fileDialogs).toHaveLength(2);
    }
  });
});

describe("starting", () => {
  it("starts the chosen model with the profile's options and stays loading until it answers", async () => {
    const { ai, control, dialogs, commands, saved } = fixture;
    ai.hardwareProfile.value = { ...ai.hardwareProfile.value, memoryMode: "low" };
    dialogs.fileAnswers.push("  /models/mira.gguf ");
    await control.startOrStopKobold();
    expect(dialogs.fileDialogs[0]).toEqual({
      title: BASE_STRINGS_DE.selectModelFile,
      filters: [{ name: "GGUF-Modelle", extensions: ["gguf"] }],
      defaultPath: "/models",
    });
    expect(commands.calls.find((call) => call.name === "startKobold")?.args).toEqual({
      koboldPath: "/opt/kobold/koboldcpp-linux-x64",
      modelPath: "/models/mira.gguf",
      contextSize: 8_192,
      launchOptions: {
        backend: "auto",
        gpuLayers: null,
        threads: null,
        batchSize: 128,
        compatibility: "normal",
        chatTemplate: { mode: "auto", adapterPath: "" },
      },
    });
    expect(ai.koboldStatus.value).toBe("loading");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysLoading);
    expect(control.runningBackend.value).toBe("cuda");
    expect(ai.templates.runningModelPath.value).toBe("/models/mira.gguf");
    expect(ai.templates.koboldVersion.value).toBe("1.98.1");
    expect(ai.trueContextLength.value).toBe(8_192);
    expect(saved).toEqual([]);
  });

  it("takes up a server that already answers without asking for anything", async () => {
    const { ai, control, dialogs, commands, http } = fixture;
    http.up = true;
    ai.templates.externalTemplateChanged.value = true;
    await control.startOrStopKobold();
    await settle();
    expect(ai.koboldStatus.value).toBe("ready");
    expect(ai.templates.externalTemplateChanged.value).toBe(false);
    expect(ai.trueContextLength.value).toBe(16_384);
    expect(dialogs.fileDialogs).toEqual([]);
    expect(commands.calls).toEqual([]);
  });

  it.each([
    { chosen: "/models/Mira.GGUF", starts: true, folder: "/models" },
    { chosen: "/elsewhere/deep/mira.gguf", starts: true, folder: "/elsewhere/deep" },
    { chosen: "/mira.gguf", starts: true, folder: "/" },
    { chosen: "/models/mira.bin", starts: false, folder: "/models" },
  ])("a chosen $chosen starts: $starts, model folder $folder", async (row) => {
    const { control, dialogs, commands, saved } = fixture;
    dialogs.fileAnswers.push(row.chosen);
    await control.startOrStopKobold();
    expect(commandNames().includes("startKobold")).toBe(row.starts);
    expect(control.modelDirectory.value).toBe(row.folder);
    if (row.folder !== "/models") expect(saved).toEqual([["setting_model_directory", row.folder]]);
    if (!row.starts) {
      expect(dialogs.messages).toEqual([
        {
          text: "Bitte wähle eine Modelldatei mit der Endung .gguf aus.",
          title: BASE_STRINGS_DE.selectModelFile,
          kind: "warning",
        },
      ]);
      expect(commands.calls.map((call) => call.name)).not.toContain("startKobold");
    }
  });

  it("asks for the executable when none is stored; a cancelled picker ends quietly", async () => {
    const { ai, control, dialogs } = fixture;
    control.koboldCppPath.value = "  ";
    await control.startOrStopKobold();
    expect(dialogs.messages).toEqual([
      {
        text: BASE_STRINGS_DE.koboldSetupRequired,
        title: BASE_STRINGS_DE.koboldSetupTitle,
        kind: "warning",
      },
    ]);
    expect(dialogs.fileDialogs).toEqual([{ title: BASE_STRINGS_DE.selectKoboldPath }]);
    expect(ai.koboldStatus.value).toBe("stopped");
  });

  it("forgets a stored executable that is gone and asks for it again", async () => {
    const { control, dialogs, commands, saved } = fixture;
    commands.answers.validateKoboldPath = () => Promise.reject(new Error("nicht gefunden"));
    await control.startOrStopKobold();
    expect(dialogs.messages.map((shown) => [shown.text, shown.kind])).toEqual([
      [BASE_STRINGS_DE.koboldPathInvalid, "warning"],
    ]);
    expect(control.koboldCppPath.value).toBe("");
    expect(saved).toEqual([["setting_koboldcpp_path", ""]]);
    expect(dialogs.fileDialogs).toHaveLength(1);
  });

  it("adopts the server the native side still runs, without a message", async () => {
    const { ai, control, dialogs, commands } = fixture;
    commands.answers.startKobold = () =>
      Promise.reject(new Error("Es läuft bereits ein KI-Modell!"));
    dialogs.fileAnswers.push("/models/mira.gguf");
    await control.startOrStopKobold();
    expect(ai.koboldStatus.value).toBe("ready");
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysReady);
    expect(ai.templates.runningChatTemplate.value).toBeNull();
    expect(dialogs.messages).toEqual([]);
  });

  it("reports any other start failure and keeps its text for the template views", async () => {
    const { ai, control, dialogs, commands } = fixture;
    const refusal = "Diese KoboldCpp-EXE unterstützt --jinja nicht.";
    commands.answers.startKobold = () => Promise.reject(new Error(refusal));
    dialogs.fileAnswers.push("/models/mira.gguf");
    await control.startOrStopKobold();
    expect(ai.koboldStatus.value).toBe("stopped");
    expect(console.error).toHaveBeenCalledWith("Could not start KoboldCpp:", expect.any(Error));
    expect(control.statusLine.value).toBe(BASE_STRINGS_DE.sysWait);
    expect(ai.templates.templateError.value).toBe(refusal);
    expect(ai.loadedModel.loadedModelName.value).toBe("Kein Modell");
    expect(ai.loadedModel.loadedModelMetadata.value).toEqual(EMPTY_GGUF_METADATA);
    expect(dialogs.messages).toEqual([
      {
        text: `${BASE_STRINGS_DE.koboldStartFailed}\n\n${refusal}`,
        title: BASE_STRINGS_DE.koboldSetupTitle,
        kind: "error",
      },
    ]);
  });
});

describe("choosing and checking the executable", () => {
  it("stores a chosen executable only when it inspects as KoboldCpp", async () => {
    const { control, dialogs, commands, saved } = fixture;
    commands.answers.inspectKoboldExecutable = () => Promise.reject(new Error("kein --help"));
    dialogs.fileAnswers.push("/tmp/other");
    await expect(control.pickKoboldExe()).resolves.toBe(false);
    expect(dialogs.messages.map((shown) => shown.text)).toEqual([
      `${BASE_STRINGS_DE.koboldPathInvalid}\n\n${NOT_A_KOBOLD_EXECUTABLE}`,
    ]);

    commands.answers.inspectKoboldExecutable = () => Promise.resolve(INSPECTION);
    dialogs.fileAnswers.push("/opt/new/koboldcpp");
    await expect(control.pickKoboldExe()).resolves.toBe(true);
    expect(control.koboldCppPath.value).toBe("/opt/new/koboldcpp");
    expect(saved).toEqual([["setting_koboldcpp_path", "/opt/new/koboldcpp"]]);
  });

  it("fills the automatic thread count from an inspection and keeps a manual one", async () => {
    const { ai, control } = fixture;
    await control.checkKoboldExecutable();
    expect(ai.hardwareProfile.value.threads).toBe(8);
    expect(control.detectedHardware.value.cpu_name).toBe("Ryzen 7 7700");

    ai.hardwareProfile.value = { ...ai.hardwareProfile.value, threadMode: "manual", threads: 3 };
    await control.runHardwareDetection();
    expect(ai.hardwareProfile.value.threads).toBe(3);
  });

  it("reports a failed check under the hardware title and forgets the last inspection", async () => {
    const { control, dialogs, commands } = fixture;
    await control.checkKoboldExecutable();
    commands.answers.inspectKoboldExecutable = () => Promise.reject(new Error("weg"));
    await expect(control.checkKoboldExecutable()).resolves.toBeNull();
    expect(control.koboldInspection.value).toBeNull();
    expect(control.koboldInspectionRunning.value).toBe(false);
    expect(dialogs.messages).toEqual([
      {
        text: `${BASE_STRINGS_DE.koboldPathInvalid}\n\nweg`,
        title: "Hardware & KoboldCpp",
        kind: "error",
      },
    ]);
  });
});
