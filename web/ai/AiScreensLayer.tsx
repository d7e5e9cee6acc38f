import type { ReadonlySignal } from "@preact/signals";
import { AiConfigDialog } from "./AiConfigDialog";
import type { AiModel } from "./ai-model";
import type { AiScreens } from "./ai-screens";
import { SystemMonitor } from "./SystemMonitor";

/** The AI control's workspaces over the page: the system monitor and the AI configuration. */
export function AiScreensLayer(props: {
  ai: AiModel;
  screens: AiScreens;
  language: ReadonlySignal<string>;
  openChatTitle: ReadonlySignal<string | null>;
  /** Opens the waiting-time games (the monitor's generation box). */
  onPlay: () => void;
}) {
  const { ai, screens, language } = props;
  const { control } = screens;
  return (
    <>
      <SystemMonitor
        sources={{
          language,
          koboldStatus: ai.koboldStatus,
          loadedModelName: ai.loadedModel.loadedModelName,
          detectedModelFamily: ai.loadedModel.detectedModelFamily,
          koboldInspection: control.koboldInspection,
          templates: ai.templates,
          systemInfo: ai.systemInfo,
          session: ai.session,
          monitor: screens.monitor,
          onPlay: props.onPlay,
        }}
      />
      <AiConfigDialog
        sources={{
          language,
          config: screens.config,
          sampling: ai.sampling,
          loadedModel: ai.loadedModel,
          templates: ai.templates,
          openChatTitle: props.openChatTitle,
          koboldStatus: ai.koboldStatus,
          trueContextLength: ai.trueContextLength,
          koboldInspection: control.koboldInspection,
        }}
      />
    </>
  );
}
