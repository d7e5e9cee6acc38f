import { pick, type LanguageTable } from "../shell/languages";
import type {
  FreeChatBehavior,
  FreeChatFormatting,
  FreeChatLength,
  FreeChatStyle,
} from "../records";

// The labels of the free chat's settings dialog.

export interface FreeChatSettingsTexts {
  introduction: string;
  styleLabel: string;
  lengthLabel: string;
  behaviorLabel: string;
  formattingLabel: string;
  style: Record<FreeChatStyle, string>;
  length: Record<FreeChatLength, string>;
  behavior: Record<FreeChatBehavior, string>;
  formatting: Record<FreeChatFormatting, string>;
  useLorebook: string;
  useLorebookHint: string;
  instructionLabel: string;
  instructionPlaceholder: string;
}

const FREE_CHAT_SETTINGS_TEXTS: LanguageTable<FreeChatSettingsTexts> = {
  de: {
    introduction:
      "Diese Vorgaben gelten nur für diesen freien Chat. Rollenspiel-Chats bleiben unverändert.",
    styleLabel: "Antwortstil",
    lengthLabel: "Antwortlänge",
    behaviorLabel: "Bei Unklarheiten",
    formattingLabel: "Formatierung",
    style: {
      balanced: "Ausgewogen",
      friendly: "Freundlich",
      formal: "Sachlich-formell",
      creative: "Kreativ",
      technical: "Technisch-präzise",
    },
    length: { normal: "Normal", short: "Kurz", detailed: "Ausführlich" },
    behavior: { direct: "Direkt antworten", clarify: "Bei wichtigen Lücken nachfragen" },
    formatting: { markdown: "Markdown erlaubt", plain: "Nur Klartext" },
    useLorebook: "Aktives Lorebook verwenden",
    useLorebookHint: "Passende aktivierte Lore-Einträge werden als Hintergrundwissen ergänzt.",
    instructionLabel: "Dauerhafte Anweisung",
    instructionPlaceholder:
      "Optional, z. B. „Erkläre Fachbegriffe kurz und nenne praktische Beispiele.“",
  },
  en: {
    introduction:
      "These preferences apply only to this free chat. Roleplay chats remain unchanged.",
    styleLabel: "Response style",
    lengthLabel: "Response length",
    behaviorLabel: "When unclear",
    formattingLabel: "Formatting",
    style: {
      balanced: "Balanced",
      friendly: "Friendly",
      formal: "Formal and factual",
      creative: "Creative",
      technical: "Technical and precise",
    },
    length: { normal: "Normal", short: "Short", detailed: "Detailed" },
    behavior: { direct: "Answer directly", clarify: "Ask about important gaps" },
    formatting: { markdown: "Markdown allowed", plain: "Plain text only" },
    useLorebook: "Use active Lorebook",
    useLorebookHint: "Matching enabled Lore entries are added as background knowledge.",
    instructionLabel: "Persistent instruction",
    instructionPlaceholder:
      "Optional, e.g. “Explain technical terms briefly and give practical examples.”",
  },
  fr: {
    introduction:
      "Ces préférences ne s’appliquent qu’à ce chat libre. Les chats de jeu de rôle restent inchangés.",
    styleLabel: "Style de réponse",
    lengthLabel: "Longueur de réponse",
    behaviorLabel: "En cas d’ambiguïté",
    formattingLabel: "Mise en forme",
    style: {
      balanced: "Équilibré",
      friendly: "Amical",
      formal: "Factuel et formel",
      creative: "Créatif",
      technical: "Technique et précis",
    },
    length: { normal: "Normale", short: "Courte", detailed: "Détaillée" },
    behavior: {
      direct: "Répondre directement",
      clarify: "Demander en cas de lacune importante",
    },
    formatting: { markdown: "Markdown autorisé", plain: "Texte brut uniquement" },
    useLorebook: "Utiliser le Lorebook actif",
    useLorebookHint:
      "Les entrées de lore activées et pertinentes sont ajoutées comme connaissances de fond.",
    instructionLabel: "Consigne permanente",
    instructionPlaceholder:
      "Facultatif, p. ex. « Explique brièvement les termes techniques et donne des exemples concrets. »",
  },
  es: {
    introduction:
      "Estas preferencias solo se aplican a este chat libre. Los chats de rol no cambian.",
    styleLabel: "Estilo de respuesta",
    lengthLabel: "Longitud de respuesta",
    behaviorLabel: "Ante dudas",
    formattingLabel: "Formato",
    style: {
      balanced: "Equilibrado",
      friendly: "Amable",
      formal: "Objetivo y formal",
      creative: "Creativo",
      technical: "Técnico y preciso",
    },
    length: { normal: "Normal", short: "Breve", detailed: "Detallada" },
    behavior: { direct: "Responder directamente", clarify: "Preguntar si falta algo importante" },
    formatting: { markdown: "Markdown permitido", plain: "Solo texto plano" },
    useLorebook: "Usar el Lorebook activo",
    useLorebookHint:
      "Las entradas de lore activadas y pertinentes se añaden como conocimiento de fondo.",
    instructionLabel: "Instrucción permanente",
    instructionPlaceholder:
      "Opcional, p. ej. «Explica brevemente los términos técnicos y da ejemplos prácticos».",
  },
  it: {
    introduction:
      "Queste preferenze valgono solo per questa chat libera. Le chat di gioco di ruolo restano invariate.",
    styleLabel: "Stile di risposta",
    lengthLabel: "Lunghezza della risposta",
    behaviorLabel: "In caso di dubbi",
    formattingLabel: "Formattazione",
    style: {
      balanced: "Equilibrato",
      friendly: "Amichevole",
      formal: "Oggettivo e formale",
      creative: "Creativo",
      technical: "Tecnico e preciso",
    },
    length: { normal: "Normale", short: "Breve", detailed: "Dettagliata" },
    behavior: {
      direct: "Rispondere direttamente",
      clarify: "Chiedere se mancano informazioni importanti",
    },
    formatting: { markdown: "Markdown consentito", plain: "Solo testo semplice" },
    useLorebook: "Usa il Lorebook attivo",
    useLorebookHint:
      "Le voci di lore attive e pertinenti vengono aggiunte come conoscenza di sfondo.",
    instructionLabel: "Istruzione permanente",
    instructionPlaceholder:
      "Facoltativo, ad es. «Spiega brevemente i termini tecnici e fai esempi pratici.»",
  },
  pl: {
    introduction:
      "Te ustawienia dotyczą tylko tego wolnego czatu. Czaty fabularne pozostają bez zmian.",
    styleLabel: "Styl odpowiedzi",
    lengthLabel: "Długość odpowiedzi",
    behaviorLabel: "Przy niejasnościach",
    formattingLabel: "Formatowanie",
    style: {
      balanced: "Wyważony",
      friendly: "Przyjazny",
      formal: "Rzeczowy i formalny",
      creative: "Kreatywny",
      technical: "Techniczny i precyzyjny",
    },
    length: { normal: "Normalna", short: "Krótka", detailed: "Szczegółowa" },
    behavior: { direct: "Odpowiadaj od razu", clarify: "Dopytaj o ważne braki" },
    formatting: { markdown: "Markdown dozwolony", plain: "Tylko zwykły tekst" },
    useLorebook: "Używaj aktywnego Lorebooka",
    useLorebookHint: "Pasujące, włączone wpisy lore są dodawane jako wiedza w tle.",
    instructionLabel: "Stała instrukcja",
    instructionPlaceholder:
      "Opcjonalnie, np. „Krótko wyjaśniaj terminy fachowe i podawaj praktyczne przykłady.”",
  },
  nl: {
    introduction:
      "Deze voorkeuren gelden alleen voor deze vrije chat. Rollenspelchats blijven ongewijzigd.",
    styleLabel: "Antwoordstijl",
    lengthLabel: "Antwoordlengte",
    behaviorLabel: "Bij onduidelijkheid",
    formattingLabel: "Opmaak",
    style: {
      balanced: "Evenwichtig",
      friendly: "Vriendelijk",
      formal: "Zakelijk en formeel",
      creative: "Creatief",
      technical: "Technisch en precies",
    },
    length: { normal: "Normaal", short: "Kort", detailed: "Uitgebreid" },
    behavior: { direct: "Direct antwoorden", clarify: "Doorvragen bij belangrijke hiaten" },
    formatting: { markdown: "Markdown toegestaan", plain: "Alleen platte tekst" },
    useLorebook: "Actief Lorebook gebruiken",
    useLorebookHint: "Passende, ingeschakelde lore-items worden als achtergrondkennis toegevoegd.",
    instructionLabel: "Vaste instructie",
    instructionPlaceholder:
      "Optioneel, bijv. ‘Leg vaktermen kort uit en geef praktische voorbeelden.’",
  },
};

export function freeChatSettingsTexts(language: string): FreeChatSettingsTexts {
  return pick(FREE_CHAT_SETTINGS_TEXTS, language);
}
