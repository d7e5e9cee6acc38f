import type { EnglishBackedTable } from "../languages";

/** The title and accessible name of the header's brand button, which opens the web site. */
export const UPDATE_LINK_LABELS: EnglishBackedTable<string> = {
  de: "ZANTO-Website öffnen und nach Updates suchen",
  en: "Open the ZANTO website and check for updates",
  fr: "Ouvrir le site ZANTO et rechercher des mises à jour",
  es: "Abrir el sitio web de ZANTO y buscar actualizaciones",
  it: "Apri il sito ZANTO e cerca aggiornamenti",
  pl: "Otwórz witrynę ZANTO i sprawdź aktualizacje",
  nl: "Open de ZANTO-website en zoek naar updates",
};
