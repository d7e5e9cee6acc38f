// The two remembered locations a start needs, the KoboldCpp executable and the model folder:
// their pickers and the checks before a start.
import type { ReadonlySignal, Signal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS, type BaseStrings } from "../shell/i18n";
import type { KoboldCommands } from "./kobold-commands";
import type { KoboldInspection } from "./kobold-records";
import { NOT_A_KOBOLD_EXECUTABLE } from "./server-texts";
import { errorText, type ServerDialogs } from "./server-dialogs";

export const KOBOLD_PATH_SETTING = "setting_koboldcpp_path";
export const MODEL_DIRECTORY_SETTING = "setting_model_directory";

export interface KoboldLocationsDeps {
  language: ReadonlySignal<string>;
  commands: KoboldCommands;
  dialogs: ServerDialogs;
  koboldCppPath: Signal<string>;
  modelDirectory: Signal<string>;
  /** Writes one stored value at once; a failure is reported by the shell, never thrown. */
  saveSetting: (key: string, value: string) => Promise<void>;
  checkKoboldExecutable: (path: string, showError: boolean) => Promise<KoboldInspection | null>;
}

export type KoboldLocations = ReturnType<typeof createKoboldLocations>;

export function createKoboldLocations(deps: KoboldLocationsDeps) {
  const ui = (): BaseStrings => pick(BASE_STRINGS, deps.language.peek());

  async function showSetupMessage(text: string, kind: "warning" | "error") {
    await deps.dialogs.showMessage(text, { title: ui().koboldSetupTitle, kind });
  }

  async function store(cell: Signal<string>, key: string, value: string) {
    cell.value = value;
    await deps.saveSetting(key, value);
  }

  async function pickKoboldExe(): Promise<boolean> {
    const current = deps.koboldCppPath.peek().trim();
    // No extension filter: the Linux builds of KoboldCpp carry none.
    const choice = await deps.dialogs.openFileDialog({
      title: ui().selectKoboldPath,
      ...(current ? { defaultPath: current } : {}),
    });
    if (!choice) return false;
    try {
      await deps.commands.validateKoboldPath(choice);
      if (!(await deps.checkKoboldExecutable(choice, false))) {
        throw new Error(NOT_A_KOBOLD_EXECUTABLE);
      }
      await store(deps.koboldCppPath, KOBOLD_PATH_SETTING, choice);
      return true;
    } catch (error) {
      await showSetupMessage(`${ui().koboldPathInvalid}\n\n${errorText(error)}`, "error");
      return false;
    }
  }

  async function pickModelDirectory(): Promise<boolean> {
    const current = deps.modelDirectory.peek().trim();
    const choice = await deps.dialogs.openFileDialog({
      title: ui().selectModelDirectory,
      directory: true,
      ...(current ? { defaultPath: current } : {}),
    });
    if (!choice) return false;
    try {
      await deps.commands.validateModelDirectory(choice);
      await store(deps.modelDirectory, MODEL_DIRECTORY_SETTING, choice);
      return true;
    } catch (error) {
      await showSetupMessage(`${ui().modelDirectoryInvalid}\n\n${errorText(error)}`, "error");
      return false;
    }
  }

  /** A stored path is checked, not inspected again; a missing or broken one is asked for. */
  async function ensureLocation(
    cell: Signal<string>,
    key: string,
    validate: (path: string) => Promise<void>,
    texts: { required: string; invalid: string },
    pickAgain: () => Promise<boolean>,
  ): Promise<boolean> {
    const stored = cell.peek().trim();
    if (stored === "") {
      await showSetupMessage(texts.required, "warning");
      return pickAgain();
    }
    try {
      await validate(stored);
      return true;
    } catch {
      await showSetupMessage(texts.invalid, "warning");
      await store(cell, key, "");
      return pickAgain();
    }
  }

  function ensureKoboldExe(): Promise<boolean> {
    const strings = ui();
    return ensureLocation(
      deps.koboldCppPath,
      KOBOLD_PATH_SETTING,
      deps.commands.validateKoboldPath,
      { required: strings.koboldSetupRequired, invalid: strings.koboldPathInvalid },
      pickKoboldExe,
    );
  }

  function ensureModelDirectory(): Promise<boolean> {
    const strings = ui();
    return ensureLocation(
      deps.modelDirectory,
      MODEL_DIRECTORY_SETTING,
      deps.commands.validateModelDirectory,
      { required: strings.modelDirectoryRequired, invalid: strings.modelDirectoryInvalid },
      pickModelDirectory,
    );
  }

  return { pickKoboldExe, pickModelDirectory, ensureKoboldExe, ensureModelDirectory };
}
