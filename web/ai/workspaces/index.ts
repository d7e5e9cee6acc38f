// The AI's views and texts that only parts of the page loaded on first use show (the
// workspaces, the AI screens, the settings' hardware panel, the help): nothing of the first
// screen imports this face, so they build into the workspaces' chunk.
export { AiConfigDialog } from "../AiConfigDialog";
export { AiScreensLayer } from "../AiScreensLayer";
export { AiTaskProgress } from "../AiTaskProgress";
export { ChatTemplateStatusBlock } from "../ChatTemplateStatusBlock";
export { GenerationMonitorBlock } from "../GenerationMonitorBlock";
export { HardwarePanel } from "../HardwarePanel";
export { SystemMonitor } from "../SystemMonitor";
export { TheaterProgressLine } from "../TheaterProgressLine";
export { ADVANCED_SAMPLING_STRINGS } from "../advanced-sampling-strings";
