import type { Language } from "../languages";
import type { UiDensity } from "./density";

// Texts of the interface-size group of the settings.

export interface UiScaleStrings {
  readonly title: string;
  readonly hint: string;
  readonly active: string;
  readonly viewport: string;
  readonly systemScale: string;
  readonly modes: Readonly<Record<"auto" | UiDensity, string>>;
  readonly densities: Readonly<Record<UiDensity, string>>;
}

export const UI_SCALE_STRINGS: Readonly<Record<Language, UiScaleStrings>> = {
  de: {
    title: "Oberflächengröße",
    hint: "Automatisch passt ZANTO beim Start, bei einer Größenänderung und beim Wechsel auf einen anders skalierten Monitor an. Eine manuelle Wahl bleibt fest gespeichert.",
    active: "Aktiv",
    viewport: "Nutzbare Fläche",
    systemScale: "Systemskalierung",
    modes: {
      auto: "Automatisch (empfohlen)",
      compact: "Kompakt",
      standard: "Standard",
      large: "Groß",
    },
    densities: { compact: "Kompakt", standard: "Standard", large: "Groß" },
  },
  en: {
    title: "Interface size",
    hint: "Automatic adapts ZANTO at startup, on resize, and when moving to a differently scaled monitor. A manual choice remains fixed.",
    active: "Active",
    viewport: "Usable area",
    systemScale: "System scaling",
    modes: {
      auto: "Automatic (recommended)",
      compact: "Compact",
      standard: "Standard",
      large: "Large",
    },
    densities: { compact: "Compact", standard: "Standard", large: "Large" },
  },
  fr: {
    title: "Taille de l’interface",
    hint: "Le mode automatique adapte ZANTO au démarrage, lors du redimensionnement et du passage à un écran mis à l’échelle différemment. Un choix manuel reste mémorisé.",
    active: "Actif",
    viewport: "Zone utilisable",
    systemScale: "Mise à l’échelle système",
    modes: {
      auto: "Automatique (recommandé)",
      compact: "Compact",
      standard: "Standard",
      large: "Grand",
    },
    densities: { compact: "Compact", standard: "Standard", large: "Grand" },
  },
  es: {
    title: "Tamaño de la interfaz",
    hint: "El modo automático adapta ZANTO al iniciar, al cambiar el tamaño y al moverlo a un monitor con otra escala. La selección manual queda guardada.",
    active: "Activo",
    viewport: "Área utilizable",
    systemScale: "Escala del sistema",
    modes: {
      auto: "Automático (recomendado)",
      compact: "Compacto",
      standard: "Estándar",
      large: "Grande",
    },
    densities: { compact: "Compacto", standard: "Estándar", large: "Grande" },
  },
  it: {
    title: "Dimensione dell’interfaccia",
    hint: "La modalità automatica adatta ZANTO all’avvio, al ridimensionamento e passando a un monitor con scala diversa. La scelta manuale resta memorizzata.",
    active: "Attiva",
    viewport: "Area utilizzabile",
    systemScale: "Scala di sistema",
    modes: {
      auto: "Automatica (consigliata)",
      compact: "Compatta",
      standard: "Standard",
      large: "Grande",
    },
    densities: { compact: "Compatta", standard: "Standard", large: "Grande" },
  },
  pl: {
    title: "Rozmiar interfejsu",
    hint: "Tryb automatyczny dopasowuje ZANTO przy starcie, zmianie rozmiaru i przeniesieniu na monitor z innym skalowaniem. Wybór ręczny pozostaje zapisany.",
    active: "Aktywny",
    viewport: "Dostępny obszar",
    systemScale: "Skalowanie systemu",
    modes: {
      auto: "Automatycznie (zalecane)",
      compact: "Kompaktowy",
      standard: "Standardowy",
      large: "Duży",
    },
    densities: { compact: "Kompaktowy", standard: "Standardowy", large: "Duży" },
  },
  nl: {
    title: "Interfacegrootte",
    hint: "Automatisch past ZANTO aan bij het starten, wijzigen van de venstergrootte en verplaatsen naar een anders geschaald scherm. Een handmatige keuze blijft bewaard.",
    active: "Actief",
    viewport: "Bruikbare ruimte",
    systemScale: "Systeemschaal",
    modes: {
      auto: "Automatisch (aanbevolen)",
      compact: "Compact",
      standard: "Standaard",
      large: "Groot",
    },
    densities: { compact: "Compact", standard: "Standaard", large: "Groot" },
  },
};

export interface ViewportFigures {
  readonly density: UiDensity;
  readonly width: number;
  readonly height: number;
  readonly scale: number;
}

/** "Active: Compact · Usable area: 1920×1080 · System scaling: 125 %" */
export function uiScaleStatusLine(strings: UiScaleStrings, figures: ViewportFigures): string {
  return [
    `${strings.active}: ${strings.densities[figures.density]}`,
    `${strings.viewport}: ${figures.width}×${figures.height}`,
    `${strings.systemScale}: ${Math.round(figures.scale * 100)} %`,
  ].join(" · ");
}
