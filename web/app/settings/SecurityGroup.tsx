import type { ReadonlySignal } from "@preact/signals";
import type { ComponentChildren } from "preact";
import { SettingsGroup } from "./SettingsGroup";

interface SecurityGroupProps {
  readonly title: ReadonlySignal<string>;
  /** Status, passwords, lock and Windows unlock: the data-protection feature draws them. */
  readonly content: ComponentChildren;
}

export function SecurityGroup({ title, content }: SecurityGroupProps) {
  return (
    <SettingsGroup section="settings-section-security" wide>
      <h3 class="settings-heading">🔐 {title.value}</h3>
      {content}
    </SettingsGroup>
  );
}
