// Theme, density, accent, chat font and full screen: what the page and the settings use.

export { AppContainer } from "./AppContainer";
export { createAppearanceCells, type AppearanceCells } from "./appearance-cells";
export {
  chatFontOr,
  DEFAULT_ACCENT_COLOR,
  DEFAULT_CHAT_FONT,
  FONT_CHOICES,
  normalizeAccentColor,
  parseUiScale,
  UI_SCALE_MODES,
  type UiScaleMode,
} from "./appearance-settings";
export { createAppearance, type Appearance, type AppearanceDeps } from "./appearance-model";
export { DENSITY_ROOT_FONT_PX, resolveUiDensity, UI_DENSITIES, type UiDensity } from "./density";
export { accentVariables, appearanceVariables, type StyleVariables } from "./style-variables";
export { THEME_TOKENS, type ThemeName } from "./theme-tokens";
export {
  UI_SCALE_STRINGS,
  uiScaleStatusLine,
  type UiScaleStrings,
  type ViewportFigures,
} from "./ui-scale-strings";
