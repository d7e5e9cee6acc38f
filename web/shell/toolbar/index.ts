// The chat's control area: the control drawer with the tool bar, and the tool actions that the
// compact composer lists in its menus.

export { ChatControls } from "./ChatControls";
export { modelButtonText, type ModelButtonText } from "./ai-status-details";
export type {
  AiStatusSource,
  ChatControlCells,
  ChatControlSources,
  GroupMember,
  GroupReplySource,
  InputModeHintTexts,
  LoreBarSource,
  QuitButtonTexts,
  ToolSource,
} from "./chat-control-sources";
export {
  CHAT_CONTROL_LAYOUT_STRINGS,
  type ChatControlLayoutStrings,
} from "./chat-control-layout-strings";
export { CONTROL_REGION_STRINGS, type ControlRegionStrings } from "./control-region-strings";
export {
  FOCUS_ACTIONS,
  imageDot,
  parseToolbarCategory,
  speechDot,
  TOOL_ACTIONS,
  TOOL_SECTIONS,
  toolLabel,
  type StatusDot,
  type ToolActionId,
  type ToolLabel,
  type ToolSection,
} from "./tool-actions";
export { registerToolMenuEscapes } from "./tool-menu-escapes";
export {
  TOOLBAR_LAYOUT_STRINGS,
  type LayoutChoiceTexts,
  type ToolbarLayoutStrings,
} from "./toolbar-layout-strings";
export { createToolbarTexts, type ToolbarTexts } from "./toolbar-texts";
