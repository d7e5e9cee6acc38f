import type { LanguageTable } from "../languages";

export interface VoiceTypingStrings {
  readonly enable: string;
  readonly hint: string;
  readonly privacy: string;
  readonly testTitle: string;
  readonly testHint: string;
  readonly testButton: string;
  readonly starting: string;
  readonly waiting: string;
  readonly success: string;
  readonly placeholder: string;
  readonly keysHeld: string;
  readonly inputBlocked: string;
  readonly windowsOnly: string;
  readonly unknownError: string;
  /** The voice typing item of the help's backup and settings section. */
  readonly help: string;
}

/**
 * Windows voice typing's settings, failure messages and help item; a missing language reads
 * German. Its name and the composer's tooltip are its labels (voice-typing-labels.ts).
 */
export const VOICE_TYPING_STRINGS: LanguageTable<VoiceTypingStrings> = {
  de: {
    enable: "Mikrofonbutton beim Chat-Eingabefeld anzeigen",
    hint: "Der Button setzt den Fokus zurück in das Chatfeld und öffnet die Windows-Spracheingabe mit Windows + H. Das kleine Windows-Mikrofonfenster bleibt dabei sichtbar.",
    privacy:
      "Datenschutz: Windows verarbeitet die Sprache online über Microsoft. ZANTO greift nicht auf das Mikrofon zu und erhält nur den von Windows eingefügten Text.",
    testTitle: "Funktionstest",
    testHint:
      "Starte den Test und sprich einen kurzen Satz. Erst wenn Text im Feld ankommt, ist die vollständige Funktion bestätigt.",
    testButton: "🎙 Spracheingabe testen",
    starting: "Windows-Spracheingabe wird geöffnet …",
    waiting: "Sprich jetzt einen kurzen Satz. Der Test wartet auf eingefügten Text.",
    success: "✓ Spracheingabe funktioniert auf diesem Computer.",
    placeholder: "Der diktierte Testtext erscheint hier …",
    keysHeld: "Lasse die Windows- und H-Taste los und versuche es erneut.",
    inputBlocked:
      "Windows hat das Tastenkürzel nicht vollständig angenommen. Verwende Windows + H direkt oder prüfe die Windows-Spracheingabe.",
    windowsOnly: "Diese Funktion ist nur unter Windows verfügbar.",
    unknownError: "Die Windows-Spracheingabe konnte nicht geöffnet werden.",
    help: "Windows-Spracheingabe: In den Einstellungen unter „Eingabe“ lässt sich ein Mikrofonbutton neben dem Chat-Eingabefeld einschalten. Er setzt den Fokus zurück in das Chatfeld und öffnet die Windows-Spracheingabe (Windows + H). Der Funktionstest gilt erst als bestanden, wenn diktierter Text im Testfeld ankommt. Windows verarbeitet die Sprache online über Microsoft; ZANTO greift nie auf das Mikrofon zu und erhält nur den eingefügten Text.",
  },
  en: {
    enable: "Show a microphone button beside the chat input",
    hint: "The button returns focus to the chat field and opens Windows voice typing with Windows + H. The small Windows microphone panel remains visible.",
    privacy:
      "Privacy: Windows processes speech online through Microsoft. ZANTO does not access the microphone and receives only the text inserted by Windows.",
    testTitle: "Function test",
    testHint:
      "Start the test and speak a short sentence. The complete function is confirmed only after text arrives in the field.",
    testButton: "🎙 Test voice typing",
    starting: "Opening Windows voice typing …",
    waiting: "Speak a short sentence now. The test is waiting for inserted text.",
    success: "✓ Voice typing works on this computer.",
    placeholder: "Your dictated test text appears here …",
    keysHeld: "Release the Windows and H keys, then try again.",
    inputBlocked:
      "Windows did not accept the complete shortcut. Use Windows + H directly or check Windows voice typing.",
    windowsOnly: "This feature is available only on Windows.",
    unknownError: "Windows voice typing could not be opened.",
    help: "Windows voice typing: in the settings under “Input” you can switch on a microphone button beside the chat input. It returns focus to the chat field and opens Windows voice typing (Windows + H). The function test succeeds only when dictated text arrives in the test field. Windows processes speech online through Microsoft; ZANTO never touches the microphone and receives only the inserted text.",
  },
  fr: {
    enable: "Afficher un bouton micro à côté du champ de saisie du chat",
    hint: "Le bouton remet le focus dans le champ du chat et ouvre la saisie vocale Windows avec Windows + H. Le petit panneau micro de Windows reste visible.",
    privacy:
      "Confidentialité : Windows traite la voix en ligne via Microsoft. ZANTO n’accède pas au micro et ne reçoit que le texte inséré par Windows.",
    testTitle: "Test de fonctionnement",
    testHint:
      "Lance le test et prononce une courte phrase. Le fonctionnement complet n’est confirmé que lorsque du texte arrive dans le champ.",
    testButton: "🎙 Tester la saisie vocale",
    starting: "Ouverture de la saisie vocale Windows …",
    waiting: "Prononce maintenant une courte phrase. Le test attend du texte inséré.",
    success: "✓ La saisie vocale fonctionne sur cet ordinateur.",
    placeholder: "Le texte dicté du test apparaît ici …",
    keysHeld: "Relâche les touches Windows et H, puis réessaie.",
    inputBlocked:
      "Windows n’a pas accepté le raccourci complet. Utilise directement Windows + H ou vérifie la saisie vocale Windows.",
    windowsOnly: "Cette fonction n’est disponible que sous Windows.",
    unknownError: "La saisie vocale Windows n’a pas pu être ouverte.",
    help: "Saisie vocale Windows : dans les paramètres, section « Saisie », tu peux activer un bouton micro à côté du champ du chat. Il remet le focus dans le champ du chat et ouvre la saisie vocale Windows (Windows + H). Le test ne réussit que lorsque du texte dicté arrive dans le champ de test. Windows traite la voix en ligne via Microsoft ; ZANTO n’accède jamais au micro et ne reçoit que le texte inséré.",
  },
  es: {
    enable: "Mostrar un botón de micrófono junto al campo de entrada del chat",
    hint: "El botón devuelve el foco al campo del chat y abre el dictado por voz de Windows con Windows + H. El pequeño panel de micrófono de Windows sigue visible.",
    privacy:
      "Privacidad: Windows procesa la voz en línea a través de Microsoft. ZANTO no accede al micrófono y solo recibe el texto insertado por Windows.",
    testTitle: "Prueba de funcionamiento",
    testHint:
      "Inicia la prueba y di una frase corta. El funcionamiento completo solo se confirma cuando llega texto al campo.",
    testButton: "🎙 Probar el dictado por voz",
    starting: "Abriendo el dictado por voz de Windows …",
    waiting: "Di ahora una frase corta. La prueba espera texto insertado.",
    success: "✓ El dictado por voz funciona en este equipo.",
    placeholder: "El texto de prueba dictado aparece aquí …",
    keysHeld: "Suelta las teclas Windows y H e inténtalo de nuevo.",
    inputBlocked:
      "Windows no aceptó el atajo completo. Usa Windows + H directamente o revisa el dictado por voz de Windows.",
    windowsOnly: "Esta función solo está disponible en Windows.",
    unknownError: "No se pudo abrir el dictado por voz de Windows.",
    help: "Dictado por voz de Windows: en la configuración, sección «Entrada», puedes activar un botón de micrófono junto al campo del chat. Devuelve el foco al campo del chat y abre el dictado por voz de Windows (Windows + H). La prueba solo tiene éxito cuando llega texto dictado al campo de prueba. Windows procesa la voz en línea a través de Microsoft; ZANTO nunca accede al micrófono y solo recibe el texto insertado.",
  },
  it: {
    enable: "Mostra un pulsante microfono accanto al campo di inserimento della chat",
    hint: "Il pulsante riporta il focus nel campo della chat e apre la dettatura vocale di Windows con Windows + H. Il piccolo pannello del microfono di Windows resta visibile.",
    privacy:
      "Privacy: Windows elabora la voce online tramite Microsoft. ZANTO non accede al microfono e riceve solo il testo inserito da Windows.",
    testTitle: "Test di funzionamento",
    testHint:
      "Avvia il test e pronuncia una breve frase. Il funzionamento completo è confermato solo quando il testo arriva nel campo.",
    testButton: "🎙 Prova la dettatura vocale",
    starting: "Apertura della dettatura vocale di Windows …",
    waiting: "Pronuncia ora una breve frase. Il test attende il testo inserito.",
    success: "✓ La dettatura vocale funziona su questo computer.",
    placeholder: "Il testo di prova dettato appare qui …",
    keysHeld: "Rilascia i tasti Windows e H, poi riprova.",
    inputBlocked:
      "Windows non ha accettato la scorciatoia completa. Usa direttamente Windows + H o controlla la dettatura vocale di Windows.",
    windowsOnly: "Questa funzione è disponibile solo su Windows.",
    unknownError: "Impossibile aprire la dettatura vocale di Windows.",
    help: "Dettatura vocale di Windows: nelle impostazioni, sezione «Input», puoi attivare un pulsante microfono accanto al campo della chat. Riporta il focus nel campo della chat e apre la dettatura vocale di Windows (Windows + H). Il test riesce solo quando il testo dettato arriva nel campo di prova. Windows elabora la voce online tramite Microsoft; ZANTO non accede mai al microfono e riceve solo il testo inserito.",
  },
  pl: {
    enable: "Pokaż przycisk mikrofonu obok pola wprowadzania czatu",
    hint: "Przycisk przywraca fokus do pola czatu i otwiera pisanie głosowe Windows skrótem Windows + H. Mały panel mikrofonu Windows pozostaje widoczny.",
    privacy:
      "Prywatność: Windows przetwarza mowę online przez Microsoft. ZANTO nie korzysta z mikrofonu i otrzymuje tylko tekst wstawiony przez Windows.",
    testTitle: "Test działania",
    testHint:
      "Uruchom test i powiedz krótkie zdanie. Pełne działanie jest potwierdzone dopiero wtedy, gdy tekst pojawi się w polu.",
    testButton: "🎙 Testuj pisanie głosowe",
    starting: "Otwieranie pisania głosowego Windows …",
    waiting: "Powiedz teraz krótkie zdanie. Test czeka na wstawiony tekst.",
    success: "✓ Pisanie głosowe działa na tym komputerze.",
    placeholder: "Tutaj pojawi się podyktowany tekst testowy …",
    keysHeld: "Puść klawisze Windows i H, a potem spróbuj ponownie.",
    inputBlocked:
      "Windows nie przyjął całego skrótu. Użyj bezpośrednio Windows + H lub sprawdź pisanie głosowe Windows.",
    windowsOnly: "Ta funkcja jest dostępna tylko w systemie Windows.",
    unknownError: "Nie udało się otworzyć pisania głosowego Windows.",
    help: "Pisanie głosowe Windows: w ustawieniach, w sekcji „Wprowadzanie”, można włączyć przycisk mikrofonu obok pola czatu. Przywraca on fokus do pola czatu i otwiera pisanie głosowe Windows (Windows + H). Test kończy się powodzeniem dopiero wtedy, gdy podyktowany tekst pojawi się w polu testowym. Windows przetwarza mowę online przez Microsoft; ZANTO nigdy nie korzysta z mikrofonu i otrzymuje tylko wstawiony tekst.",
  },
  nl: {
    enable: "Een microfoonknop naast het chatinvoerveld tonen",
    hint: "De knop zet de focus terug in het chatveld en opent Windows-spraakinvoer met Windows + H. Het kleine Windows-microfoonvenster blijft zichtbaar.",
    privacy:
      "Privacy: Windows verwerkt spraak online via Microsoft. ZANTO gebruikt de microfoon niet en ontvangt alleen de door Windows ingevoegde tekst.",
    testTitle: "Functietest",
    testHint:
      "Start de test en spreek een korte zin. De volledige werking is pas bevestigd wanneer er tekst in het veld aankomt.",
    testButton: "🎙 Spraakinvoer testen",
    starting: "Windows-spraakinvoer wordt geopend …",
    waiting: "Spreek nu een korte zin. De test wacht op ingevoegde tekst.",
    success: "✓ Spraakinvoer werkt op deze computer.",
    placeholder: "De gedicteerde testtekst verschijnt hier …",
    keysHeld: "Laat de Windows- en H-toets los en probeer het opnieuw.",
    inputBlocked:
      "Windows heeft de volledige sneltoets niet geaccepteerd. Gebruik Windows + H rechtstreeks of controleer de Windows-spraakinvoer.",
    windowsOnly: "Deze functie is alleen beschikbaar op Windows.",
    unknownError: "Windows-spraakinvoer kon niet worden geopend.",
    help: "Windows-spraakinvoer: in de instellingen onder ‘Invoer’ kun je een microfoonknop naast het chatveld inschakelen. Die zet de focus terug in het chatveld en opent Windows-spraakinvoer (Windows + H). De functietest slaagt pas wanneer gedicteerde tekst in het testveld aankomt. Windows verwerkt spraak online via Microsoft; ZANTO gebruikt de microfoon nooit en ontvangt alleen de ingevoegde tekst.",
  },
};
