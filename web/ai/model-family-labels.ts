// The loaded model's family as the status bar shows it: its label and where it was learned
// from. The family block's and the directory's texts load with them (model-family-strings.ts).
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";
import type { ModelFamily } from "./model-family";

export interface ModelFamilyLabels {
  familyLabel: string;
  unknownFamily: string;
  sourceMetadata: string;
  sourceFilename: string;
}

export const MODEL_FAMILY_LABELS: EnglishBackedTable<ModelFamilyLabels> = {
  de: {
    familyLabel: "Familie",
    unknownFamily: "Nicht erkannt",
    sourceMetadata: "GGUF-Metadaten + Modellkatalog",
    sourceFilename: "Modellkatalog anhand des Namens",
  },
  en: {
    familyLabel: "Family",
    unknownFamily: "Not recognized",
    sourceMetadata: "GGUF metadata + model catalog",
    sourceFilename: "Model catalog from the name",
  },
  fr: {
    familyLabel: "Famille",
    unknownFamily: "Non reconnue",
    sourceMetadata: "Métadonnées GGUF + catalogue de modèles",
    sourceFilename: "Catalogue de modèles d’après le nom",
  },
  es: {
    familyLabel: "Familia",
    unknownFamily: "No reconocida",
    sourceMetadata: "Metadatos GGUF + catálogo de modelos",
    sourceFilename: "Catálogo de modelos según el nombre",
  },
  it: {
    familyLabel: "Famiglia",
    unknownFamily: "Non riconosciuta",
    sourceMetadata: "Metadati GGUF + catalogo dei modelli",
    sourceFilename: "Catalogo dei modelli in base al nome",
  },
  pl: {
    familyLabel: "Rodzina",
    unknownFamily: "Nie rozpoznano",
    sourceMetadata: "Metadane GGUF + katalog modeli",
    sourceFilename: "Katalog modeli na podstawie nazwy",
  },
  nl: {
    familyLabel: "Familie",
    unknownFamily: "Niet herkend",
    sourceMetadata: "GGUF-metadata + modelcatalogus",
    sourceFilename: "Modelcatalogus op basis van de naam",
  },
};

export function modelFamilyLabels(language: string): ModelFamilyLabels {
  return pickEnglish(MODEL_FAMILY_LABELS, language);
}

/** "{series} · {baseFamily}", the series alone when both are equal, or "not recognised". */
export function modelFamilyLabel(family: ModelFamily, language: string): string {
  if (family.series === "") return modelFamilyLabels(language).unknownFamily;
  return family.series === family.baseFamily
    ? family.series
    : `${family.series} · ${family.baseFamily}`;
}

/** Where the family was learned from, as the tool bar's tooltip says it. */
export function familySourceText(family: ModelFamily, language: string): string {
  const labels = modelFamilyLabels(language);
  if (family.source === "metadata") return labels.sourceMetadata;
  return family.source === "catalog" ? labels.sourceFilename : labels.unknownFamily;
}
