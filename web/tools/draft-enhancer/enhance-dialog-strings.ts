import { pick, type Language } from "../../shell/languages";

// The draft enhancer dialog's labels in the seven interface languages. They load with the
// dialog, not with the first screen.

export interface EnhanceDialogStrings {
  title: string;
  localBadge: string;
  original: string;
  preview: string;
  levelLabel: string;
  subtle: string;
  subtleHint: string;
  atmospheric: string;
  atmosphericHint: string;
  detailed: string;
  detailedHint: string;
  contextHint: string;
  create: string;
  recreate: string;
  creating: string;
  apply: string;
  applyReview: string;
}

export const ENHANCE_DIALOG_STRINGS: Record<Language, EnhanceDialogStrings> = {
  de: {
    title: "✨ Spielertext ausarbeiten",
    localBadge: "🔒 Nur lokal · localhost:5001",
    original: "Dein Entwurf",
    preview: "Ausgearbeitete Vorschau",
    levelLabel: "Umfang",
    subtle: "Dezent",
    subtleHint: "Etwas mehr Handlung und Körpersprache.",
    atmospheric: "Atmosphärisch",
    atmosphericHint: "Zusätzlich bekannte Umgebung, Sinneseindrücke und Stimmung.",
    detailed: "Ausführlich",
    detailedHint: "Mehrere Absätze, ohne die Handlung eigenmächtig fortzuführen.",
    contextHint:
      "ZANTO verwendet den jüngsten sichtbaren Chatverlauf, den aktuellen Ort und passende Lore nur als Hintergrund. Die KI darf daraus keine neuen Ereignisse oder Reaktionen anderer Figuren erfinden.",
    create: "Vorschau erstellen",
    recreate: "Erneut ausarbeiten",
    creating: "Arbeite aus …",
    apply: "In Eingabefeld übernehmen",
    applyReview: "Nach Prüfung übernehmen",
  },
  en: {
    title: "✨ Elaborate player text",
    localBadge: "🔒 Local only · localhost:5001",
    original: "Your draft",
    preview: "Elaborated preview",
    levelLabel: "Detail level",
    subtle: "Subtle",
    subtleHint: "A little more action and body language.",
    atmospheric: "Atmospheric",
    atmosphericHint: "Adds known surroundings, sensory detail, and mood.",
    detailed: "Detailed",
    detailedHint: "Several paragraphs without advancing the plot independently.",
    contextHint:
      "ZANTO uses the latest visible chat, current location, and matching Lore only as background. The AI may not invent new events or reactions for other characters.",
    create: "Create preview",
    recreate: "Elaborate again",
    creating: "Elaborating …",
    apply: "Apply to chat input",
    applyReview: "Apply after review",
  },
  fr: {
    title: "✨ Développer le texte du joueur",
    localBadge: "🔒 Local uniquement · localhost:5001",
    original: "Votre brouillon",
    preview: "Aperçu développé",
    levelLabel: "Niveau de détail",
    subtle: "Discret",
    subtleHint: "Un peu plus d’action et de langage corporel.",
    atmospheric: "Atmosphérique",
    atmosphericHint: "Ajoute en plus l’environnement connu, les sensations et l’ambiance.",
    detailed: "Détaillé",
    detailedHint: "Plusieurs paragraphes, sans faire avancer l’intrigue de lui-même.",
    contextHint:
      "ZANTO n’utilise le dernier historique visible du chat, le lieu actuel et le lore correspondant que comme arrière-plan. L’IA ne doit pas en tirer de nouveaux événements ni de réactions d’autres personnages.",
    create: "Créer l’aperçu",
    recreate: "Développer à nouveau",
    creating: "Développement …",
    apply: "Reprendre dans la saisie",
    applyReview: "Reprendre après vérification",
  },
  es: {
    title: "✨ Desarrollar el texto del jugador",
    localBadge: "🔒 Solo local · localhost:5001",
    original: "Tu borrador",
    preview: "Vista previa desarrollada",
    levelLabel: "Nivel de detalle",
    subtle: "Discreto",
    subtleHint: "Algo más de acción y lenguaje corporal.",
    atmospheric: "Atmosférico",
    atmosphericHint: "Añade además el entorno conocido, impresiones sensoriales y ambiente.",
    detailed: "Detallado",
    detailedHint: "Varios párrafos, sin hacer avanzar la trama por su cuenta.",
    contextHint:
      "ZANTO usa el historial visible más reciente del chat, el lugar actual y el lore correspondiente solo como trasfondo. La IA no puede inventar a partir de ello nuevos sucesos ni reacciones de otros personajes.",
    create: "Crear vista previa",
    recreate: "Desarrollar de nuevo",
    creating: "Desarrollando …",
    apply: "Pasar al campo de entrada",
    applyReview: "Aplicar tras revisar",
  },
  it: {
    title: "✨ Elabora il testo del giocatore",
    localBadge: "🔒 Solo locale · localhost:5001",
    original: "La tua bozza",
    preview: "Anteprima elaborata",
    levelLabel: "Livello di dettaglio",
    subtle: "Discreto",
    subtleHint: "Un po’ più di azione e linguaggio del corpo.",
    atmospheric: "Atmosferico",
    atmosphericHint: "Aggiunge anche l’ambiente noto, impressioni sensoriali e atmosfera.",
    detailed: "Dettagliato",
    detailedHint: "Più paragrafi, senza far avanzare la trama di propria iniziativa.",
    contextHint:
      "ZANTO usa la cronologia visibile più recente della chat, il luogo attuale e il lore pertinente solo come sfondo. L’IA non può ricavarne nuovi eventi o reazioni di altri personaggi.",
    create: "Crea anteprima",
    recreate: "Elabora di nuovo",
    creating: "Elaborazione …",
    apply: "Inserisci nel campo di testo",
    applyReview: "Applica dopo il controllo",
  },
  pl: {
    title: "✨ Rozwiń tekst gracza",
    localBadge: "🔒 Tylko lokalnie · localhost:5001",
    original: "Twój szkic",
    preview: "Rozwinięty podgląd",
    levelLabel: "Poziom szczegółów",
    subtle: "Subtelnie",
    subtleHint: "Nieco więcej akcji i mowy ciała.",
    atmospheric: "Nastrojowo",
    atmosphericHint: "Dodatkowo znane otoczenie, wrażenia zmysłowe i nastrój.",
    detailed: "Szczegółowo",
    detailedHint: "Kilka akapitów bez samowolnego posuwania akcji naprzód.",
    contextHint:
      "ZANTO używa najnowszej widocznej historii czatu, bieżącego miejsca i pasującego lore wyłącznie jako tła. AI nie może na tej podstawie wymyślać nowych zdarzeń ani reakcji innych postaci.",
    create: "Utwórz podgląd",
    recreate: "Rozwiń ponownie",
    creating: "Rozwijanie …",
    apply: "Przenieś do pola czatu",
    applyReview: "Przenieś po sprawdzeniu",
  },
  nl: {
    title: "✨ Spelertekst uitwerken",
    localBadge: "🔒 Alleen lokaal · localhost:5001",
    original: "Jouw concept",
    preview: "Uitgewerkte voorvertoning",
    levelLabel: "Detailniveau",
    subtle: "Subtiel",
    subtleHint: "Iets meer handeling en lichaamstaal.",
    atmospheric: "Sfeervol",
    atmosphericHint: "Voegt ook bekende omgeving, zintuiglijke indrukken en stemming toe.",
    detailed: "Uitgebreid",
    detailedHint: "Meerdere alinea’s, zonder de handeling op eigen houtje voort te zetten.",
    contextHint:
      "ZANTO gebruikt de recentste zichtbare chatgeschiedenis, de huidige plek en passende lore alleen als achtergrond. De AI mag daaruit geen nieuwe gebeurtenissen of reacties van andere personages verzinnen.",
    create: "Voorvertoning maken",
    recreate: "Opnieuw uitwerken",
    creating: "Bezig met uitwerken …",
    apply: "In invoerveld overnemen",
    applyReview: "Na controle overnemen",
  },
};

/** The row of the language, German where it has none. */
export function enhanceDialogStrings(language: string): EnhanceDialogStrings {
  return pick(ENHANCE_DIALOG_STRINGS, language);
}
