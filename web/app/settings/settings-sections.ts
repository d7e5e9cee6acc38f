import type { Language } from "../../shell/languages";

// The seven sections of the settings dialog, in display order, with the texts of the row of
// section buttons.

export const SETTINGS_SECTIONS = [
  "settings-section-security",
  "settings-section-backup",
  "settings-section-ai",
  "settings-section-input",
  "settings-section-storyline",
  "settings-section-toolbar",
  "settings-section-appearance",
] as const;

export type SettingsSectionId = (typeof SETTINGS_SECTIONS)[number];

export const FIRST_SETTINGS_SECTION: SettingsSectionId = "settings-section-security";
export const LAST_SETTINGS_SECTION: SettingsSectionId = "settings-section-appearance";

export function isSettingsSectionId(value: unknown): value is SettingsSectionId {
  return SETTINGS_SECTIONS.some((id) => id === value);
}

export const SETTINGS_SECTION_ICONS: Readonly<Record<SettingsSectionId, string>> = {
  "settings-section-security": "🔐",
  "settings-section-backup": "💾",
  "settings-section-ai": "🧠",
  "settings-section-input": "⌨️",
  "settings-section-storyline": "📜",
  "settings-section-toolbar": "🎛️",
  "settings-section-appearance": "🎨",
};

export interface SettingsNavStrings {
  readonly ariaLabel: string;
  readonly sections: Readonly<Record<SettingsSectionId, string>>;
}

/** One label per section, in the order of `SETTINGS_SECTIONS`. */
type SectionLabels = readonly [string, string, string, string, string, string, string];

function navStrings(ariaLabel: string, labels: SectionLabels): SettingsNavStrings {
  const sections = Object.fromEntries(SETTINGS_SECTIONS.map((id, index) => [id, labels[index]]));
  return { ariaLabel, sections: sections as Record<SettingsSectionId, string> };
}

export const SETTINGS_NAV_STRINGS: Readonly<Record<Language, SettingsNavStrings>> = {
  de: navStrings("Direkt zu einem Einstellungsbereich springen", [
    "Datenschutz",
    "Sicherung",
    "Text-KI & Hardware",
    "Sprache & Eingabe",
    "Handlung",
    "Werkzeugleiste",
    "Darstellung",
  ]),
  en: navStrings("Jump directly to a settings section", [
    "Privacy",
    "Backup",
    "Text AI & hardware",
    "Language & input",
    "Story",
    "Toolbar",
    "Appearance",
  ]),
  fr: navStrings("Accéder directement à une section des réglages", [
    "Protection",
    "Sauvegarde",
    "IA texte et matériel",
    "Langue et saisie",
    "Histoire",
    "Barre d’outils",
    "Apparence",
  ]),
  es: navStrings("Ir directamente a una sección de ajustes", [
    "Protección",
    "Copia",
    "IA de texto y hardware",
    "Idioma y entrada",
    "Historia",
    "Barra de herramientas",
    "Apariencia",
  ]),
  it: navStrings("Vai direttamente a una sezione delle impostazioni", [
    "Protezione",
    "Backup",
    "IA testo e hardware",
    "Lingua e input",
    "Storia",
    "Barra strumenti",
    "Aspetto",
  ]),
  pl: navStrings("Przejdź bezpośrednio do sekcji ustawień", [
    "Ochrona",
    "Kopia zapasowa",
    "SI tekstowa i sprzęt",
    "Język i wpisywanie",
    "Fabuła",
    "Pasek narzędzi",
    "Wygląd",
  ]),
  nl: navStrings("Ga direct naar een instellingengroep", [
    "Beveiliging",
    "Back-up",
    "Tekst-AI en hardware",
    "Taal en invoer",
    "Verhaal",
    "Werkbalk",
    "Uiterlijk",
  ]),
};
