import type { LanguageTable } from "../shell/languages";

// The story-so-far workspace's own words: its header, status lines, proposal box and buttons.

export interface StorylineWorkspaceStrings {
  readonly title: string;
  readonly description: string;
  readonly current: string;
  readonly stopGeneration: string;
  readonly empty: string;
  readonly statusCurrent: string;
  readonly statusRebuild: string;
  readonly statusUpdating: string;
  readonly statusUnchecked: string;
  readonly pendingTitle: string;
  readonly pendingHint: string;
  readonly pendingUncheckedTitle: string;
  readonly pendingUncheckedHint: string;
  readonly pendingReviewTitle: string;
  readonly pendingReviewHint: string;
  readonly pendingQualityTitle: string;
  readonly pendingQualityHint: string;
  readonly updateNow: string;
  readonly rebuild: string;
  readonly clear: string;
  readonly clearConfirm: string;
  readonly restorePrevious: string;
  readonly restoredPrevious: string;
  readonly recoveredAutomatically: string;
  readonly accept: string;
  readonly discard: string;
  readonly save: string;
  readonly noNewMessages: string;
  readonly disabledHint: string;
  readonly generatedLocally: string;
}

export const STORYLINE_WORKSPACE_STRINGS: LanguageTable<StorylineWorkspaceStrings> = {
  de: {
    title: "📜 Bisherige Handlung",
    description:
      "ZANTO fasst ältere Ereignisse dieses Chats zusammen. Der Text wird als vergangene Handlung an die KI gesendet, bleibt sichtbar und kann jederzeit korrigiert werden.",
    current: "Gespeicherte bisherige Handlung",
    stopGeneration: "Laufende Antwort stoppen",
    empty: "Noch keine Zusammenfassung vorhanden.",
    statusCurrent: "Aktuell und im KI-Kontext aktiv",
    statusRebuild:
      "Nach einer Änderung älterer Nachrichten muss die Zusammenfassung neu aufgebaut werden.",
    statusUpdating: "Die bisherige Handlung wird aktualisiert …",
    statusUnchecked: "Ungeprüft",
    pendingTitle: "Zur Prüfung zurückgehaltener Vorschlag",
    pendingHint:
      "ZANTO hat einen möglichen direkten Widerspruch gefunden. Der Vorschlag wird nicht an die Rollenspiel-KI gesendet, bis du ihn übernimmst.",
    pendingUncheckedTitle: "Ungeprüfter Vorschlag zurückgehalten",
    pendingUncheckedHint:
      "Die Faktenprüfung war nicht verfügbar. Die bisherige Zusammenfassung bleibt unverändert; prüfe den neuen Vorschlag selbst, bevor du ihn übernimmst.",
    pendingReviewTitle: "Neuaufbau bereit zur Kontrolle",
    pendingReviewHint:
      "Der vollständige Neuaufbau ersetzt die bisherige Zusammenfassung erst, nachdem du den Vorschlag gelesen und ausdrücklich übernommen hast.",
    pendingQualityTitle: "Kürzerer Entwurf bereit zur Kontrolle",
    pendingQualityHint:
      "Auch die erneute vollständige Fassung bleibt kürzer als der quellenabhängige Richtwert. ZANTO verwirft den sauberen Text nicht: Prüfe ihn und übernimm ihn nur, wenn er den Chat ausreichend abbildet.",
    updateNow: "Jetzt aktualisieren",
    rebuild: "Aus Chat neu erstellen",
    clear: "Zusammenfassung leeren",
    clearConfirm:
      "Die bisherige Handlung dieses Chats wirklich leeren? Die aktuelle Fassung bleibt als vorheriger Stand wiederherstellbar.",
    restorePrevious: "Vorherigen Stand wiederherstellen",
    restoredPrevious: "Der vorherige Stand wurde wiederhergestellt.",
    recoveredAutomatically:
      "Nach der Chatänderung wurde automatisch der letzte noch passende Zusammenfassungsstand wiederhergestellt.",
    accept: "Vorschlag trotzdem übernehmen",
    discard: "Vorschlag verwerfen",
    save: "Speichern",
    noNewMessages:
      "Es gibt noch nicht genügend neue Chatbeiträge für eine weitere Zusammenfassung.",
    disabledHint: "Die automatische bisherige Handlung ist in den App-Einstellungen deaktiviert.",
    generatedLocally: "Nur lokal über die geladene Text-KI · chatbezogen gespeichert",
  },
  en: {
    title: "📜 Story so far",
    description:
      "ZANTO summarises older events in this chat. The text is sent to the AI as past events, remains visible and can always be corrected.",
    current: "Saved story so far",
    stopGeneration: "Stop active reply",
    empty: "No summary has been created yet.",
    statusCurrent: "Current and active in the AI context",
    statusRebuild: "Older messages changed; the summary must be rebuilt.",
    statusUpdating: "Updating Story so far …",
    statusUnchecked: "Unchecked",
    pendingTitle: "Proposal held for review",
    pendingHint:
      "ZANTO found a possible direct contradiction. The proposal is not sent to the roleplay AI until you accept it.",
    pendingUncheckedTitle: "Unverified proposal held back",
    pendingUncheckedHint:
      "Fact checking was unavailable. The previous summary remains unchanged; review the new proposal before accepting it.",
    pendingReviewTitle: "Rebuild ready for review",
    pendingReviewHint:
      "The full rebuild replaces the previous summary only after you have read and explicitly accepted the proposal.",
    pendingQualityTitle: "Shorter draft ready for review",
    pendingQualityHint:
      "The complete rewrite still stays below the source-aware guideline. ZANTO keeps the clean draft instead of discarding it; accept it only if it represents the chat sufficiently.",
    updateNow: "Update now",
    rebuild: "Rebuild from chat",
    clear: "Clear summary",
    clearConfirm:
      "Clear the Story so far for this chat? The current version remains available as a restorable previous state.",
    restorePrevious: "Restore previous state",
    restoredPrevious: "The previous state was restored.",
    recoveredAutomatically:
      "After the chat edit, ZANTO automatically restored the newest summary state that still matches the chat.",
    accept: "Accept proposal anyway",
    discard: "Discard proposal",
    save: "Save",
    noNewMessages: "There are not enough new chat messages for another summary yet.",
    disabledHint: "Automatic Story so far is disabled in App Settings.",
    generatedLocally: "Local Text AI only · stored separately for this chat",
  },
  fr: {
    title: "📜 Histoire jusqu’ici",
    description:
      "ZANTO résume les événements plus anciens de ce chat. Le texte est envoyé à l’IA comme événements passés, reste visible et peut être corrigé à tout moment.",
    current: "Histoire enregistrée jusqu’ici",
    stopGeneration: "Arrêter la réponse en cours",
    empty: "Aucun résumé n’a encore été créé.",
    statusCurrent: "À jour et actif dans le contexte de l’IA",
    statusRebuild: "Des messages plus anciens ont changé ; le résumé doit être reconstruit.",
    statusUpdating: "Mise à jour de l’histoire jusqu’ici …",
    statusUnchecked: "Non vérifié",
    pendingTitle: "Proposition retenue pour vérification",
    pendingHint:
      "ZANTO a trouvé une contradiction directe possible. La proposition n’est pas envoyée à l’IA de jeu de rôle tant que tu ne l’acceptes pas.",
    pendingUncheckedTitle: "Proposition non vérifiée retenue",
    pendingUncheckedHint:
      "La vérification des faits n’était pas disponible. Le résumé précédent reste inchangé ; vérifie toi-même la nouvelle proposition avant de l’accepter.",
    pendingReviewTitle: "Reconstruction prête à être vérifiée",
    pendingReviewHint:
      "La reconstruction complète ne remplace le résumé précédent qu’après que tu as lu la proposition et l’as acceptée explicitement.",
    pendingQualityTitle: "Brouillon plus court prêt à être vérifié",
    pendingQualityHint:
      "La nouvelle version complète reste plus courte que la valeur indicative liée à la source. ZANTO garde ce texte propre au lieu de le rejeter : vérifie-le et accepte-le seulement s’il représente suffisamment le chat.",
    updateNow: "Mettre à jour",
    rebuild: "Reconstruire depuis le chat",
    clear: "Vider le résumé",
    clearConfirm:
      "Vraiment vider l’histoire jusqu’ici de ce chat ? La version actuelle reste restaurable comme état précédent.",
    restorePrevious: "Restaurer l’état précédent",
    restoredPrevious: "L’état précédent a été restauré.",
    recoveredAutomatically:
      "Après la modification du chat, ZANTO a restauré automatiquement le dernier état du résumé qui correspond encore au chat.",
    accept: "Accepter quand même la proposition",
    discard: "Rejeter la proposition",
    save: "Enregistrer",
    noNewMessages: "Il n’y a pas encore assez de nouveaux messages pour un autre résumé.",
    disabledHint: "L’histoire jusqu’ici automatique est désactivée dans les paramètres de l’app.",
    generatedLocally: "Uniquement via l’IA texte locale · enregistré pour ce chat",
  },
  es: {
    title: "📜 La historia hasta ahora",
    description:
      "ZANTO resume los sucesos más antiguos de este chat. El texto se envía a la IA como sucesos pasados, sigue visible y se puede corregir en cualquier momento.",
    current: "Historia guardada hasta ahora",
    stopGeneration: "Detener la respuesta en curso",
    empty: "Todavía no hay ningún resumen.",
    statusCurrent: "Actual y activo en el contexto de la IA",
    statusRebuild: "Han cambiado mensajes anteriores; hay que reconstruir el resumen.",
    statusUpdating: "Actualizando la historia hasta ahora …",
    statusUnchecked: "Sin comprobar",
    pendingTitle: "Propuesta retenida para revisión",
    pendingHint:
      "ZANTO ha encontrado una posible contradicción directa. La propuesta no se envía a la IA de rol hasta que la aceptes.",
    pendingUncheckedTitle: "Propuesta sin comprobar retenida",
    pendingUncheckedHint:
      "La comprobación de hechos no estaba disponible. El resumen anterior no cambia; revisa tú la nueva propuesta antes de aceptarla.",
    pendingReviewTitle: "Reconstrucción lista para revisar",
    pendingReviewHint:
      "La reconstrucción completa solo sustituye al resumen anterior después de que hayas leído la propuesta y la hayas aceptado expresamente.",
    pendingQualityTitle: "Borrador más corto listo para revisar",
    pendingQualityHint:
      "También la nueva versión completa queda por debajo del valor orientativo según la fuente. ZANTO no descarta el texto limpio: revísalo y acéptalo solo si refleja suficientemente el chat.",
    updateNow: "Actualizar ahora",
    rebuild: "Reconstruir desde el chat",
    clear: "Vaciar el resumen",
    clearConfirm:
      "¿Vaciar de verdad la historia hasta ahora de este chat? La versión actual se puede restaurar como estado anterior.",
    restorePrevious: "Restaurar el estado anterior",
    restoredPrevious: "Se restauró el estado anterior.",
    recoveredAutomatically:
      "Tras el cambio en el chat, ZANTO restauró automáticamente el último estado del resumen que aún coincide con el chat.",
    accept: "Aceptar la propuesta de todos modos",
    discard: "Descartar la propuesta",
    save: "Guardar",
    noNewMessages: "Todavía no hay suficientes mensajes nuevos para otro resumen.",
    disabledHint: "La historia automática está desactivada en los ajustes de la app.",
    generatedLocally: "Solo con la IA de texto local · guardado para este chat",
  },
  it: {
    title: "📜 La storia finora",
    description:
      "ZANTO riassume gli eventi più vecchi di questa chat. Il testo viene inviato all’IA come eventi passati, resta visibile e si può correggere in qualsiasi momento.",
    current: "Storia salvata finora",
    stopGeneration: "Ferma la risposta in corso",
    empty: "Non esiste ancora un riassunto.",
    statusCurrent: "Aggiornato e attivo nel contesto dell’IA",
    statusRebuild: "Messaggi più vecchi sono cambiati; il riassunto va ricostruito.",
    statusUpdating: "Aggiornamento della storia finora …",
    statusUnchecked: "Non verificato",
    pendingTitle: "Proposta trattenuta per la verifica",
    pendingHint:
      "ZANTO ha trovato una possibile contraddizione diretta. La proposta non viene inviata all’IA del gioco di ruolo finché non la accetti.",
    pendingUncheckedTitle: "Proposta non verificata trattenuta",
    pendingUncheckedHint:
      "Il controllo dei fatti non era disponibile. Il riassunto precedente resta invariato; verifica tu la nuova proposta prima di accettarla.",
    pendingReviewTitle: "Ricostruzione pronta per il controllo",
    pendingReviewHint:
      "La ricostruzione completa sostituisce il riassunto precedente solo dopo che hai letto la proposta e l’hai accettata esplicitamente.",
    pendingQualityTitle: "Bozza più breve pronta per il controllo",
    pendingQualityHint:
      "Anche la nuova versione completa resta sotto il valore indicativo legato alla fonte. ZANTO non scarta il testo pulito: controllalo e accettalo solo se rappresenta abbastanza la chat.",
    updateNow: "Aggiorna ora",
    rebuild: "Ricostruisci dalla chat",
    clear: "Svuota il riassunto",
    clearConfirm:
      "Svuotare davvero la storia finora di questa chat? La versione attuale resta ripristinabile come stato precedente.",
    restorePrevious: "Ripristina lo stato precedente",
    restoredPrevious: "Lo stato precedente è stato ripristinato.",
    recoveredAutomatically:
      "Dopo la modifica della chat, ZANTO ha ripristinato automaticamente l’ultimo stato del riassunto ancora adatto alla chat.",
    accept: "Accetta comunque la proposta",
    discard: "Scarta la proposta",
    save: "Salva",
    noNewMessages: "Non ci sono ancora abbastanza nuovi messaggi per un altro riassunto.",
    disabledHint: "La storia automatica è disattivata nelle impostazioni dell’app.",
    generatedLocally: "Solo tramite l’IA testuale locale · salvato per questa chat",
  },
  pl: {
    title: "📜 Dotychczasowa fabuła",
    description:
      "ZANTO streszcza starsze wydarzenia tego czatu. Tekst trafia do AI jako przeszłe wydarzenia, pozostaje widoczny i można go w każdej chwili poprawić.",
    current: "Zapisana dotychczasowa fabuła",
    stopGeneration: "Zatrzymaj trwającą odpowiedź",
    empty: "Nie ma jeszcze streszczenia.",
    statusCurrent: "Aktualne i aktywne w kontekście AI",
    statusRebuild: "Starsze wiadomości się zmieniły; streszczenie trzeba odbudować.",
    statusUpdating: "Aktualizowanie dotychczasowej fabuły …",
    statusUnchecked: "Niesprawdzone",
    pendingTitle: "Propozycja wstrzymana do sprawdzenia",
    pendingHint:
      "ZANTO znalazło możliwą bezpośrednią sprzeczność. Propozycja nie trafi do AI odgrywającej role, dopóki jej nie przyjmiesz.",
    pendingUncheckedTitle: "Wstrzymano niesprawdzoną propozycję",
    pendingUncheckedHint:
      "Sprawdzanie faktów było niedostępne. Dotychczasowe streszczenie się nie zmienia; sprawdź nową propozycję, zanim ją przyjmiesz.",
    pendingReviewTitle: "Odbudowa gotowa do sprawdzenia",
    pendingReviewHint:
      "Pełna odbudowa zastąpi dotychczasowe streszczenie dopiero wtedy, gdy przeczytasz propozycję i wyraźnie ją przyjmiesz.",
    pendingQualityTitle: "Krótszy szkic gotowy do sprawdzenia",
    pendingQualityHint:
      "Również nowa pełna wersja pozostaje krótsza niż wartość orientacyjna zależna od źródła. ZANTO nie odrzuca czystego tekstu: sprawdź go i przyjmij tylko, jeśli dostatecznie oddaje czat.",
    updateNow: "Aktualizuj teraz",
    rebuild: "Odbuduj z czatu",
    clear: "Wyczyść streszczenie",
    clearConfirm:
      "Naprawdę wyczyścić dotychczasową fabułę tego czatu? Obecna wersja pozostanie do przywrócenia jako poprzedni stan.",
    restorePrevious: "Przywróć poprzedni stan",
    restoredPrevious: "Przywrócono poprzedni stan.",
    recoveredAutomatically:
      "Po zmianie czatu ZANTO automatycznie przywróciło najnowszy stan streszczenia, który wciąż pasuje do czatu.",
    accept: "Mimo to przyjmij propozycję",
    discard: "Odrzuć propozycję",
    save: "Zapisz",
    noNewMessages: "Nie ma jeszcze dość nowych wiadomości na kolejne streszczenie.",
    disabledHint: "Automatyczna dotychczasowa fabuła jest wyłączona w ustawieniach aplikacji.",
    generatedLocally: "Tylko przez lokalną tekstową AI · zapisane dla tego czatu",
  },
  nl: {
    title: "📜 Verhaal tot nu toe",
    description:
      "ZANTO vat oudere gebeurtenissen van deze chat samen. De tekst gaat als eerdere gebeurtenissen naar de AI, blijft zichtbaar en kan altijd worden gecorrigeerd.",
    current: "Opgeslagen verhaal tot nu toe",
    stopGeneration: "Lopend antwoord stoppen",
    empty: "Er is nog geen samenvatting.",
    statusCurrent: "Actueel en actief in de AI-context",
    statusRebuild:
      "Oudere berichten zijn gewijzigd; de samenvatting moet opnieuw worden opgebouwd.",
    statusUpdating: "Verhaal tot nu toe wordt bijgewerkt …",
    statusUnchecked: "Niet gecontroleerd",
    pendingTitle: "Voorstel achtergehouden ter controle",
    pendingHint:
      "ZANTO heeft een mogelijke directe tegenstrijdigheid gevonden. Het voorstel gaat pas naar de rollenspel-AI als je het overneemt.",
    pendingUncheckedTitle: "Niet-gecontroleerd voorstel achtergehouden",
    pendingUncheckedHint:
      "De feitencontrole was niet beschikbaar. De vorige samenvatting blijft ongewijzigd; controleer het nieuwe voorstel zelf voordat je het overneemt.",
    pendingReviewTitle: "Herbouw klaar ter controle",
    pendingReviewHint:
      "De volledige herbouw vervangt de vorige samenvatting pas nadat je het voorstel hebt gelezen en uitdrukkelijk hebt overgenomen.",
    pendingQualityTitle: "Korter concept klaar ter controle",
    pendingQualityHint:
      "Ook de nieuwe volledige versie blijft korter dan de bronafhankelijke richtwaarde. ZANTO gooit de schone tekst niet weg: controleer hem en neem hem alleen over als hij de chat voldoende weergeeft.",
    updateNow: "Nu bijwerken",
    rebuild: "Opnieuw opbouwen uit chat",
    clear: "Samenvatting leegmaken",
    clearConfirm:
      "Het verhaal tot nu toe van deze chat echt leegmaken? De huidige versie blijft herstelbaar als vorige stand.",
    restorePrevious: "Vorige stand herstellen",
    restoredPrevious: "De vorige stand is hersteld.",
    recoveredAutomatically:
      "Na de chatwijziging heeft ZANTO automatisch de nieuwste samenvattingsstand hersteld die nog bij de chat past.",
    accept: "Voorstel toch overnemen",
    discard: "Voorstel verwerpen",
    save: "Opslaan",
    noNewMessages: "Er zijn nog niet genoeg nieuwe chatberichten voor een volgende samenvatting.",
    disabledHint: "Automatisch verhaal tot nu toe is uitgeschakeld in de app-instellingen.",
    generatedLocally: "Alleen via de lokale tekst-AI · per chat opgeslagen",
  },
};
