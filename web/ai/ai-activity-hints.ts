// The hints that say what keeps the text AI from new work: the story memory's workspace shows
// them where it cannot start.
import { pick, type LanguageTable } from "../shell/languages";

/** What keeps the text AI from new work; the empty text when nothing does. */
export type AiActivityKind =
  | "ai-stopped"
  | "ai-loading"
  | "ai-stopping"
  | "chat-generation"
  | "text-utility"
  | "image-generation"
  | "";

export const AI_ACTIVITY_HINTS: LanguageTable<Record<Exclude<AiActivityKind, "">, string>> = {
  de: {
    "ai-stopped":
      "Die Text-KI ist nicht gestartet. Starte sie, um die bisherige Handlung zu erzeugen oder zu aktualisieren.",
    "ai-loading":
      "Die Text-KI wird gerade geladen. Die Handlungsfunktionen werden automatisch freigegeben, sobald sie bereit ist.",
    "ai-stopping":
      "Die Text-KI wird gerade beendet. Warte auf den Abschluss oder starte sie anschließend erneut.",
    "chat-generation":
      "Im Chat läuft gerade eine KI-Antwort. Die bisherige Handlung kann danach aktualisiert werden.",
    "text-utility":
      "Die Text-KI bearbeitet gerade eine andere ZANTO-Aufgabe. Die Handlungsfunktionen werden danach automatisch freigegeben.",
    "image-generation":
      "Eine Bildgenerierung läuft. Die bisherige Handlung wartet, bis diese Aufgabe abgeschlossen ist.",
  },
  en: {
    "ai-stopped": "The Text AI is not running. Start it to create or update the story so far.",
    "ai-loading":
      "The Text AI is loading. Story actions will unlock automatically when it is ready.",
    "ai-stopping": "The Text AI is stopping. Wait for it to finish or start it again afterwards.",
    "chat-generation":
      "An AI reply is currently running in the chat. The story can be updated afterwards.",
    "text-utility":
      "The Text AI is processing another ZANTO task. Story actions will unlock automatically afterwards.",
    "image-generation": "Image generation is running. The story waits until that task is complete.",
  },
  fr: {
    "ai-stopped":
      "L’IA de texte n’est pas démarrée. Démarre-la pour créer ou mettre à jour l’histoire jusqu’ici.",
    "ai-loading":
      "L’IA de texte est en cours de chargement. Les fonctions de l’histoire se débloqueront automatiquement dès qu’elle sera prête.",
    "ai-stopping":
      "L’IA de texte est en cours d’arrêt. Attends la fin de l’arrêt ou redémarre-la ensuite.",
    "chat-generation":
      "Une réponse de l’IA est en cours dans le chat. L’histoire pourra être mise à jour ensuite.",
    "text-utility":
      "L’IA de texte traite une autre tâche ZANTO. Les fonctions de l’histoire se débloqueront automatiquement ensuite.",
    "image-generation":
      "Une génération d’image est en cours. L’histoire attend que cette tâche soit terminée.",
  },
  es: {
    "ai-stopped":
      "La IA de texto no está iniciada. Iníciala para crear o actualizar la historia hasta ahora.",
    "ai-loading":
      "La IA de texto se está cargando. Las funciones de la historia se desbloquearán automáticamente en cuanto esté lista.",
    "ai-stopping":
      "La IA de texto se está deteniendo. Espera a que termine o vuelve a iniciarla después.",
    "chat-generation":
      "Hay una respuesta de la IA en curso en el chat. La historia podrá actualizarse después.",
    "text-utility":
      "La IA de texto está procesando otra tarea de ZANTO. Las funciones de la historia se desbloquearán automáticamente después.",
    "image-generation":
      "Hay una generación de imagen en curso. La historia espera hasta que esa tarea termine.",
  },
  it: {
    "ai-stopped": "L’IA testuale non è avviata. Avviala per creare o aggiornare la trama finora.",
    "ai-loading":
      "L’IA testuale è in fase di caricamento. Le funzioni della trama si sbloccheranno automaticamente appena sarà pronta.",
    "ai-stopping":
      "L’IA testuale si sta arrestando. Attendi che termini oppure riavviala in seguito.",
    "chat-generation":
      "Nella chat è in corso una risposta dell’IA. La trama potrà essere aggiornata in seguito.",
    "text-utility":
      "L’IA testuale sta elaborando un’altra attività di ZANTO. Le funzioni della trama si sbloccheranno automaticamente in seguito.",
    "image-generation":
      "È in corso una generazione di immagini. La trama attende il completamento di questa attività.",
  },
  pl: {
    "ai-stopped":
      "AI tekstowa nie jest uruchomiona. Uruchom ją, aby utworzyć lub zaktualizować dotychczasową fabułę.",
    "ai-loading":
      "AI tekstowa jest właśnie ładowana. Funkcje fabuły zostaną odblokowane automatycznie, gdy będzie gotowa.",
    "ai-stopping":
      "AI tekstowa jest właśnie zatrzymywana. Poczekaj na zakończenie lub uruchom ją ponownie później.",
    "chat-generation":
      "W czacie trwa właśnie generowanie odpowiedzi AI. Fabułę będzie można zaktualizować później.",
    "text-utility":
      "AI tekstowa wykonuje właśnie inne zadanie ZANTO. Funkcje fabuły zostaną potem odblokowane automatycznie.",
    "image-generation": "Trwa generowanie obrazu. Fabuła poczeka, aż to zadanie się zakończy.",
  },
  nl: {
    "ai-stopped":
      "De tekst-AI is niet gestart. Start deze om het verhaal tot nu toe te maken of bij te werken.",
    "ai-loading":
      "De tekst-AI wordt geladen. De verhaalfuncties worden automatisch vrijgegeven zodra deze klaar is.",
    "ai-stopping":
      "De tekst-AI wordt afgesloten. Wacht tot dit klaar is of start deze daarna opnieuw.",
    "chat-generation":
      "Er loopt momenteel een AI-antwoord in de chat. Het verhaal kan daarna worden bijgewerkt.",
    "text-utility":
      "De tekst-AI verwerkt een andere ZANTO-taak. De verhaalfuncties worden daarna automatisch vrijgegeven.",
    "image-generation":
      "Er loopt een afbeeldingsgeneratie. Het verhaal wacht tot die taak is voltooid.",
  },
};

export function aiActivityHint(kind: AiActivityKind, language: string): string {
  return kind === "" ? "" : pick(AI_ACTIVITY_HINTS, language)[kind];
}
