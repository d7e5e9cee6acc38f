import { pick, type LanguageTable } from "../../shell/languages";

// Texts of the chat screen that the shell's base table does not hold: the free chat's composer,
// the region labels, the message buttons' titles and the message editor.

export interface ChatScreenTexts {
  readonly freePlaceholder: string;
  readonly freeChatLabel: string;
  readonly freeChatSubtitle: string;
  readonly generateReply: string;
  readonly freeChatEmpty: string;
  readonly senderRegion: string;
  readonly rephrase: string;
  readonly edit: string;
  readonly regenerate: string;
  readonly authorNote: string;
  readonly speak: string;
  readonly insertHere: string;
  readonly quickBranch: string;
  readonly delete: string;
  readonly deleteFromHere: string;
  readonly saveClose: string;
  readonly cancel: string;
  readonly storyMenu: string;
  readonly outputMenu: string;
  readonly moreMenu: string;
  readonly toolsMenu: string;
}

const CHAT_SCREEN_TEXTS: LanguageTable<ChatScreenTexts> = {
  de: {
    freePlaceholder: "Nachricht an die KI … (Enter zum Senden)",
    freeChatLabel: "Freier Chat",
    freeChatSubtitle: "Direkte Unterhaltung mit der lokalen KI",
    generateReply: "Antwort erzeugen",
    freeChatEmpty:
      "Beginne eine normale Unterhaltung, stelle eine Frage oder arbeite gemeinsam an einem Text.",
    senderRegion: "Absender und ständige Chataktionen",
    rephrase: "✨ Neu formulieren",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Ab hier neuen Zweig erstellen",
    delete: "Löschen",
    deleteFromHere: "Ab hier löschen",
    saveClose: "Speichern & Schließen",
    cancel: "Abbrechen",
    storyMenu: "Handlung",
    outputMenu: "Ausgabe",
    moreMenu: "Mehr",
    toolsMenu: "Werkzeuge",
  },
  en: {
    freePlaceholder: "Message the AI … (Enter to send)",
    freeChatLabel: "Free Chat",
    freeChatSubtitle: "Direct conversation with the local AI",
    generateReply: "Generate reply",
    freeChatEmpty: "Start a normal conversation, ask a question, or work on a text together.",
    senderRegion: "Sender and persistent chat actions",
    rephrase: "✨ Rephrase",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Create a new branch from here",
    delete: "Delete",
    deleteFromHere: "Delete from here",
    saveClose: "Save & Close",
    cancel: "Cancel",
    storyMenu: "Story",
    outputMenu: "Output",
    moreMenu: "More",
    toolsMenu: "Tools",
  },
  fr: {
    freePlaceholder: "Message à l’IA … (Entrée pour envoyer)",
    freeChatLabel: "Chat libre",
    freeChatSubtitle: "Conversation directe avec l’IA locale",
    generateReply: "Générer une réponse",
    freeChatEmpty:
      "Commence une conversation normale, pose une question ou travaille un texte ensemble.",
    senderRegion: "Expéditeur et actions permanentes du chat",
    rephrase: "✨ Reformuler",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Créer une nouvelle branche à partir d’ici",
    delete: "Supprimer",
    deleteFromHere: "Supprimer à partir d’ici",
    saveClose: "Enregistrer et fermer",
    cancel: "Annuler",
    storyMenu: "Histoire",
    outputMenu: "Sortie",
    moreMenu: "Plus",
    toolsMenu: "Outils",
  },
  es: {
    freePlaceholder: "Mensaje a la IA … (Intro para enviar)",
    freeChatLabel: "Chat libre",
    freeChatSubtitle: "Conversación directa con la IA local",
    generateReply: "Generar respuesta",
    freeChatEmpty:
      "Empieza una conversación normal, haz una pregunta o trabajad juntos en un texto.",
    senderRegion: "Remitente y acciones permanentes del chat",
    rephrase: "✨ Reformular",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Crear una nueva rama desde aquí",
    delete: "Eliminar",
    deleteFromHere: "Eliminar desde aquí",
    saveClose: "Guardar y cerrar",
    cancel: "Cancelar",
    storyMenu: "Historia",
    outputMenu: "Salida",
    moreMenu: "Más",
    toolsMenu: "Herramientas",
  },
  it: {
    freePlaceholder: "Messaggio all’IA … (Invio per inviare)",
    freeChatLabel: "Chat libera",
    freeChatSubtitle: "Conversazione diretta con l’IA locale",
    generateReply: "Genera risposta",
    freeChatEmpty:
      "Inizia una normale conversazione, fai una domanda o lavorate insieme a un testo.",
    senderRegion: "Mittente e azioni permanenti della chat",
    rephrase: "✨ Riformula",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Crea un nuovo ramo da qui",
    delete: "Elimina",
    deleteFromHere: "Elimina da qui",
    saveClose: "Salva e chiudi",
    cancel: "Annulla",
    storyMenu: "Storia",
    outputMenu: "Uscita",
    moreMenu: "Altro",
    toolsMenu: "Strumenti",
  },
  pl: {
    freePlaceholder: "Wiadomość do SI … (Enter, aby wysłać)",
    freeChatLabel: "Wolny czat",
    freeChatSubtitle: "Bezpośrednia rozmowa z lokalną SI",
    generateReply: "Wygeneruj odpowiedź",
    freeChatEmpty: "Zacznij zwykłą rozmowę, zadaj pytanie albo pracujcie razem nad tekstem.",
    senderRegion: "Nadawca i stałe akcje czatu",
    rephrase: "✨ Przeformułuj",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Utwórz nową gałąź od tego miejsca",
    delete: "Usuń",
    deleteFromHere: "Usuń od tego miejsca",
    saveClose: "Zapisz i zamknij",
    cancel: "Anuluj",
    storyMenu: "Fabuła",
    outputMenu: "Wyjście",
    moreMenu: "Więcej",
    toolsMenu: "Narzędzia",
  },
  nl: {
    freePlaceholder: "Bericht aan de AI … (Enter om te verzenden)",
    freeChatLabel: "Vrije chat",
    freeChatSubtitle: "Direct gesprek met de lokale AI",
    generateReply: "Antwoord genereren",
    freeChatEmpty: "Begin een gewoon gesprek, stel een vraag of werk samen aan een tekst.",
    senderRegion: "Afzender en vaste chatacties",
    rephrase: "✨ Herformuleren",
    edit: "Editieren",
    regenerate: "Regenerate",
    authorNote: "Autoren-Notiz",
    speak: "TTS",
    insertHere: "✍️ Spielernachricht einfügen",
    quickBranch: "Vanaf hier een nieuwe tak maken",
    delete: "Verwijderen",
    deleteFromHere: "Vanaf hier verwijderen",
    saveClose: "Opslaan & sluiten",
    cancel: "Annuleren",
    storyMenu: "Verhaal",
    outputMenu: "Uitvoer",
    moreMenu: "Meer",
    toolsMenu: "Gereedschap",
  },
};

export function chatScreenTexts(language: string): ChatScreenTexts {
  return pick(CHAT_SCREEN_TEXTS, language);
}
