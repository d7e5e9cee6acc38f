import { fillPlaceholders } from "../shell/i18n";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";
import type { UpdatePhase } from "./update-sections";

// What a running update says it is doing and how the update of a held reply ended. They load
// with the update run; the row that follows a held reply has its own two steps (storyline-flow.ts).

export type StorylineProgressPhase = "idle" | UpdatePhase;

interface ProgressTexts {
  /** `{n}` is "step/total", the step alone, or nothing. */
  readonly phases: Readonly<Record<StorylineProgressPhase, string>>;
  readonly outcomeSuccess: string;
  readonly outcomeWarning: string;
}

const PROGRESS_TEXTS: EnglishBackedTable<ProgressTexts> = {
  de: {
    phases: {
      idle: "Die bisherige Handlung wird vorbereitet …",
      "segment-summary": "Abschnitt {n} wird zusammengefasst …",
      "segment-verification": "Abschnitt {n} wird auf Widersprüche geprüft …",
      "verification-retry":
        "Abschnitt {n}: Faktenprüfung wird mit strengerem JSON-Auftrag wiederholt …",
      synthesis: "Die vollständige bisherige Handlung wird zusammengesetzt …",
    },
    outcomeSuccess:
      "✓ Handlungsaktualisierung abgeschlossen. Die zurückgehaltene KI-Antwort ist jetzt sichtbar.",
    outcomeWarning:
      "⚠ Handlungsaktualisierung fehlgeschlagen. Die KI-Antwort wurde trotzdem angezeigt; die Automatik ist bis zu einem manuellen Versuch unter „Bisherige Handlung“ pausiert.",
  },
  en: {
    phases: {
      idle: "Preparing Story so far …",
      "segment-summary": "Summarising section {n} …",
      "segment-verification": "Checking section {n} for contradictions …",
      "verification-retry": "Section {n}: retrying fact check with stricter JSON instructions …",
      synthesis: "Assembling the complete Story so far …",
    },
    outcomeSuccess: "✓ Storyline update completed. The held AI reply is now visible.",
    outcomeWarning:
      "⚠ Storyline update failed. The AI reply was shown anyway; automatic updates are paused until a manual attempt under Story so far.",
  },
  fr: {
    phases: {
      idle: "Préparation de l’histoire jusqu’ici …",
      "segment-summary": "Résumé de la section {n} …",
      "segment-verification": "Vérification des contradictions de la section {n} …",
      "verification-retry":
        "Section {n} : nouvelle vérification des faits avec une consigne JSON plus stricte …",
      synthesis: "Assemblage de l’histoire complète jusqu’ici …",
    },
    outcomeSuccess:
      "✓ Mise à jour de l’histoire terminée. La réponse retenue de l’IA est maintenant visible.",
    outcomeWarning:
      "⚠ La mise à jour de l’histoire a échoué. La réponse de l’IA a tout de même été affichée ; l’automatisme est en pause jusqu’à un essai manuel sous « Histoire jusqu’ici ».",
  },
  es: {
    phases: {
      idle: "Preparando la historia hasta ahora …",
      "segment-summary": "Resumiendo la sección {n} …",
      "segment-verification": "Comprobando contradicciones en la sección {n} …",
      "verification-retry":
        "Sección {n}: repitiendo la comprobación de hechos con instrucciones JSON más estrictas …",
      synthesis: "Componiendo la historia completa hasta ahora …",
    },
    outcomeSuccess:
      "✓ Actualización de la historia completada. La respuesta retenida de la IA ya es visible.",
    outcomeWarning:
      "⚠ La actualización de la historia falló. La respuesta de la IA se mostró de todos modos; la automática está en pausa hasta un intento manual en «La historia hasta ahora».",
  },
  it: {
    phases: {
      idle: "Preparazione della storia finora …",
      "segment-summary": "Riassunto della sezione {n} …",
      "segment-verification": "Controllo delle contraddizioni nella sezione {n} …",
      "verification-retry":
        "Sezione {n}: nuovo controllo dei fatti con istruzioni JSON più rigide …",
      synthesis: "Composizione della storia completa finora …",
    },
    outcomeSuccess:
      "✓ Aggiornamento della storia completato. La risposta trattenuta dell’IA ora è visibile.",
    outcomeWarning:
      "⚠ Aggiornamento della storia non riuscito. La risposta dell’IA è stata comunque mostrata; l’automatismo è in pausa fino a un tentativo manuale in «La storia finora».",
  },
  pl: {
    phases: {
      idle: "Przygotowywanie dotychczasowej fabuły …",
      "segment-summary": "Streszczanie sekcji {n} …",
      "segment-verification": "Sprawdzanie sekcji {n} pod kątem sprzeczności …",
      "verification-retry":
        "Sekcja {n}: ponowne sprawdzenie faktów z bardziej rygorystycznym poleceniem JSON …",
      synthesis: "Składanie pełnej dotychczasowej fabuły …",
    },
    outcomeSuccess:
      "✓ Aktualizacja fabuły zakończona. Wstrzymana odpowiedź AI jest teraz widoczna.",
    outcomeWarning:
      "⚠ Aktualizacja fabuły nie powiodła się. Odpowiedź AI została mimo to pokazana; automatyka jest wstrzymana do ręcznej próby w „Dotychczasowa fabuła”.",
  },
  nl: {
    phases: {
      idle: "Verhaal tot nu toe wordt voorbereid …",
      "segment-summary": "Sectie {n} wordt samengevat …",
      "segment-verification": "Sectie {n} wordt op tegenstrijdigheden gecontroleerd …",
      "verification-retry":
        "Sectie {n}: feitencontrole wordt herhaald met een strengere JSON-opdracht …",
      synthesis: "Het volledige verhaal tot nu toe wordt samengesteld …",
    },
    outcomeSuccess: "✓ Verhaalupdate voltooid. Het vastgehouden AI-antwoord is nu zichtbaar.",
    outcomeWarning:
      "⚠ Verhaalupdate mislukt. Het AI-antwoord is toch getoond; de automatiek is gepauzeerd tot een handmatige poging onder „Verhaal tot nu toe”.",
  },
};

function progressTexts(language: string): ProgressTexts {
  return pickEnglish(PROGRESS_TEXTS, language);
}

function stepFigure(step: number, total: number): string {
  if (step > 0 && total > 0) return `${step}/${total}`;
  return step > 0 ? String(step) : "";
}

export function storylineProgressText(
  phase: string,
  step: number,
  total: number,
  language: string,
): string {
  const { phases } = progressTexts(language);
  const text = Object.hasOwn(phases, phase) ? phases[phase as StorylineProgressPhase] : phases.idle;
  return fillPlaceholders(text, { n: stepFigure(step, total) });
}

export function storylineOutcomeText(succeeded: boolean, language: string): string {
  const texts = progressTexts(language);
  return succeeded ? texts.outcomeSuccess : texts.outcomeWarning;
}
