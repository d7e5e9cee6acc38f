import { fillPlaceholders } from "../shell/i18n";
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// Why an update run could not store its result, and that automatic updates now wait.

interface UpdateTexts {
  /** `{done}` and `{total}` are message counts. */
  readonly incompleteRebuild: string;
  readonly chatChanged: string;
  readonly autoUpdatePaused: string;
}

const UPDATE_TEXTS: EnglishBackedTable<UpdateTexts> = {
  de: {
    incompleteRebuild:
      "Der vollständige Neuaufbau ist unvollständig ({done} von {total} Nachrichten). Dieser Teilstand kann nicht als aktuelle Handlung übernommen werden.",
    chatChanged:
      "Der Chat wurde während der Zusammenfassung verändert. Bitte starte die Aktualisierung erneut.",
    autoUpdatePaused:
      "Die automatische Handlungsaktualisierung ist für diesen Chat pausiert. Prüfe den Fehler unter „Bisherige Handlung“ und starte dort bei Bedarf einen manuellen Versuch.",
  },
  en: {
    incompleteRebuild:
      "The full rebuild is incomplete ({done} of {total} messages). This partial result cannot become the current story.",
    chatChanged: "The chat changed while it was being summarised. Please start the update again.",
    autoUpdatePaused:
      "Automatic storyline updates are paused for this chat. Review the error under Story so far and start a manual attempt there when needed.",
  },
  fr: {
    incompleteRebuild:
      "La reconstruction complète est incomplète ({done} sur {total} messages). Ce résultat partiel ne peut pas devenir l’histoire actuelle.",
    chatChanged: "Le chat a été modifié pendant le résumé. Relance la mise à jour.",
    autoUpdatePaused:
      "Les mises à jour automatiques de l’histoire sont en pause pour ce chat. Consulte l’erreur sous « Histoire jusqu’ici » et lance-y un essai manuel si besoin.",
  },
  es: {
    incompleteRebuild:
      "La reconstrucción completa está incompleta ({done} de {total} mensajes). Este resultado parcial no puede ser la historia actual.",
    chatChanged: "El chat cambió mientras se resumía. Vuelve a iniciar la actualización.",
    autoUpdatePaused:
      "Las actualizaciones automáticas de la historia están en pausa para este chat. Revisa el error en «La historia hasta ahora» e inicia allí un intento manual si hace falta.",
  },
  it: {
    incompleteRebuild:
      "La ricostruzione completa è incompleta ({done} di {total} messaggi). Questo risultato parziale non può diventare la storia attuale.",
    chatChanged: "La chat è cambiata durante il riassunto. Avvia di nuovo l’aggiornamento.",
    autoUpdatePaused:
      "Gli aggiornamenti automatici della storia sono in pausa per questa chat. Controlla l’errore in «La storia finora» e avvia lì un tentativo manuale se serve.",
  },
  pl: {
    incompleteRebuild:
      "Pełna odbudowa jest niekompletna ({done} z {total} wiadomości). Ten częściowy wynik nie może stać się aktualną fabułą.",
    chatChanged: "Czat zmienił się podczas streszczania. Uruchom aktualizację ponownie.",
    autoUpdatePaused:
      "Automatyczne aktualizacje fabuły są wstrzymane dla tego czatu. Sprawdź błąd w „Dotychczasowa fabuła” i w razie potrzeby uruchom tam próbę ręczną.",
  },
  nl: {
    incompleteRebuild:
      "De volledige herbouw is onvolledig ({done} van {total} berichten). Dit deelresultaat kan niet het huidige verhaal worden.",
    chatChanged: "De chat is tijdens het samenvatten gewijzigd. Start de update opnieuw.",
    autoUpdatePaused:
      "Automatische verhaalupdates zijn voor deze chat gepauzeerd. Bekijk de fout onder „Verhaal tot nu toe” en start daar zo nodig een handmatige poging.",
  },
};

export function incompleteRebuildText(done: number, total: number, language: string): string {
  return fillPlaceholders(pickEnglish(UPDATE_TEXTS, language).incompleteRebuild, {
    done: String(done),
    total: String(total),
  });
}

export function chatChangedText(language: string): string {
  return pickEnglish(UPDATE_TEXTS, language).chatChanged;
}

export function autoUpdatePausedText(language: string): string {
  return pickEnglish(UPDATE_TEXTS, language).autoUpdatePaused;
}
