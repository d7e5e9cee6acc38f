import { pick, type Language } from "../shell/languages";
import type {
  FreeChatBehavior,
  FreeChatFormatting,
  FreeChatLength,
  FreeChatStyle,
} from "../records";

// The free chat's texts: the labels of its settings dialog and the help's explanation of the
// mode. A missing language shows German.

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
  mode: string;
  createDescription: string;
  empty: string;
}

const FREE_CHAT_SETTINGS_TEXTS: Readonly<Record<Language, FreeChatSettingsTexts>> = {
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
    mode: "Freier Chat",
    createDescription:
      "Ein freier Chat spricht direkt mit der lokalen Text-KI, ohne Figur, Rolle oder Rollenspielregeln – für Fragen, Ideen und Texte.",
    empty:
      "Wähle im Profilbereich „Freier Chat“ und lege einen neuen Chat an; er beginnt leer und antwortet auf jede Nachricht.",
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
    mode: "Free Chat",
    createDescription:
      "A free chat talks directly to the local Text AI, without a character, role or roleplay rules – for questions, ideas and texts.",
    empty:
      "Choose “Free Chat” in the profile area and create a new chat; it starts empty and answers every message.",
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
    mode: "Chat libre",
    createDescription:
      "Un chat libre parle directement à l’IA textuelle locale, sans personnage, rôle ni règles de jeu de rôle – pour des questions, des idées et des textes.",
    empty:
      "Choisis « Chat libre » dans la zone des profils et crée un nouveau chat ; il commence vide et répond à chaque message.",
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
    mode: "Chat libre",
    createDescription:
      "Un chat libre habla directamente con la IA de texto local, sin personaje, papel ni reglas de rol – para preguntas, ideas y textos.",
    empty:
      "Elige «Chat libre» en la zona de perfiles y crea un chat nuevo; empieza vacío y responde a cada mensaje.",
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
    mode: "Chat libera",
    createDescription:
      "Una chat libera parla direttamente con l’IA testuale locale, senza personaggio, ruolo o regole di gioco di ruolo – per domande, idee e testi.",
    empty:
      "Scegli «Chat libera» nell’area dei profili e crea una nuova chat; inizia vuota e risponde a ogni messaggio.",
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
    mode: "Wolny czat",
    createDescription:
      "Wolny czat rozmawia bezpośrednio z lokalną SI tekstową, bez postaci, roli ani zasad gry fabularnej – do pytań, pomysłów i tekstów.",
    empty:
      "Wybierz „Wolny czat” w obszarze profili i utwórz nowy czat; zaczyna się pusty i odpowiada na każdą wiadomość.",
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
    mode: "Vrije chat",
    createDescription:
      "Een vrije chat praat rechtstreeks met de lokale tekst-AI, zonder personage, rol of rollenspelregels – voor vragen, ideeën en teksten.",
    empty:
      "Kies „Vrije chat” in het profielgedeelte en maak een nieuwe chat aan; die begint leeg en beantwoordt elk bericht.",
  },
};

export function freeChatSettingsTexts(language: string): FreeChatSettingsTexts {
  return pick(FREE_CHAT_SETTINGS_TEXTS, language);
}
