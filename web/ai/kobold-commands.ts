// The native side's KoboldCpp and hardware commands, as the server control calls them. Views
// and tests hand in another implementation of the same interface.
import { invoke } from "../shell/bridge";
import type {
  HardwareDetection,
  KoboldInspection,
  KoboldStartRequest,
  KoboldStartResult,
  SystemInfo,
} from "./kobold-records";

export interface KoboldCommands {
  validateKoboldPath: (koboldPath: string) => Promise<void>;
  inspectKoboldExecutable: (koboldPath: string) => Promise<KoboldInspection>;
  validateModelDirectory: (modelDirectory: string) => Promise<void>;
  /** The checked path of an adapter file, or a failure with the native message. */
  validateChatAdapterFile: (adapterPath: string) => Promise<string>;
  startKobold: (request: KoboldStartRequest) => Promise<KoboldStartResult>;
  /** Ends the process this application started; null asks for no clean-up by file name. */
  stopKobold: (koboldPath: string | null) => Promise<unknown>;
  detectHardware: () => Promise<HardwareDetection>;
  getSystemInfo: () => Promise<SystemInfo>;
}

export const nativeKoboldCommands: KoboldCommands = {
  validateKoboldPath: async (koboldPath) => {
    await invoke("validate_kobold_path", { koboldPath });
  },
  inspectKoboldExecutable: (koboldPath) => invoke("inspect_kobold_executable", { koboldPath }),
  validateModelDirectory: async (modelDirectory) => {
    await invoke("validate_model_directory", { modelDirectory });
  },
  validateChatAdapterFile: (adapterPath) =>
    invoke<string>("validate_chat_adapter_file", { adapterPath }),
  startKobold: (request) => invoke("start_kobold", { ...request }),
  stopKobold: (koboldPath) => invoke("stop_kobold", { koboldPath }),
  detectHardware: () => invoke("detect_hardware"),
  getSystemInfo: () => invoke("get_system_info"),
};
