// The page's start-up and close: what the page entry and other features may import.

export type { AppWindow } from "./host";
export { PageRoot } from "./PageRoot";
export { QUIT_STRINGS } from "./quit-strings";
export { createPageLanguage } from "./page-language";
export { createShellPage, type ShellPage } from "./shell-page";
export type {
  ChatHooks,
  LanguageHooks,
  ProtectionHooks,
  ResumeHooks,
  StartupHooks,
  ToolHooks,
  ViewportHooks,
} from "./startup-hooks";
