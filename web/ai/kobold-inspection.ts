// What the page knows about the machine and the chosen KoboldCpp build: the start-up hardware
// detection and the inspection of the executable, which also reports the hardware.
import { batch, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import type { HardwareProfile } from "./hardware-profile";
import { HARDWARE_TITLE } from "./hardware-title";
import type { KoboldCommands } from "./kobold-commands";
import {
  INITIAL_HARDWARE_DETECTION,
  type HardwareDetection,
  type KoboldInspection,
} from "./kobold-records";
import { errorText, type ServerDialogs } from "./server-dialogs";

export interface KoboldInspectionDeps {
  language: ReadonlySignal<string>;
  commands: KoboldCommands;
  dialogs: Pick<ServerDialogs, "showMessage">;
  koboldCppPath: ReadonlySignal<string>;
  hardwareProfile: Signal<HardwareProfile>;
}

export type KoboldInspectionState = ReturnType<typeof createKoboldInspection>;

export function createKoboldInspection(deps: KoboldInspectionDeps) {
  const koboldInspection = signal<KoboldInspection | null>(null);
  const koboldInspectionRunning = signal(false);
  const detectedHardware = signal<HardwareDetection>({ ...INITIAL_HARDWARE_DETECTION });

  /** Processor facts arrived: in the automatic thread mode the profile keeps the core count. */
  function takeHardware(detection: HardwareDetection) {
    batch(() => {
      detectedHardware.value = detection;
      const profile = deps.hardwareProfile.peek();
      if (profile.threadMode === "auto" && detection.cpu_physical_cores > 0) {
        deps.hardwareProfile.value = { ...profile, threads: detection.cpu_physical_cores };
      }
    });
  }

  /** Once at start-up, before the first health poll; a failure leaves everything as it was. */
  async function runHardwareDetection(): Promise<void> {
    try {
      takeHardware(await deps.commands.detectHardware());
    } catch {
      // The panel then shows no graphics card and the processor of the system figures.
    }
  }

  async function checkKoboldExecutable(
    path: string = deps.koboldCppPath.peek(),
    showError = true,
  ): Promise<KoboldInspection | null> {
    if (path.trim() === "" || koboldInspectionRunning.peek()) return null;
    koboldInspectionRunning.value = true;
    try {
      const inspection = await deps.commands.inspectKoboldExecutable(path);
      batch(() => {
        koboldInspection.value = inspection;
        takeHardware({
          gpus: inspection.gpus,
          detection_complete: true,
          cpu_name: inspection.cpu_name,
          cpu_logical_cores: inspection.cpu_logical_cores,
          cpu_physical_cores: inspection.cpu_physical_cores,
        });
      });
      return inspection;
    } catch (error) {
      koboldInspection.value = null;
      if (showError) {
        const language = deps.language.peek();
        // Not awaited: the check is over once it failed, whenever the box is closed.
        void deps.dialogs.showMessage(
          `${pick(BASE_STRINGS, language).koboldPathInvalid}\n\n${errorText(error)}`,
          { title: HARDWARE_TITLE, kind: "error" },
        );
      }
      return null;
    } finally {
      koboldInspectionRunning.value = false;
    }
  }

  return {
    koboldInspection,
    koboldInspectionRunning,
    detectedHardware,
    runHardwareDetection,
    checkKoboldExecutable,
  };
}
