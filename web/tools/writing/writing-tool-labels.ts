import type { InputToolLabels } from "../../chat";
import { pick, type Language } from "../../shell/languages";

// The writing tools' entry points as the chat screen and the editors show them, in the seven
// interface languages: the proofreader's button, and the draft enhancer's button with its
// description, which is the button's tooltip and the dialog's introduction. They stay with the
// first screen; the tools' own texts load with the tools.

const WRITING_TOOL_LABELS: Record<Language, InputToolLabels> = {
  de: {
    proofread: "✓ Text prüfen",
    enhance: "✨ Ausarbeiten",
    enhanceTitle:
      "Die lokale Text-KI erweitert deinen noch nicht gesendeten Entwurf atmosphärisch. ZANTO schützt direkte Rede technisch und warnt bei einer Abweichung; die Vorschau wird niemals automatisch gesendet.",
  },
  en: {
    proofread: "✓ Check text",
    enhance: "✨ Elaborate",
    enhanceTitle:
      "The local Text AI enriches your unsent draft with atmosphere. ZANTO protects direct speech technically and warns about any mismatch; the preview is never sent automatically.",
  },
  fr: {
    proofread: "✓ Vérifier le texte",
    enhance: "✨ Développer",
    enhanceTitle:
      "L’IA de texte locale enrichit l’atmosphère de votre brouillon non envoyé. ZANTO protège techniquement le discours direct et signale tout écart ; l’aperçu n’est jamais envoyé automatiquement.",
  },
  es: {
    proofread: "✓ Revisar texto",
    enhance: "✨ Desarrollar",
    enhanceTitle:
      "La IA de texto local enriquece la atmósfera de tu borrador aún no enviado. ZANTO protege técnicamente el estilo directo y avisa de cualquier desviación; la vista previa nunca se envía automáticamente.",
  },
  it: {
    proofread: "✓ Controlla testo",
    enhance: "✨ Elabora",
    enhanceTitle:
      "L’IA di testo locale arricchisce di atmosfera la tua bozza non ancora inviata. ZANTO protegge tecnicamente il discorso diretto e avvisa in caso di differenze; l’anteprima non viene mai inviata automaticamente.",
  },
  pl: {
    proofread: "✓ Sprawdź tekst",
    enhance: "✨ Rozwiń",
    enhanceTitle:
      "Lokalna AI tekstowa wzbogaca Twój niewysłany szkic o atmosferę. ZANTO technicznie chroni mowę niezależną i ostrzega o każdej rozbieżności; podgląd nigdy nie jest wysyłany automatycznie.",
  },
  nl: {
    proofread: "✓ Tekst controleren",
    enhance: "✨ Uitwerken",
    enhanceTitle:
      "De lokale tekst-AI verrijkt je nog niet verzonden concept met sfeer. ZANTO beschermt directe rede technisch en waarschuwt bij elke afwijking; de voorvertoning wordt nooit automatisch verzonden.",
  },
};

/** The row of the language, German where it has none. */
export function writingToolLabels(language: string): InputToolLabels {
  return pick(WRITING_TOOL_LABELS, language);
}
