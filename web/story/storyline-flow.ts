import { fillPlaceholders } from "../shell/i18n";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// The row beside the chat input that follows a held reply: its two steps, then how the update
// ended. The steps are the first screen's own words; the progress and the outcome come with the
// update run.

interface FlowTexts {
  /** `{progress}` is the progress text. */
  readonly flowUpdating: string;
  readonly flowGenerating: string;
}

const FLOW_TEXTS: EnglishBackedTable<FlowTexts> = {
  de: {
    flowUpdating:
      "Schritt 2/2 · {progress} Die fertige KI-Antwort wird bis zum Abschluss zurückgehalten.",
    flowGenerating:
      "Schritt 1/2 · Die KI-Antwort wird erzeugt und bis zur anschließenden Handlungsaktualisierung zurückgehalten.",
  },
  en: {
    flowUpdating: "Step 2/2 · {progress} The completed AI reply is held until the update finishes.",
    flowGenerating:
      "Step 1/2 · The AI reply is being generated and will be held until the storyline update finishes.",
  },
  fr: {
    flowUpdating:
      "Étape 2/2 · {progress} La réponse terminée de l’IA est retenue jusqu’à la fin de la mise à jour.",
    flowGenerating:
      "Étape 1/2 · La réponse de l’IA est générée et retenue jusqu’à la mise à jour de l’histoire qui suit.",
  },
  es: {
    flowUpdating:
      "Paso 2/2 · {progress} La respuesta terminada de la IA se retiene hasta que acabe la actualización.",
    flowGenerating:
      "Paso 1/2 · La respuesta de la IA se está generando y se retendrá hasta la actualización de la historia.",
  },
  it: {
    flowUpdating:
      "Passo 2/2 · {progress} La risposta completata dell’IA resta trattenuta fino alla fine dell’aggiornamento.",
    flowGenerating:
      "Passo 1/2 · La risposta dell’IA viene generata e trattenuta fino al successivo aggiornamento della storia.",
  },
  pl: {
    flowUpdating:
      "Krok 2/2 · {progress} Gotowa odpowiedź AI jest wstrzymana do zakończenia aktualizacji.",
    flowGenerating:
      "Krok 1/2 · Odpowiedź AI jest generowana i wstrzymana do następującej aktualizacji fabuły.",
  },
  nl: {
    flowUpdating:
      "Stap 2/2 · {progress} Het voltooide AI-antwoord wordt vastgehouden tot de update klaar is.",
    flowGenerating:
      "Stap 1/2 · Het AI-antwoord wordt gemaakt en vastgehouden tot de volgende verhaalupdate.",
  },
};

export interface StorylineFlowState {
  openChatId: string;
  updatingChatId: string;
  heldReplyChatId: string;
  isGenerating: boolean;
  progressText: string;
  outcome: { chatId: string; text: string } | null;
  language: string;
}

export function storylineFlowText(state: StorylineFlowState): string {
  const { openChatId } = state;
  if (openChatId === "") return "";
  const texts = pickEnglish(FLOW_TEXTS, state.language);
  if (state.updatingChatId === openChatId) {
    return fillPlaceholders(texts.flowUpdating, { progress: state.progressText });
  }
  if (state.isGenerating && state.heldReplyChatId === openChatId) return texts.flowGenerating;
  return state.outcome?.chatId === openChatId ? state.outcome.text : "";
}
