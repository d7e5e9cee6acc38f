// Every command the native side answers, spelled once. Features add their names here.
export const COMMAND_NAMES = [
  "get_state",
  "save_state",
  "save_state_batch",
  "read_gguf_metadata",
  "validate_chat_adapter_file",
  "validate_kobold_path",
  "inspect_kobold_executable",
  "validate_model_directory",
  "start_kobold",
  "stop_kobold",
  "detect_hardware",
  "get_system_info",
] as const;

export type CommandName = (typeof COMMAND_NAMES)[number];

export type CommandArgs = Record<string, unknown>;
