// The two token sets of the page. Every view colours itself through these variables; the
// container carries the set of the current theme.

export type ThemeName = "dark" | "light";

export const THEME_TOKENS = {
  dark: {
    "--bg-main": "#0f172a",
    "--bg-panel": "#1e293b",
    "--border-color": "#334155",
    "--text-main": "#e2e8f0",
    "--text-muted": "#94a3b8",
    "--brand-orange": "#f59e0b",
    "--chat-user-bg": "#0a0a0a",
    "--chat-ai-bg": "#0a0a0a",
    "--action-warning-text": "#fbbf24",
    "--action-warning-border": "rgba(245, 158, 11, .65)",
    "--action-info-text": "#60a5fa",
    "--action-info-border": "#3b82f6",
    "--action-success-text": "#6ee7b7",
    "--action-success-border": "rgba(52, 211, 153, .65)",
    "--action-theater-text": "#d8b4fe",
    "--action-theater-border": "#7e22ce",
    "--action-danger-text": "#fca5a5",
  },
  light: {
    "--bg-main": "#e9eef3",
    "--bg-panel": "#dde5ec",
    "--border-color": "#b7c3cf",
    "--text-main": "#172033",
    "--text-muted": "#43546a",
    "--brand-orange": "#c65f00",
    "--chat-user-bg": "#f7f8fa",
    "--chat-ai-bg": "#f3f5f7",
    "--action-warning-text": "#78350f",
    "--action-warning-border": "#b45309",
    "--action-info-text": "#1e3a8a",
    "--action-info-border": "#2563eb",
    "--action-success-text": "#14532d",
    "--action-success-border": "#059669",
    "--action-theater-text": "#5b21b6",
    "--action-theater-border": "#7e22ce",
    "--action-danger-text": "#b91c1c",
  },
} as const satisfies Record<ThemeName, Record<string, string>>;

export type ThemeTokenName = keyof (typeof THEME_TOKENS)["dark"];
