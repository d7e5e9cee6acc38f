import type { ChatControlLayout, ToolbarLayout } from "../../chat";

// Small drawings of the choices, made of plain boxes: a chat pane and the control rows below
// it for the layouts, six tool cells for the designs.

const cells = (count: number, extraClass = "") =>
  Array.from({ length: count }, (_, index) => (
    <span key={index} class={`mini-cell${extraClass ? ` ${extraClass}` : ""}`} />
  ));

const LAYOUT_ROWS: Readonly<Record<ChatControlLayout, readonly string[]>> = {
  classic: ["mini-row lore", "mini-row status", "mini-row tools", "mini-row sender"],
  single: ["mini-row sender with-menus"],
  double: ["mini-row status with-actions", "mini-row input with-menu"],
  minimal: ["mini-row input with-gear"],
};

export function ControlLayoutMiniature({ layout }: { readonly layout: ChatControlLayout }) {
  return (
    <span class={`mini mini-layout mini-layout-${layout}`} aria-hidden="true">
      <span class="mini-chat" />
      {LAYOUT_ROWS[layout].map((row) => (
        <span key={row} class={row}>
          {row.includes("with-") && cells(row.includes("menus") ? 3 : 1, "accent")}
        </span>
      ))}
    </span>
  );
}

export function ToolbarDesignMiniature({ design }: { readonly design: ToolbarLayout }) {
  return (
    <span class={`mini mini-design mini-design-${design}`} aria-hidden="true">
      {design === "grouped" &&
        [0, 1, 2].map((group) => (
          <span key={group} class="mini-group">
            {cells(2)}
          </span>
        ))}
      {design === "categories" && (
        <>
          <span class="mini-tabs">{cells(3, "tab")}</span>
          {cells(2)}
        </>
      )}
      {design === "focus" && (
        <>
          {cells(2)}
          <span class="mini-cell more" />
        </>
      )}
      {design === "composer" && <span class="mini-cell more" />}
      {(design === "classic" || design === "icons") && cells(6)}
    </span>
  );
}
