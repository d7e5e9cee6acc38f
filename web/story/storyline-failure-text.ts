import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// What the user reads when a new version of the story was rejected. The internal reason is the
// English name of the failed check.

type FailureKind =
  "tooLarge" | "tooShort" | "empty" | "language" | "repeats" | "tokenLimit" | "coverage";

const FAILURE_TEXTS: EnglishBackedTable<Record<FailureKind, string>> = {
  de: {
    tooLarge:
      "Die KI-Antwort ist für das aktuell verfügbare Kontextfenster zu groß. Die vorhandene Zusammenfassung bleibt unverändert; wähle einen niedrigeren Detailgrad oder erhöhe das Kontextfenster.",
    tooShort:
      "Die neue Fassung hat zu viel Chatverlauf oder Beziehungsentwicklung verloren. Sie wurde verworfen; die vorhandene Zusammenfassung bleibt unverändert.",
    empty:
      "Die Text-KI hat keinen Zusammenfassungstext geliefert. Prüfe das KoboldCpp-Protokoll und das geladene Modell; der bisherige Stand bleibt unverändert.",
    language:
      "Die Text-KI hat trotz Wiederholungsversuch Text in einer anderen Sprache geliefert. Der Entwurf wurde verworfen; die vorhandene Handlung bleibt unverändert.",
    repeats:
      "Die Text-KI hat wesentliche Passagen wiederholt. Der fehlerhafte Entwurf wurde verworfen; die vorhandene Fassung bleibt unverändert.",
    tokenLimit:
      "Die Text-KI erreichte beim Schreiben das Antwortlimit. Der vollständige vorhandene Entwurf bleibt zur Kontrolle erhalten.",
    coverage:
      "Das geladene Modell hat auch beim strengeren Wiederholungsversuch mindestens einen geforderten Handlungsabschnitt ausgelassen. Die vorhandene Zusammenfassung bleibt unverändert.",
  },
  en: {
    tooLarge:
      "The AI response is too large for the available context window. The existing summary remains unchanged; choose a lower detail level or increase the context window.",
    tooShort:
      "The new version lost too much chat history or relationship development. It was rejected and the existing summary remains unchanged.",
    empty:
      "The text AI returned no summary text. Check the KoboldCpp log and the loaded model; the existing version remains unchanged.",
    language:
      "The text AI returned text in another language even after a retry. The draft was rejected and the existing story remains unchanged.",
    repeats:
      "The text AI repeated substantial passages. The faulty draft was rejected and the existing version remains unchanged.",
    tokenLimit:
      "The text AI reached its response limit while writing. The complete available draft is kept for review.",
    coverage:
      "Even after the stricter retry, the loaded model omitted at least one required storyline section. The existing summary remains unchanged.",
  },
  fr: {
    tooLarge:
      "La réponse de l’IA est trop grande pour la fenêtre de contexte disponible. Le résumé existant reste inchangé ; choisis un niveau de détail plus bas ou agrandis la fenêtre de contexte.",
    tooShort:
      "La nouvelle version a perdu trop d’historique du chat ou d’évolution des relations. Elle a été rejetée ; le résumé existant reste inchangé.",
    empty:
      "L’IA de texte n’a fourni aucun résumé. Vérifie le journal de KoboldCpp et le modèle chargé ; la version existante reste inchangée.",
    language:
      "Même après un nouvel essai, l’IA de texte a répondu dans une autre langue. Le brouillon a été rejeté ; l’histoire existante reste inchangée.",
    repeats:
      "L’IA de texte a répété des passages importants. Le brouillon défectueux a été rejeté ; la version existante reste inchangée.",
    tokenLimit:
      "L’IA de texte a atteint sa limite de réponse en écrivant. Le brouillon complet disponible est conservé pour vérification.",
    coverage:
      "Même lors du nouvel essai plus strict, le modèle chargé a omis au moins une section demandée de l’histoire. Le résumé existant reste inchangé.",
  },
  es: {
    tooLarge:
      "La respuesta de la IA es demasiado grande para la ventana de contexto disponible. El resumen existente no cambia; elige un nivel de detalle menor o aumenta la ventana de contexto.",
    tooShort:
      "La nueva versión perdió demasiado historial del chat o desarrollo de las relaciones. Se descartó; el resumen existente no cambia.",
    empty:
      "La IA de texto no devolvió ningún resumen. Revisa el registro de KoboldCpp y el modelo cargado; la versión existente no cambia.",
    language:
      "Incluso tras un reintento, la IA de texto respondió en otro idioma. El borrador se descartó; la historia existente no cambia.",
    repeats:
      "La IA de texto repitió pasajes importantes. El borrador defectuoso se descartó; la versión existente no cambia.",
    tokenLimit:
      "La IA de texto alcanzó su límite de respuesta al escribir. El borrador completo disponible se conserva para revisarlo.",
    coverage:
      "Incluso en el reintento más estricto, el modelo cargado omitió al menos una sección requerida de la historia. El resumen existente no cambia.",
  },
  it: {
    tooLarge:
      "La risposta dell’IA è troppo grande per la finestra di contesto disponibile. Il riassunto esistente resta invariato; scegli un livello di dettaglio più basso o aumenta la finestra di contesto.",
    tooShort:
      "La nuova versione ha perso troppa cronologia della chat o troppo sviluppo delle relazioni. È stata scartata; il riassunto esistente resta invariato.",
    empty:
      "L’IA testuale non ha fornito alcun riassunto. Controlla il registro di KoboldCpp e il modello caricato; la versione esistente resta invariata.",
    language:
      "Anche dopo un nuovo tentativo l’IA testuale ha risposto in un’altra lingua. La bozza è stata scartata; la storia esistente resta invariata.",
    repeats:
      "L’IA testuale ha ripetuto passaggi importanti. La bozza difettosa è stata scartata; la versione esistente resta invariata.",
    tokenLimit:
      "L’IA testuale ha raggiunto il limite di risposta durante la scrittura. La bozza completa disponibile resta conservata per il controllo.",
    coverage:
      "Anche con il tentativo più rigoroso, il modello caricato ha omesso almeno una sezione richiesta della storia. Il riassunto esistente resta invariato.",
  },
  pl: {
    tooLarge:
      "Odpowiedź AI jest zbyt duża dla dostępnego okna kontekstu. Dotychczasowe streszczenie pozostaje bez zmian; wybierz niższy poziom szczegółów albo zwiększ okno kontekstu.",
    tooShort:
      "Nowa wersja utraciła zbyt dużo historii czatu lub rozwoju relacji. Została odrzucona; dotychczasowe streszczenie pozostaje bez zmian.",
    empty:
      "AI tekstowa nie zwróciła żadnego streszczenia. Sprawdź dziennik KoboldCpp i wczytany model; dotychczasowa wersja pozostaje bez zmian.",
    language:
      "Nawet po ponownej próbie AI tekstowa odpowiedziała w innym języku. Szkic został odrzucony; dotychczasowa fabuła pozostaje bez zmian.",
    repeats:
      "AI tekstowa powtórzyła istotne fragmenty. Wadliwy szkic został odrzucony; dotychczasowa wersja pozostaje bez zmian.",
    tokenLimit:
      "AI tekstowa osiągnęła limit odpowiedzi podczas pisania. Pełny dostępny szkic zostaje zachowany do sprawdzenia.",
    coverage:
      "Nawet przy surowszej ponownej próbie wczytany model pominął co najmniej jeden wymagany fragment fabuły. Dotychczasowe streszczenie pozostaje bez zmian.",
  },
  nl: {
    tooLarge:
      "Het AI-antwoord is te groot voor het beschikbare contextvenster. De bestaande samenvatting blijft ongewijzigd; kies een lager detailniveau of vergroot het contextvenster.",
    tooShort:
      "De nieuwe versie verloor te veel chatgeschiedenis of relatieontwikkeling. Ze is verworpen; de bestaande samenvatting blijft ongewijzigd.",
    empty:
      "De tekst-AI leverde geen samenvatting. Controleer het KoboldCpp-logboek en het geladen model; de bestaande versie blijft ongewijzigd.",
    language:
      "Ook na een nieuwe poging antwoordde de tekst-AI in een andere taal. Het concept is verworpen; het bestaande verhaal blijft ongewijzigd.",
    repeats:
      "De tekst-AI herhaalde belangrijke passages. Het foute concept is verworpen; de bestaande versie blijft ongewijzigd.",
    tokenLimit:
      "De tekst-AI bereikte tijdens het schrijven de antwoordlimiet. Het volledige beschikbare concept blijft bewaard ter controle.",
    coverage:
      "Ook bij de strengere nieuwe poging liet het geladen model minstens één vereist verhaaldeel weg. De bestaande samenvatting blijft ongewijzigd.",
  },
};

const KIND_BY_REASON: Record<string, FailureKind> = {
  "synthesis exceeds context budget": "tooLarge",
  "synthesis input exceeds context budget": "tooLarge",
  "synthesis hierarchy too deep": "tooLarge",
  "empty synthesis": "empty",
  "empty summary": "empty",
  "wrong output language": "language",
  "synthesis repeats content": "repeats",
  "synthesis reached token limit": "tokenLimit",
  "memory-unit coverage is incomplete": "coverage",
};

/** The user text of a rejected story version; an unknown reason is shown as it is. */
export function storylineFailureText(reason: string, language: string): string {
  const kind = reason.startsWith("synthesis too short") ? "tooShort" : KIND_BY_REASON[reason];
  return kind ? pickEnglish(FAILURE_TEXTS, language)[kind] : reason;
}
