// Every command the native side answers, spelled once. Features add their names here.
export const COMMAND_NAMES = [
  "get_state",
  "get_state_pieces",
  "save_state",
  "save_state_batch",
  "save_state_pieces",
  "hold_state_pieces",
  "data_protection_status",
  "encrypt_database_backup",
  "decrypt_database_backup",
  "encrypt_portable_file",
  "decrypt_portable_file",
  "configure_data_protection",
  "unlock_data_protection",
  "recover_data_protection",
  "regenerate_recovery_key",
  "change_data_protection_password",
  "disable_data_protection",
  "lock_data_protection",
  "windows_unlock_status",
  "configure_windows_unlock",
  "unlock_data_protection_with_windows",
  "read_gguf_metadata",
  "validate_chat_adapter_file",
  "open_trusted_url",
  "open_windows_voice_typing",
  "validate_kobold_path",
  "inspect_kobold_executable",
  "validate_model_directory",
  "start_kobold",
  "stop_kobold",
  "detect_hardware",
  "get_system_info",
  "list_web_lore",
  "download_web_lore",
  "upload_web_lore",
  "begin_lore_account_link",
  "poll_lore_account_link",
  "lore_account_status",
  "disconnect_lore_account",
] as const;

export type CommandName = (typeof COMMAND_NAMES)[number];

/** The window's own commands; only the host-* modules call them. */
export const SHELL_COMMAND_NAMES = [
  "plugin:window|show",
  "plugin:window|set_focus",
  "plugin:window|set_theme",
  "plugin:window|set_fullscreen",
  "plugin:window|destroy",
  "plugin:event|listen",
  "plugin:event|unlisten",
  "plugin:dialog|open",
  "plugin:dialog|set_save_title",
  "plugin:opener|open_url",
] as const;

export type ShellCommandName = (typeof SHELL_COMMAND_NAMES)[number];

export type CommandArgs = Record<string, unknown>;
