import { pick, type LanguageTable } from "../../shell/languages";

// Texts of the profile editor. The author's note's label and hint read the same in every language.

export interface ProfileEditorTexts {
  /** "{type}" is the kind of profile edited. */
  readonly title: string;
  readonly kinds: { readonly char: string; readonly group: string; readonly player: string };
  readonly help: string;
  readonly saveClose: string;
  /** "{name}" is the character's name. */
  readonly dialogueVoice: string;
  readonly pickVoice: string;
  readonly previewVoice: string;
  readonly stopPlayback: string;
  readonly useNarrator: string;
  readonly narratorHint: string;
  readonly firstMessage: string;
  readonly firstMessageHint: string;
  readonly roleDescription: string;
  readonly groupHint: string;
}

const AUTHORS_NOTE = "📌 Autoren-Notiz (Memory)";
const AUTHORS_NOTE_HINT =
  "Was die KI aktuell unbedingt beachten soll (Stimmung, Ort, Kleidung, Story-Zusammenfassung).";

export const authorsNoteTexts = { label: AUTHORS_NOTE, hint: AUTHORS_NOTE_HINT } as const;

const TEXTS: LanguageTable<ProfileEditorTexts> = {
  de: {
    title: "📝 {type} bearbeiten",
    kinds: { char: "Charakter", group: "Gruppe", player: "Spieler" },
    help: "❓ Hilfe",
    saveClose: "Speichern & Schließen",
    dialogueVoice: "Wörtliche Rede (TTS Stimme für {name})",
    pickVoice: "Stimmdatei wählen",
    previewVoice: "Kurze Stimmprobe abspielen",
    stopPlayback: "■ Wiedergabe stoppen",
    useNarrator: "Narrator (Erzähler) für Aktionen nutzen",
    narratorHint: "Liest alles außerhalb von Anführungszeichen vor.",
    firstMessage: "Erste Nachricht (Begrüßung & Start-Szenario)",
    firstMessageHint:
      "Diese Nachricht startet automatisch jeden neuen 1-on-1 Chat. Sie gibt der KI das Format vor.",
    roleDescription: "Rollen-Beschreibung (System Prompt)",
    groupHint:
      "Gruppen werden direkt in der Seitenleiste verwaltet. Hier gibt es keine extra Beschreibung.",
  },
  en: {
    title: "📝 Edit {type}",
    kinds: { char: "Character", group: "Group", player: "Player" },
    help: "❓ Help",
    saveClose: "Save & Close",
    dialogueVoice: "Dialogue (TTS Voice for {name})",
    pickVoice: "Choose voice file",
    previewVoice: "Play a short voice preview",
    stopPlayback: "■ Stop playback",
    useNarrator: "Use Narrator for actions",
    narratorHint: "Reads everything outside of quotation marks.",
    firstMessage: "First Message (Greeting & Scenario)",
    firstMessageHint: "This message automatically starts every new 1-on-1 chat.",
    roleDescription: "Role Description (System Prompt)",
    groupHint: "Groups are managed directly in the sidebar. There is no extra description here.",
  },
  fr: {
    title: "📝 Modifier : {type}",
    kinds: { char: "Personnage", group: "Groupe", player: "Joueur" },
    help: "❓ Aide",
    saveClose: "Enregistrer et fermer",
    dialogueVoice: "Dialogues (voix TTS pour {name})",
    pickVoice: "Choisir un fichier de voix",
    previewVoice: "Écouter un court extrait de la voix",
    stopPlayback: "■ Arrêter la lecture",
    useNarrator: "Utiliser le narrateur pour les actions",
    narratorHint: "Lit tout ce qui se trouve hors des guillemets.",
    firstMessage: "Premier message (accueil et scénario de départ)",
    firstMessageHint: "Ce message ouvre automatiquement chaque nouveau chat en tête-à-tête.",
    roleDescription: "Description du rôle (prompt système)",
    groupHint:
      "Les groupes se gèrent directement dans la barre latérale. Il n’y a pas de description supplémentaire ici.",
  },
  es: {
    title: "📝 Editar {type}",
    kinds: { char: "personaje", group: "grupo", player: "jugador" },
    help: "❓ Ayuda",
    saveClose: "Guardar y cerrar",
    dialogueVoice: "Diálogos (voz TTS para {name})",
    pickVoice: "Elegir archivo de voz",
    previewVoice: "Reproducir una breve muestra de voz",
    stopPlayback: "■ Detener reproducción",
    useNarrator: "Usar narrador para las acciones",
    narratorHint: "Lee todo lo que está fuera de las comillas.",
    firstMessage: "Primer mensaje (saludo y escenario inicial)",
    firstMessageHint: "Este mensaje inicia automáticamente cada nuevo chat uno a uno.",
    roleDescription: "Descripción del rol (prompt del sistema)",
    groupHint:
      "Los grupos se gestionan directamente en la barra lateral. Aquí no hay una descripción adicional.",
  },
  it: {
    title: "📝 Modifica {type}",
    kinds: { char: "personaggio", group: "gruppo", player: "giocatore" },
    help: "❓ Aiuto",
    saveClose: "Salva e chiudi",
    dialogueVoice: "Dialoghi (voce TTS per {name})",
    pickVoice: "Scegli file voce",
    previewVoice: "Riproduci un breve campione della voce",
    stopPlayback: "■ Interrompi riproduzione",
    useNarrator: "Usa il narratore per le azioni",
    narratorHint: "Legge tutto ciò che sta fuori dalle virgolette.",
    firstMessage: "Primo messaggio (saluto e scenario iniziale)",
    firstMessageHint: "Questo messaggio avvia automaticamente ogni nuova chat uno a uno.",
    roleDescription: "Descrizione del ruolo (prompt di sistema)",
    groupHint:
      "I gruppi si gestiscono direttamente nella barra laterale. Qui non c’è una descrizione aggiuntiva.",
  },
  pl: {
    title: "📝 Edytuj: {type}",
    kinds: { char: "postać", group: "grupa", player: "gracz" },
    help: "❓ Pomoc",
    saveClose: "Zapisz i zamknij",
    dialogueVoice: "Dialogi (głos TTS dla {name})",
    pickVoice: "Wybierz plik głosu",
    previewVoice: "Odtwórz krótką próbkę głosu",
    stopPlayback: "■ Zatrzymaj odtwarzanie",
    useNarrator: "Używaj narratora do opisu działań",
    narratorHint: "Czyta wszystko, co znajduje się poza cudzysłowem.",
    firstMessage: "Pierwsza wiadomość (powitanie i scenariusz startowy)",
    firstMessageHint: "Ta wiadomość automatycznie rozpoczyna każdy nowy czat jeden na jeden.",
    roleDescription: "Opis roli (prompt systemowy)",
    groupHint: "Grupami zarządza się bezpośrednio na pasku bocznym. Nie ma tu dodatkowego opisu.",
  },
  nl: {
    title: "📝 {type} bewerken",
    kinds: { char: "Personage", group: "Groep", player: "Speler" },
    help: "❓ Help",
    saveClose: "Opslaan & sluiten",
    dialogueVoice: "Dialoog (TTS-stem voor {name})",
    pickVoice: "Stembestand kiezen",
    previewVoice: "Een korte stemproef afspelen",
    stopPlayback: "■ Afspelen stoppen",
    useNarrator: "Verteller gebruiken voor acties",
    narratorHint: "Leest alles buiten de aanhalingstekens voor.",
    firstMessage: "Eerste bericht (begroeting & startscenario)",
    firstMessageHint: "Dit bericht start automatisch elke nieuwe 1-op-1-chat.",
    roleDescription: "Rolbeschrijving (systeemprompt)",
    groupHint: "Groepen worden direct in de zijbalk beheerd. Er is hier geen extra beschrijving.",
  },
};

export function profileEditorTexts(language: string): ProfileEditorTexts {
  return pick(TEXTS, language);
}
