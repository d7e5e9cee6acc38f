import type { ChatControlSources } from "../../chat";

type DrawerToggleProps = Pick<ChatControlSources, "cells" | "texts">;

export const CONTROL_DRAWER_ID = "chat-control-drawer";

/** The slim bar above the composer that slides the control drawer away and back. */
export function DrawerToggle({ cells, texts }: DrawerToggleProps) {
  const open = cells.isChatControlsVisible.value;
  const strings = texts.controlRegionStrings.value;
  const text = open ? strings.hide : strings.show;
  return (
    <button
      type="button"
      class="chat-controls-toggle"
      title={text}
      aria-expanded={open}
      aria-controls={CONTROL_DRAWER_ID}
      onClick={() => {
        cells.isChatControlsVisible.value = !open;
      }}
    >
      <span aria-hidden="true">{open ? "▼" : "▲"}</span> {text}
    </button>
  );
}
