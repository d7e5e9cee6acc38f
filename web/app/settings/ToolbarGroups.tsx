import type { ComponentChildren } from "preact";
import { CHAT_CONTROL_LAYOUTS, TOOLBAR_LAYOUTS, type LayoutChoiceTexts } from "../../chat";
import { ControlLayoutMiniature, ToolbarDesignMiniature } from "./LayoutMiniatures";
import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

interface ChoiceCardProps {
  readonly name: string;
  readonly value: string;
  readonly checked: boolean;
  readonly texts: LayoutChoiceTexts;
  readonly miniature: ComponentChildren;
  readonly onChoose: (value: string) => void;
}

function ChoiceCard({ name, value, checked, texts, miniature, onChoose }: ChoiceCardProps) {
  return (
    <label class={`layout-choice${checked ? " selected" : ""}`}>
      <input
        type="radio"
        name={name}
        value={value}
        checked={checked}
        onChange={() => {
          onChoose(value);
        }}
      />
      {miniature}
      <span class="layout-choice-name">{texts.name}</span>
      <span class="layout-choice-description">{texts.description}</span>
    </label>
  );
}

/** The chat control layout, then the tool bar design, which only the classic layout uses. */
export function ToolbarGroups({ sources }: { readonly sources: SettingsSources }) {
  const { layoutCells, toolbarTexts, actions } = sources;
  const layoutStrings = toolbarTexts.chatControlLayoutStrings.value;
  const designStrings = toolbarTexts.toolbarLayoutStrings.value;
  const layout = layoutCells.chatControlLayout.value;
  const design = layoutCells.toolbarLayout.value;
  const designsApply = layout === "classic";
  return (
    <>
      <SettingsGroup section="settings-section-toolbar" wide>
        <h3 class="settings-heading">{layoutStrings.settingsTitle}</h3>
        <p class="muted small">{layoutStrings.settingsHint}</p>
        <div class="layout-choices control-layout-choices">
          {CHAT_CONTROL_LAYOUTS.map((value) => (
            <ChoiceCard
              key={value}
              name="chat_control_layout"
              value={value}
              checked={value === layout}
              texts={layoutStrings.layouts[value]}
              miniature={<ControlLayoutMiniature layout={value} />}
              onChoose={actions.setChatControlLayout}
            />
          ))}
        </div>
      </SettingsGroup>
      <SettingsGroup wide>
        <fieldset
          class={`toolbar-design-group${designsApply ? "" : " dimmed"}`}
          disabled={!designsApply}
        >
          <legend class="settings-heading">{designStrings.settingsTitle}</legend>
          <p class="muted small">{designStrings.settingsHint}</p>
          {!designsApply && <p class="notice warning">{layoutStrings.classicToolbarHint}</p>}
          <div class="layout-choices toolbar-design-choices">
            {TOOLBAR_LAYOUTS.map((value) => (
              <ChoiceCard
                key={value}
                name="toolbar_layout"
                value={value}
                checked={value === design}
                texts={designStrings.layouts[value]}
                miniature={<ToolbarDesignMiniature design={value} />}
                onChoose={actions.setToolbarLayout}
              />
            ))}
          </div>
        </fieldset>
      </SettingsGroup>
    </>
  );
}
