import "./system-monitor.css";
import type { ReadonlySignal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import { ChatTemplateStatusBlock, type TemplateStatusSources } from "./ChatTemplateStatusBlock";
import type { GenerationSession } from "./generation-session";
import { GenerationMonitorBlock } from "./GenerationMonitorBlock";
import { hardwareStrings } from "./hardware-strings";
import { cpuInfoLine, formatCount, showsVram, type SystemInfo } from "./system-figures";
import type { SystemMonitor as SystemMonitorModel } from "./system-monitor";
import { UsageBar } from "./UsageBar";

export interface SystemMonitorSources extends TemplateStatusSources {
  systemInfo: ReadonlySignal<SystemInfo>;
  session: GenerationSession;
  monitor: SystemMonitorModel;
  /** Opens the waiting-time games (the generation box's button). */
  onPlay: () => void;
}

/** Its title stays the same in every language. */
export const SYSTEM_MONITOR_TITLE = "💻 System Monitor";

function MemoryBox(props: { info: SystemInfo; language: string }) {
  const { info } = props;
  const mb = (value: number) => `${formatCount(value, props.language)} MB`;
  return (
    <>
      <section class="monitor-box">
        <h3 class="monitor-label">RAM</h3>
        <UsageBar used={info.ram_used} total={info.ram_total} tone="accent" />
        <p>
          {mb(info.ram_used)} / {mb(info.ram_total)}
        </p>
      </section>
      <section class="monitor-box">
        <h3 class="monitor-label">GPU VRAM</h3>
        {showsVram(info) ? (
          <>
            <UsageBar used={info.vram_used} total={info.vram_total} tone="green" />
            <p>
              {mb(info.vram_used)} / {mb(info.vram_total)}
            </p>
          </>
        ) : (
          <p class="muted">{hardwareStrings(props.language).vramUnavailable}</p>
        )}
      </section>
    </>
  );
}

export function SystemMonitor({ sources }: { sources: SystemMonitorSources }) {
  const { monitor } = sources;
  if (!monitor.systemMonitorOpen.value) return null;
  const language = sources.language.value;
  const ui = pick(BASE_STRINGS, language);
  const info = sources.systemInfo.value;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content large-modal fixed-action-dialog system-monitor"
        role="dialog"
        aria-modal="true"
        aria-labelledby="system_monitor_title"
      >
        <div class="dialog-topbar menu-title-row">
          <h2 id="system_monitor_title">{SYSTEM_MONITOR_TITLE}</h2>
          <div class="dialog-header-actions">
            <button type="button" class="context-help-button" onClick={monitor.openMonitorHelp}>
              {ui.helpTopic}
            </button>
            <button
              type="button"
              class="btn-send dialog-save-close"
              onClick={() => void monitor.closeSystemMonitor()}
            >
              {ui.saveClose}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body monitor-body">
          <ChatTemplateStatusBlock sources={sources} />
          <GenerationMonitorBlock
            session={sources.session}
            systemInfo={info}
            language={language}
            onPlay={sources.onPlay}
          />
          <section class="monitor-box">
            <h3 class="monitor-label">OS</h3>
            <p>{info.os_name}</p>
          </section>
          <section class="monitor-box">
            <h3 class="monitor-label">CPU Info</h3>
            <p>{cpuInfoLine(info)}</p>
          </section>
          <MemoryBox info={info} language={language} />
        </div>
      </div>
    </div>
  );
}
