import type { ComponentChildren } from "preact";
import type { SettingsSectionId } from "./settings-sections";

interface SettingsGroupProps {
  /** The first group of a section carries its id: the section row scrolls to it. */
  readonly section?: SettingsSectionId;
  /** Spans both columns of the body's grid. */
  readonly wide?: boolean;
  readonly framed?: boolean;
  readonly extraClass?: string;
  readonly children: ComponentChildren;
}

/** One cell of the settings body's two-column grid. */
export function SettingsGroup({ section, wide, framed, extraClass, children }: SettingsGroupProps) {
  const classes = ["setting-group", "settings-group"];
  if (wide) classes.push("wide");
  if (framed) classes.push("framed");
  if (extraClass) classes.push(extraClass);
  return (
    <div id={section} class={classes.join(" ")}>
      {children}
    </div>
  );
}
