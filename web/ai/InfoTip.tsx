import type { ComponentChildren } from "preact";

/** The "i" button of a field: its explanation shows while it is hovered or focused. */
export function InfoTip(props: { label: string; children: ComponentChildren }) {
  return (
    <span class="info-tip">
      <button type="button" class="info-tip-button" aria-label={props.label}>
        i
      </button>
      <span class="info-tip-text" role="tooltip">
        {props.children}
      </span>
    </span>
  );
}
