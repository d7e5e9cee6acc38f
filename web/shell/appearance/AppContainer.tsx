import { type ReadonlySignal, useComputed } from "@preact/signals";
import type { ComponentChildren } from "preact";
import { useEffect } from "preact/hooks";
import type { Language } from "../languages";
import type { AppearanceCells } from "./appearance-cells";
import type { Appearance } from "./appearance-model";
import { appearanceVariables } from "./style-variables";

interface AppContainerProps {
  readonly appearance: Appearance;
  readonly cells: AppearanceCells;
  readonly lang: ReadonlySignal<Language>;
  readonly spellcheckEnabled: ReadonlySignal<boolean>;
  readonly children?: ComponentChildren;
}

/**
 * The element that holds every view. Its theme class, density class and style variables are
 * all the appearance there is: the style sheet reads nothing else. Mounting it starts
 * following the window's size.
 */
export function AppContainer({
  appearance,
  cells,
  lang,
  spellcheckEnabled,
  children,
}: AppContainerProps) {
  useEffect(() => appearance.trackViewport(window), [appearance]);
  const theme = cells.isLightMode.value ? "light" : "dark";
  const variables = useComputed(() =>
    appearanceVariables(
      cells.isLightMode.value ? "light" : "dark",
      cells.accentColor.value,
      cells.chatFont.value,
    ),
  );
  return (
    <main
      class={`app-container ${theme}-theme ui-density-${appearance.uiDensity.value}`}
      style={variables.value}
      lang={lang.value}
      spellcheck={spellcheckEnabled.value}
    >
      {children}
    </main>
  );
}
