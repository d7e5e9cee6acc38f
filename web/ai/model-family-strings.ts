// Texts of the family block in the AI settings and of the family directory in the help; the
// family's label as the status bar shows it is in model-family-labels.ts.
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

export interface ModelFamilyStrings {
  familyOnly: string;
  catalogTitle: string;
  catalogIntro: string;
  searchPlaceholder: string;
  seriesHeader: string;
  baseHeader: string;
  profileHeader: string;
  examplesHeader: string;
  noResults: string;
  automatic: string;
  automaticHint: string;
  manualHint: string;
  enableAutomatic: string;
}

export const MODEL_FAMILY_STRINGS: EnglishBackedTable<ModelFamilyStrings> = {
  de: {
    familyOnly: "Nur Familienerkennung",
    catalogTitle: "Modell- und Familienverzeichnis",
    catalogIntro:
      "Die Liste zeigt bekannte Modellreihen, ihre technische Basis und das automatisch verwendete Startprofil. Quantisierung und Versionszusätze ändern die Familie nicht.",
    searchPlaceholder: "Modell oder Familie suchen …",
    seriesHeader: "Modellreihe / Namen",
    baseHeader: "Basisfamilie",
    profileHeader: "Autoprofil",
    examplesHeader: "Beispiele",
    noResults: "Keine passende Modellfamilie gefunden.",
    automatic: "Autoprofil aktiv",
    automaticHint:
      "Beim Modellwechsel übernimmt dieser Chat automatisch das erkannte Startprofil. Das Kontextfenster bleibt unverändert.",
    manualHint: "ZANTO lässt die gespeicherten Sampling-Werte dieses Chats unverändert.",
    enableAutomatic: "Automatik einschalten",
  },
  en: {
    familyOnly: "Family detection only",
    catalogTitle: "Model and family directory",
    catalogIntro:
      "This directory lists known model lines, their technical base, and the automatically selected starting profile. Quantization and version suffixes do not change the family.",
    searchPlaceholder: "Search model or family …",
    seriesHeader: "Model line / names",
    baseHeader: "Base family",
    profileHeader: "Auto profile",
    examplesHeader: "Examples",
    noResults: "No matching model family found.",
    automatic: "Auto profile active",
    automaticHint:
      "When the model changes, this chat automatically adopts the detected starting profile. Context remains unchanged.",
    manualHint: "ZANTO keeps this chat’s saved sampling values unchanged.",
    enableAutomatic: "Enable automatic",
  },
  fr: {
    familyOnly: "Détection de la famille uniquement",
    catalogTitle: "Répertoire des modèles et des familles",
    catalogIntro:
      "La liste présente les gammes de modèles connues, leur base technique et le profil de départ utilisé automatiquement. La quantification et les suffixes de version ne changent pas la famille.",
    searchPlaceholder: "Rechercher un modèle ou une famille …",
    seriesHeader: "Gamme de modèles / noms",
    baseHeader: "Famille de base",
    profileHeader: "Profil auto",
    examplesHeader: "Exemples",
    noResults: "Aucune famille de modèles correspondante trouvée.",
    automatic: "Profil auto actif",
    automaticHint:
      "Lors d’un changement de modèle, ce chat adopte automatiquement le profil de départ détecté. La fenêtre de contexte reste inchangée.",
    manualHint: "ZANTO laisse inchangées les valeurs d’échantillonnage enregistrées de ce chat.",
    enableAutomatic: "Activer le mode automatique",
  },
  es: {
    familyOnly: "Solo detección de familia",
    catalogTitle: "Directorio de modelos y familias",
    catalogIntro:
      "La lista muestra las líneas de modelos conocidas, su base técnica y el perfil de inicio que se usa automáticamente. La cuantización y los sufijos de versión no cambian la familia.",
    searchPlaceholder: "Buscar modelo o familia …",
    seriesHeader: "Línea de modelos / nombres",
    baseHeader: "Familia base",
    profileHeader: "Perfil automático",
    examplesHeader: "Ejemplos",
    noResults: "No se encontró ninguna familia de modelos que coincida.",
    automatic: "Perfil automático activo",
    automaticHint:
      "Al cambiar de modelo, este chat adopta automáticamente el perfil de inicio detectado. La ventana de contexto no cambia.",
    manualHint: "ZANTO deja sin cambios los valores de muestreo guardados de este chat.",
    enableAutomatic: "Activar modo automático",
  },
  it: {
    familyOnly: "Solo riconoscimento della famiglia",
    catalogTitle: "Elenco di modelli e famiglie",
    catalogIntro:
      "L’elenco mostra le linee di modelli note, la loro base tecnica e il profilo iniziale usato automaticamente. Quantizzazione e suffissi di versione non cambiano la famiglia.",
    searchPlaceholder: "Cerca modello o famiglia …",
    seriesHeader: "Linea di modelli / nomi",
    baseHeader: "Famiglia di base",
    profileHeader: "Profilo automatico",
    examplesHeader: "Esempi",
    noResults: "Nessuna famiglia di modelli corrispondente trovata.",
    automatic: "Profilo automatico attivo",
    automaticHint:
      "Quando cambia il modello, questa chat adotta automaticamente il profilo iniziale rilevato. La finestra di contesto resta invariata.",
    manualHint: "ZANTO lascia invariati i valori di campionamento salvati di questa chat.",
    enableAutomatic: "Attiva modalità automatica",
  },
  pl: {
    familyOnly: "Tylko rozpoznanie rodziny",
    catalogTitle: "Katalog modeli i rodzin",
    catalogIntro:
      "Lista pokazuje znane linie modeli, ich bazę techniczną i automatycznie używany profil startowy. Kwantyzacja i dopiski wersji nie zmieniają rodziny.",
    searchPlaceholder: "Szukaj modelu lub rodziny …",
    seriesHeader: "Linia modeli / nazwy",
    baseHeader: "Rodzina bazowa",
    profileHeader: "Autoprofil",
    examplesHeader: "Przykłady",
    noResults: "Nie znaleziono pasującej rodziny modeli.",
    automatic: "Autoprofil aktywny",
    automaticHint:
      "Przy zmianie modelu ten czat automatycznie przejmuje rozpoznany profil startowy. Okno kontekstu się nie zmienia.",
    manualHint: "ZANTO pozostawia zapisane wartości samplowania tego czatu bez zmian.",
    enableAutomatic: "Włącz automatykę",
  },
  nl: {
    familyOnly: "Alleen familieherkenning",
    catalogTitle: "Overzicht van modellen en families",
    catalogIntro:
      "De lijst toont bekende modellijnen, hun technische basis en het automatisch gebruikte startprofiel. Kwantisatie en versieaanduidingen veranderen de familie niet.",
    searchPlaceholder: "Model of familie zoeken …",
    seriesHeader: "Modellijn / namen",
    baseHeader: "Basisfamilie",
    profileHeader: "Autoprofiel",
    examplesHeader: "Voorbeelden",
    noResults: "Geen passende modelfamilie gevonden.",
    automatic: "Autoprofiel actief",
    automaticHint:
      "Bij een modelwissel neemt deze chat automatisch het herkende startprofiel over. Het contextvenster blijft ongewijzigd.",
    manualHint: "ZANTO laat de opgeslagen samplingwaarden van deze chat ongewijzigd.",
    enableAutomatic: "Automatisch inschakelen",
  },
};

export function modelFamilyStrings(language: string): ModelFamilyStrings {
  return pickEnglish(MODEL_FAMILY_STRINGS, language);
}
