import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

// The story-so-far topic of the help: nine paragraphs, in order.

export const STORYLINE_HELP_STEPS: EnglishBackedTable<readonly string[]> = {
  de: [
    "Die Funktion ist standardmäßig aktiv und gehört immer zum jeweiligen Chat. Andere Chats erhalten ihre eigene, unabhängige bisherige Handlung.",
    "Nach dem gewählten Intervall fasst die lokale Text-KI ältere Beiträge zusammen. Die letzten zwölf Beiträge bleiben vollständig im normalen Kontext, damit die unmittelbare Szene nicht verdichtet wird.",
    "Öffne „Bisherige Handlung“ in der Werkzeugleiste, um den gespeicherten Text zu lesen, zu korrigieren, zu leeren, neu aufzubauen oder einen früheren Stand wiederherzustellen. Die Autoren-Notiz bleibt eine getrennte Regieanweisung.",
    "Werden bereits zusammengefasste alte Nachrichten bearbeitet, eingefügt oder gelöscht, stellt ZANTO zuerst den jüngsten noch passenden Stand wieder her. Nur ohne gültigen Stand ist ein vollständiger Neuaufbau nötig.",
    "Die konservative Prüfung meldet nur einen möglichen direkten Widerspruch mit belegbaren Textstellen. Nur ein solcher inhaltlicher Befund hält den Vorschlag zurück, bis du ihn annimmst oder verwirfst.",
    "Die gesamte bisherige Handlung muss in der gewählten App-Sprache vorliegen. Anderssprachige KI-Entwürfe werden automatisch neu angefordert und bleiben bei erneutem Fehler außerhalb des KI-Kontexts.",
    "Eine leere oder ungültige JSON-Prüfausgabe wird einmal mit einem kürzeren, strengeren Auftrag wiederholt. Ein technischer Ausfall eines Abschnitts wird konkret angezeigt, blockiert aber weder die übrigen Abschnitte noch eine ansonsten gültige Zusammenfassung.",
    "Bei einer fälligen Aktualisierung erzeugt ZANTO zuerst die KI-Antwort, hält sie aber noch unsichtbar zurück. Danach zeigt der dauerhafte Status über der Chateingabe Abschnitt und Prüfphase der Handlungsaktualisierung – auch bei eingeklappter Werkzeugleiste. Erst nach deren Abschluss wird die fertige Antwort angezeigt.",
    "Scheitert auch der eine strengere Wiederholungsversuch, pausiert ZANTO weitere automatische Aktualisierungen für diesen Chat. Der konkrete Prüfgrund steht hier; ein manueller Versuch hebt die Pause bei Erfolg wieder auf.",
  ],
  en: [
    "The feature is enabled by default and belongs to one specific chat. Every other chat has its own independent Story so far.",
    "After the selected interval, the local Text AI condenses older messages. The newest twelve remain complete so the immediate scene is not summarised.",
    "Open Story so far in the toolbar to read, correct, clear, rebuild or restore an earlier state. The Author’s note remains a separate direction to the model.",
    "If summarised older messages are edited, inserted or deleted, ZANTO first restores the newest state that still matches. A full rebuild is needed only when no valid state remains.",
    "The conservative check reports only a possible direct contradiction backed by exact text. Only such a content finding holds the proposal until you accept or discard it.",
    "The complete Story so far must use the selected app language. Drafts in another language are retried automatically and remain outside the AI context if the retry also fails.",
    "An empty or invalid JSON check is retried once with a shorter, stricter request. A technical failure in one section is shown explicitly but does not block other sections or an otherwise valid summary.",
    "When an update is due, ZANTO generates the AI reply first but keeps it hidden. The persistent status above the input then shows the storyline section and checking phase, even with the toolbar collapsed. The completed reply appears only after that update finishes.",
    "If the one stricter retry also fails, ZANTO pauses further automatic updates for this chat. The exact validation reason appears here; a successful manual attempt lifts the pause.",
  ],
  fr: [
    "La fonction est active par défaut et appartient à un seul chat. Chaque autre chat a sa propre histoire.",
    "Après l’intervalle choisi, l’IA texte locale résume les messages plus anciens. Les douze derniers restent complets.",
    "Ouvre « Histoire jusqu’ici » dans la barre d’outils pour lire, corriger, vider, reconstruire ou restaurer un état antérieur. La note d’auteur reste séparée.",
    "Si des messages déjà résumés changent, ZANTO restaure d’abord le dernier état encore valide. Sinon, une reconstruction complète est nécessaire.",
    "La vérification ne signale qu’une contradiction directe possible, appuyée sur le texte. Seul un tel constat retient la proposition jusqu’à ta décision.",
    "Toute l’histoire doit être dans la langue de l’app. Les brouillons dans une autre langue sont redemandés, puis écartés du contexte en cas de nouvel échec.",
    "Une vérification JSON vide ou invalide est répétée une fois avec une consigne plus stricte. L’échec technique d’une section est affiché sans bloquer le reste.",
    "Quand une mise à jour est due, ZANTO génère la réponse mais la retient. Le statut au-dessus de la saisie montre la progression ; la réponse apparaît ensuite.",
    "Si la nouvelle tentative échoue aussi, les mises à jour automatiques de ce chat sont en pause. La raison s’affiche ici ; un essai manuel réussi lève la pause.",
  ],
  es: [
    "La función está activa por defecto y pertenece a un solo chat. Cada chat tiene su propia historia.",
    "Tras el intervalo elegido, la IA de texto local resume los mensajes antiguos. Los doce más recientes quedan completos.",
    "Abre «La historia hasta ahora» en la barra de herramientas para leer, corregir, vaciar, reconstruir o restaurar un estado anterior. La nota del autor sigue aparte.",
    "Si cambian mensajes ya resumidos, ZANTO restaura primero el último estado que aún encaja. Si no queda ninguno, hace falta reconstruir.",
    "La comprobación solo señala una posible contradicción directa respaldada por el texto. Solo ese hallazgo retiene la propuesta hasta que decidas.",
    "Toda la historia debe estar en el idioma de la app. Los borradores en otro idioma se piden de nuevo y, si vuelven a fallar, quedan fuera del contexto.",
    "Una comprobación JSON vacía o inválida se repite una vez con una orden más estricta. El fallo técnico de una sección se muestra sin bloquear el resto.",
    "Cuando toca actualizar, ZANTO genera la respuesta pero la retiene. El estado sobre la entrada muestra el progreso; después aparece la respuesta.",
    "Si también falla el reintento, las actualizaciones automáticas de este chat se pausan. El motivo aparece aquí; un intento manual con éxito quita la pausa.",
  ],
  it: [
    "La funzione è attiva per impostazione predefinita e appartiene a una sola chat. Ogni chat ha la propria storia.",
    "Dopo l’intervallo scelto, l’IA testuale locale riassume i messaggi più vecchi. Gli ultimi dodici restano completi.",
    "Apri «La storia finora» nella barra degli strumenti per leggere, correggere, svuotare, ricostruire o ripristinare uno stato precedente. La nota dell’autore resta separata.",
    "Se cambiano messaggi già riassunti, ZANTO ripristina prima l’ultimo stato ancora valido. Solo senza di esso serve una ricostruzione completa.",
    "Il controllo segnala solo una possibile contraddizione diretta basata sul testo. Solo un tale esito trattiene la proposta finché non decidi.",
    "Tutta la storia deve essere nella lingua dell’app. Le bozze in un’altra lingua vengono richieste di nuovo e, se falliscono ancora, restano fuori dal contesto.",
    "Un controllo JSON vuoto o non valido viene ripetuto una volta con un’istruzione più rigida. Il guasto tecnico di una sezione viene mostrato senza bloccare il resto.",
    "Quando un aggiornamento è dovuto, ZANTO genera la risposta ma la trattiene. Lo stato sopra l’input mostra l’avanzamento; poi appare la risposta.",
    "Se fallisce anche il nuovo tentativo, gli aggiornamenti automatici di questa chat vanno in pausa. Il motivo è qui; un tentativo manuale riuscito toglie la pausa.",
  ],
  pl: [
    "Funkcja jest domyślnie włączona i należy do jednego czatu. Każdy czat ma własną fabułę.",
    "Po wybranym interwale lokalna tekstowa AI streszcza starsze wiadomości. Dwanaście najnowszych pozostaje w całości.",
    "Otwórz „Dotychczasowa fabuła” na pasku narzędzi, aby czytać, poprawiać, czyścić, odbudować lub przywrócić wcześniejszy stan. Notatka autora pozostaje osobno.",
    "Gdy zmienią się już streszczone wiadomości, ZANTO najpierw przywraca najnowszy pasujący stan. Bez niego potrzebna jest pełna odbudowa.",
    "Sprawdzanie zgłasza tylko możliwą bezpośrednią sprzeczność popartą tekstem. Tylko taki wynik wstrzymuje propozycję do twojej decyzji.",
    "Cała fabuła musi być w języku aplikacji. Szkice w innym języku są zamawiane ponownie, a przy kolejnym błędzie zostają poza kontekstem.",
    "Puste lub błędne sprawdzenie JSON jest powtarzane raz z surowszym poleceniem. Techniczny błąd jednej sekcji jest pokazany, ale nie blokuje reszty.",
    "Gdy aktualizacja jest należna, ZANTO tworzy odpowiedź, ale ją wstrzymuje. Status nad polem wpisywania pokazuje postęp; potem pojawia się odpowiedź.",
    "Jeśli ponowna próba też zawiedzie, automatyczne aktualizacje tego czatu są wstrzymane. Powód jest tutaj; udana próba ręczna znosi pauzę.",
  ],
  nl: [
    "De functie staat standaard aan en hoort bij één chat. Elke chat heeft zijn eigen verhaal.",
    "Na het gekozen interval vat de lokale tekst-AI oudere berichten samen. De nieuwste twaalf blijven volledig.",
    "Open „Verhaal tot nu toe” in de werkbalk om te lezen, te corrigeren, leeg te maken, opnieuw op te bouwen of een eerdere stand te herstellen. De auteursnotitie blijft apart.",
    "Als al samengevatte berichten veranderen, herstelt ZANTO eerst de nieuwste stand die nog past. Alleen zonder zo’n stand is een volledige herbouw nodig.",
    "De controle meldt alleen een mogelijke directe tegenstrijdigheid met tekstbewijs. Alleen zo’n bevinding houdt het voorstel vast tot je beslist.",
    "Het hele verhaal moet in de app-taal staan. Concepten in een andere taal worden opnieuw gevraagd en blijven bij een nieuwe fout buiten de context.",
    "Een lege of ongeldige JSON-controle wordt één keer herhaald met een strengere opdracht. Een technische fout in één sectie wordt getoond zonder de rest te blokkeren.",
    "Als een update nodig is, maakt ZANTO eerst het antwoord maar houdt het vast. De status boven de invoer toont de voortgang; daarna verschijnt het antwoord.",
    "Als ook de nieuwe poging mislukt, pauzeert ZANTO de automatische updates van deze chat. De reden staat hier; een geslaagde handmatige poging heft de pauze op.",
  ],
};

export function storylineHelpParagraphs(language: string): readonly string[] {
  return pickEnglish(STORYLINE_HELP_STEPS, language);
}
