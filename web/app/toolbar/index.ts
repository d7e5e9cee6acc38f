// The tool bar and the control drawer under the chat, drawn from the chat's control sources.

export { ChatControls } from "./ChatControls";
export { registerToolMenuEscapes } from "./tool-menu-escapes";
