import type { StatusDot, ToolLabel } from "../../chat";

/** A sign after a tool's label, with a title of its own. */
export interface ToolMarker {
  readonly text: string;
  readonly title: string;
  readonly class: string;
}

interface ToolButtonProps {
  readonly label: ToolLabel;
  readonly iconsOnly: boolean;
  readonly onClick: () => void;
  readonly disabled?: boolean;
  readonly dot?: StatusDot;
  /** Extra classes: the help tool is blue. */
  readonly tone?: string;
  readonly marker?: ToolMarker;
}

export function ToolButton({
  label,
  iconsOnly,
  onClick,
  disabled,
  dot,
  tone,
  marker,
}: ToolButtonProps) {
  return (
    <button
      type="button"
      class={`settings-btn tool-button${tone ? ` ${tone}` : ""}`}
      title={label.title}
      disabled={disabled}
      onClick={onClick}
    >
      {dot && (
        <span class={`status-dot ${dot}`} aria-hidden="true">
          ●
        </span>
      )}
      <span class="tool-label">{iconsOnly ? label.shortLabel : label.label}</span>
      {marker && (
        <span class={marker.class} title={marker.title}>
          {marker.text}
        </span>
      )}
    </button>
  );
}
