// The help compendium's introduction, headings and step texts of sections 1 to 7 (German). The
// numbers in them are the product's own behaviour; change them together with that behaviour.
export const COMPENDIUM_DE = {
  hIntro:
    "Dieses Handbuch erklärt ZANTO Schritt für Schritt und ohne Vorkenntnisse. Beginne mit der Text-KI; Sprachausgabe, Bilder und der öffentliche Online-Lore-Katalog sind optional und können später folgen.",
  hToc: "Schnellnavigation",
  hToc1: "1. Text-KI einrichten und starten",
  hToc2: "2. Stimmen und Sprachausgabe",
  hToc3: "3. Bilder mit ComfyUI generieren",
  hToc4: "4. Profile, Chats und Szenen",
  hToc5: "5. Alle KI-Parameter erklärt",
  hToc6: "6. Lorebook, Locations und Online-Lore",
  hToc7: "7. Speichern, Sicherungen und Fehlerbehebung",
  h1: "1. Text-KI einrichten und starten (Koboldcpp)",
  h1d: "ZANTO ist Oberfläche und Regie. Ein eigenes Programm, KoboldCpp, lädt das Sprachmodell und stellt es auf deinem Rechner unter Port 5001 bereit.",
  h1l1: "Du brauchst ZANTO, die KoboldCpp-Programmdatei und genau eine GGUF-Modelldatei. Alles läuft lokal; nach der Einrichtung wird keine Cloud-KI benötigt.",
  h1l2: "Lade KoboldCpp nur über die verlinkte Release-Seite. Unter Windows passt „koboldcpp.exe“ zu modernen NVIDIA-Karten, „oldpc“ zu älteren Prozessoren oder NVIDIA-Karten und „nocuda“ zu Systemen ohne CUDA (mit Vulkan für AMD). Lege die Datei in einen dauerhaften Ordner und wähle sie einmal in den Einstellungen aus.",
  h1l3: "Öffne die nach GGUF gefilterte Modellliste, wähle ein Modell, öffne „Files and versions“ und lade genau eine passende .gguf-Datei, üblicherweise Q4_K_M. Lade nie das ganze Repository, keine .safetensors-Gewichte und keinen einzelnen Teil einer geteilten GGUF-Datei, und starte nie EXE-, BAT- oder Skriptdateien von einer Modellseite.",
  h1l4: "7B, 12B oder 32B nennen die Parameterzahl, Q3 bis Q8 die Quantisierung. Die GGUF-Datei muss unter der VRAM-Empfehlung bleiben.",
  h1l5: "„KI Starten“ öffnet die Dateiauswahl im gespeicherten Modell-Verzeichnis. Fehlt ein Speicherort oder wurde er verschoben, fragt ZANTO zuerst erneut danach.",
  h1l6: "Die grüne Statusleiste zeigt das geladene Modell, die erkannte Modell- und Basisfamilie sowie die RAM- und VRAM-Auslastung. Ein Klick darauf öffnet den Systemmonitor.",
  h1l7: "Stoppe die KI und warte einige Sekunden, bevor du das Modell wechselst. Sonst kann das nächste große Modell mangels Speicher scheitern.",
  h1l8: "Das Hardwareprofil empfiehlt CUDA für NVIDIA, Vulkan für AMD/Intel oder als GPU-Ausweichlösung und den CPU-Modus ohne nutzbare Grafikkarte. GPU-Layer und Threads sind standardmäßig automatisch. Startet KoboldCpp nicht, prüfe die Programmdatei und lass ZANTO ihre Startoptionen untersuchen.",
  h1l9: "Standardmäßig werden nur lokale Dienste genutzt. Eine nicht lokale AllTalk- oder ComfyUI-Adresse muss HTTPS verwenden und wird vor der ersten Übertragung in jeder Sitzung bestätigt; dabei siehst du, was der Dienst erhält. Entfernte Ziele aus importierten Sicherungen werden nie stillschweigend vertraut.",
  h2: "2. Stimmen und Sprachausgabe (AllTalk TTS)",
  h2d: "Die Sprachausgabe ist optional; der Textchat funktioniert auch ohne AllTalk.",
  h2l1: "Installiere AllTalk V2 nach der verlinkten Anleitung und starte seinen Server. Die Standardadresse nutzt Port 7851 auf diesem Rechner. AllTalk kann 2 bis 4 GB VRAM belegen; darum hat die Tabelle eine eigene Spalte dafür.",
  h2l2: "Lege saubere WAV-Stimmproben von etwa zehn Sekunden ohne Musik, Hall oder Rauschen in den Stimmenordner von AllTalk.",
  h2l3: "Trage den genauen WAV-Dateinamen in der Charakter-Definition ein. Der Ordner-Knopf wählt eine Datei aus und übernimmt ihren Namen.",
  h2l4: "Die Stimmprobe sendet einen festen kurzen Testsatz; sie liest weder die erste Nachricht noch frühere Antworten vor. Eine neue Stimmprobe beendet die laufende Wiedergabe.",
  h2l5: "Wörtliche Rede wird in geraden, typografischen und sprachüblichen doppelten Anführungszeichen erkannt. Ohne Erzähler wird nur die wörtliche Rede gesendet, mit Erzähler liest dessen Stimme den Rest. Sternchen sind nicht nötig.",
  h2l6: "Auto-Play „Nach der vollständig erzeugten KI-Antwort“ sendet eine Anfrage nach der ganzen Antwort: längste Wartezeit, breiteste Kompatibilität.",
  h2l7: "Satz-Streaming sendet vollständige Sätze schon während die KI schreibt, in ZANTOs eigener Warteschlange, sodass sich nichts überlappt; Dialog und Erzähltext werden lokal getrennt. Ein sehr langer erster Satz verzögert die Ausgabe trotzdem.",
  h2l8: "Der Lautsprecher-Knopf spielt eine Nachricht erneut ab; Stoppen leert die Warteschlange. „Failed to fetch“ bedeutet: AllTalk läuft nicht, die Adresse stimmt nicht oder eine Firewall blockiert. ZANTO sendet die App-Sprache mit.",
  h3: "3. Bilder mit ComfyUI generieren",
  h3d: "Bilder sind optional und nutzen ComfyUI als eigenen lokalen Server. ZANTO sendet einen einfachen Workflow und speichert das fertige Bild im aktiven Chat.",
  h3l1: "Installiere ComfyUI mit einem Installationswerkzeug oder nach der verlinkten offiziellen Windows-Anleitung und starte es vor dem Generieren.",
  h3l2: "ComfyUI muss mit „--enable-cors-header“ gestartet werden, sonst kann ZANTO es nicht aufrufen.",
  h3l3: "Die Standardadresse nutzt Port 8188 auf diesem Rechner. Ändere sie nur für einen anderen Port.",
  h3l4: "Trage den genauen Checkpoint-Dateinamen mit „.safetensors“ ein. Die Datei muss im Checkpoint-Ordner von ComfyUI liegen.",
  h3l5: "Der Prompt beschreibt sichtbare Inhalte; klare englische Tags funktionieren gut.",
  h3l6: "Der negative Prompt nennt unerwünschte Eigenschaften. Er senkt nur das Risiko.",
  h3l7: "Auto-Prompt lässt die laufende Text-KI die letzten Chatnachrichten in einen englischen Bild-Prompt verwandeln, den du vorher prüfen kannst.",
  h3l8: "Größere Bilder brauchen mehr VRAM und Zeit. Beginne mit 768 × 768 oder 1024 × 1024; die Maße sollten durch 64 teilbar sein.",
  h3l9: "Zwanzig bis dreißig Steps sind ein guter Anfang.",
  h3l10: "Enthält der Checkpoint-Name „pony“, ergänzt ZANTO die üblichen Pony-Qualitäts-Tags.",
  h3l11:
    "Nach dem Speichern des Bildes bittet ZANTO ComfyUI, seine Modelle zu entladen und den Speicher freizugeben; darum reserviert die VRAM-Tabelle nichts für ComfyUI. Während eines Bildes teilen sich beide Modelle den VRAM; das nächste Bild startet langsamer.",
  h3l12:
    "Das eigene Prompt-Fenster nimmt eine Beschreibung in der App-Sprache an. Die Text-KI macht daraus knappe englische Tags ohne Checkpoint-, Modelldatei- oder Versionsnamen; der Pony-Präfix wird beim Generieren ergänzt.",
  h4: "4. Profile, Chats und Szenen",
  h4d: "Charaktere, Spieler, Gruppen und Chats sind getrennt, damit sich Profile wiederverwenden lassen.",
  h4l1: "Das Charakterprofil enthält Name, Avatar, Rollen-Beschreibung, erste Nachricht und Stimmen.",
  h4l2: "Das Spielerprofil beschreibt deine Rolle. Die KI wird angewiesen, nie Handlungen, Gefühle oder Worte des Spielers zu erfinden.",
  h4l3: "Die erste Nachricht eröffnet einen Einzelchat und gibt Stil, Perspektive, Länge und Format vor.",
  h4l4: "Ein Klick auf den Avatarbereich importiert ein Bild, das zugeschnitten und gespeichert wird.",
  h4l5: "Jeder Charakter und jede Gruppe kann mehrere Chats haben. Verlauf leeren entfernt die Nachrichten, Löschen entfernt den Chat.",
  h4l6: "Im Einzelchat fordert eine Spielernachricht sofort die Antwort an; „KI Antwort erzwingen“ setzt ohne eigene Nachricht fort.",
  h4l7: "Im Gruppenchat wählst du unter „Antwort von“, welcher Charakter antwortet.",
  h4l8: "Der Stift bearbeitet eine Nachricht. „Weiterschreiben“ verlängert die letzte Antwort, „Ab hier löschen“ entfernt eine Nachricht samt allen folgenden, und das Neu-Erzeugen einer älteren Antwort entfernt alle späteren Nachrichten.",
  h4l9: "Ein Szeneriebild gehört zum aktiven Chat und kann geladen, generiert, ersetzt oder entfernt werden.",
  h4l10:
    "Das Szenen-Buch bewahrt benannte Texte getrennt von den Chats auf: selbst geschrieben, aus Stichpunkten generiert oder umgeschrieben, immer in der App-Sprache.",
  h4l11: "Eine generierte Variation ersetzt den Text erst nach „Text übernehmen“.",
  h4l12:
    "Die Statusleiste zeigt Farben und Phasen, die Verarbeitungszeit bis zum ersten Token, die Live- oder Komplettanzeige der Antworten sowie Token-, Geschwindigkeits-, RAM- und VRAM-Werte („—“, bis Text angekommen ist). Unter einer Antwort steht „erzeugte Tokens / Max Tokens“. Die Spiele öffnest du jederzeit über das Werkzeugmenü, und die Fortschrittsanzeige bietet sie an, solange eine KI-Aufgabe läuft.",
  h4l13:
    "Der Funkel-Knopf formuliert eine Spielernachricht neben dem Original neu. Nach dem Löschen bleibt „Rückgängig“ 15 Sekunden lang verfügbar.",
  h4l14:
    "Eine Spielernachricht lässt sich nachträglich am Chatende oder nach einer Nachricht einfügen: „Nur einfügen“ oder „Einfügen & KI antworten lassen“ (Letzteres nur am Ende eines Einzelchats).",
  h4l15:
    "Das Eingabefeld wächst mit seinem Text, kehrt nach dem Senden zur kompakten Höhe zurück und bekommt ab einer begrenzten Höhe eine eigene Bildlaufleiste.",
  h4l16:
    "Die Pfeile in der Kopfzeile blenden die Profil- und die Szenerie-Leiste aus. Der schmale Griff über dem Eingabefeld schiebt Lore-Leiste, KI-Status und Werkzeuge gemeinsam weg. Alle drei Einstellungen bleiben gespeichert.",
  h4l17:
    "Die Autoren-Notiz ist eine kurze Regieanweisung, die mit jeder Antwort dieses Charakters erneut gesendet wird. Du öffnest sie mit dem Pin-Knopf; sie ist von der bisherigen Handlung getrennt.",
  h4l18:
    "Ein einzelnes Profil lässt sich als passwortverschlüsselte Profildatei speichern und laden: Name, Beschreibung, Avatar und bei Charakteren erste Nachricht, Autoren-Notiz und Stimmnamen. Ältere unverschlüsselte Dateien nur nach einer Warnung.",
  h4l19:
    "Die Chat-Übersichten listen nur Chats mit einer Spielernachricht, mit Suche, Typfilter und Sortierung, und öffnen den gewählten Chat samt seinen Profilen.",
  h5: "5. Alle KI-Parameter erklärt",
  h5d: "Parameter ändern, wie das nächste Token gewählt wird, nicht was das Modell weiß. Beginne mit einem Preset und ändere jeweils nur einen Wert.",
  h5TempHelp:
    "Zufälligkeit: etwa 0,4–0,7 wirkt fokussiert, 0,8–1,0 kreativ für Rollenspiel; sehr hohe Werte verursachen Logikfehler.",
  h5RepHelp:
    "Bestraft bereits Verwendetes: 1,00 ist fast aus, 1,05–1,15 üblich; zu hohe Werte unterdrücken auch nötige Namen.",
  h5TopPHelp:
    "Behält die wahrscheinlichsten Kandidaten bis zur gewählten Gesamtwahrscheinlichkeit. 0,9 ist ein guter Start.",
  h5TopKHelp: "Behält höchstens K Kandidaten: 40 behält vierzig, 0 schaltet die Begrenzung oft ab.",
  h5MaxHelp:
    "Die längste mögliche Antwort, keine zugesagte Länge. ZANTO merkt sich das beim Erzeugen gültige Limit, damit spätere Änderungen das angezeigte Verhältnis nicht verfälschen.",
  h5ContextHelp:
    "Das gesamte Token-Budget für System-Prompt, Rollen, Chat, Lore und Antwort. 8192 ist ein vorsichtiger Start; mehr braucht RAM oder VRAM und muss vom Modell unterstützt werden.",
  h5l1: "Presets setzen die Grund- und erweiterten Sampling-Werte einer Modellfamilie. Nicht veröffentlichte Min-P- und DRY-Werte bleiben aus, der Kontext wird nicht verändert. Im automatischen Modus übernimmt ein Chat beim Modellwechsel das erkannte Profil.",
  h5l2: "Die neutrale Rollenspiel-Grundlage: Temperatur 0,8, Wiederholungsstrafe 1,10, Top-P 0,9, Top-K 40, Min-P aus, DRY aus, Max Tokens 500. Aus bedeutet 0.",
  h5l3: "Bei langweiligen Antworten die Temperatur in Schritten von 0,05 oder Top-P leicht erhöhen; bei chaotischen Antworten die Temperatur senken.",
  h5l4: "Bei Wiederholungen die Strafe vorsichtig erhöhen oder die DRY-Werte der Modellkarte verwenden.",
  h5l5: "Bei abgeschnittenen Antworten Max Tokens erhöhen. Endet die Antwort immer an derselben Stelle, deutet das auf eine Stoppsequenz oder einen vollen Kontext hin.",
  h5l6: "Chat, Profile, Locations, Lore und Antwort teilen sich den Kontext. ZANTO behält die erste Nachricht und so viele neuere Nachrichten, wie hineinpassen.",
  h5l7: "Die Grundregler bleiben sichtbar, Min-P und DRY liegen unter dem erweiterten Sampling. Preset-Karten zeigen jeden Wert mit seiner Quelle, manuelle Änderungen schützen die Werte eines Chats, und nur eine Kontextänderung verlangt einen Neustart des Modells.",
  h6: "6. Lorebook, Locations und Online-Lore",
  h6d: "Das Lorebook ist das lokale Weltnachschlagewerk, auf Wunsch verbunden mit der öffentlichen Tauschbörse auf der Website des Produkts. Es sendet nur das Wissen, das die Szene braucht. Ein Eintrag hat Name, Typ, Schalter, Schlüsselwörter, Inhalt und Originalsprache.",
  h6l1: "Allgemeine Lore (Dinge, Personen, Gruppen, Regeln, Magie, Technik) wird ergänzt, sobald ein Schlüsselwort vorkommt.",
  h6l2: "Schlüsselwörter werden durch Kommas getrennt und ohne Rücksicht auf Groß- und Kleinschreibung verglichen; Schlüsselwörter unter drei Zeichen werden ignoriert.",
  h6l3: "Schreibe klare Fakten; Widersprüche verwirren das Modell.",
  h6l4: "Eine neue Spielernachricht, die eine aktivierte Location nennt, macht sie sofort aktiv, bis eine spätere Spielernachricht eindeutig eine andere nennt oder du sie wechselst oder zurücksetzt.",
  h6l5: "Nur Spielernachrichten wechseln die Location; Orte, die die KI erwähnt, nicht. Bei mehreren Namen gewinnt der jüngste und genaueste.",
  h6l6: "Übergeordnete Locations lassen einen Raum sein Haus erben; ist der Raum aktiv, werden beide gesendet.",
  h6l7: "Besitzer und feste Bewohner werden zu verbindlichem Kanon, andere Anwesende sind Gäste. Namen wie „Sophies Haus“ werden genutzt, um Besitzer abzuleiten.",
  h6l8: "Die Schnellleiste ist ein Werkzeug für manuelle Korrekturen; die grüne Statusleiste zeigt den vollständigen aktiven Pfad mit Modell, RAM und VRAM.",
  h6l9: "Eine Markierung unter einer Nachricht zeigt erkannte Lore; eine neu erkannte Spieler-Location erscheint sofort in der Statusleiste.",
  h6l10:
    "Pro Anfrage werden höchstens vier weitere Lore-Einträge und etwa 6.000 Zeichen gesendet; aktive über- und untergeordnete Locations gehen getrennt als verbindlicher Szenenzustand mit.",
  h6l11:
    "Im Lorebook steht links die Liste und rechts die Bearbeitung; „Neu“ fragt zuerst nach dem Namen.",
  h6l12:
    "Der Lore-Generator erweitert eine kurze Beschreibung zu einem Entwurf, der nur auf Wunsch übernommen wird.",
  h6l13:
    "Ein einzelner Eintrag lässt sich als passwortverschlüsselte Lore-Datei speichern und als neuer Eintrag laden. Ältere unverschlüsselte Dateien nur nach einer Warnung.",
  h6l14:
    "Der Online-Bereich öffnet in der öffentlichen Katalogansicht: Suche ohne Konto, Filter nach Originalsprache, Übernahme als neue lokale Einträge. Eine eigene Ansicht veröffentlicht den gewählten Eintrag. Dafür ist Internet nötig.",
  h6l15:
    "Nur das Veröffentlichen braucht ein kostenloses, per E-Mail bestätigtes Konto. Die App öffnet die Kontoseite im Browser und zeigt einen zehn Minuten gültigen Code. Die Zugangsdaten liegen im Anmeldeinformationsspeicher des Systems und lassen sich widerrufen.",
  h6l16:
    "Hochgeladen wird nur der ausdrücklich gewählte Eintrag, nach einer Bestätigung. Neue Versionen warten auf die Moderation; identische Wiederholungen werden als Duplikate erkannt.",
  h6l17:
    "Ein Upload enthält Name, Typ, Schlüsselwörter, Inhalt, Sprache und übertragbare Beziehungen, bei Locations Namen und IDs von Besitzern, Bewohnern und übergeordneter Location. Chats, Bilder, Profilbeschreibungen und die Datenbank verlassen den Rechner nie.",
  h6l18:
    "Wähle die echte Originalsprache; es gibt auch „Mehrsprachig“ und „Unbekannt“. Downloads werden nicht übersetzt.",
  h6l19:
    "Importe behalten Verknüpfungen zu übergeordneter Location, Besitzern und Bewohnern, wenn IDs oder Namen eindeutig passen, melden den Rest und starten importierte Locations in jedem Chat deaktiviert.",
  h6l20:
    "Namen, Schlüsselwörter und Inhalte fassen höchstens 160, 1.000 und 500.000 Zeichen, eine verschlüsselte Lore-Datei höchstens 4 MB. Nichts wird stillschweigend gekürzt.",
  h7: "7. Speichern, Sicherungen und Fehlerbehebung",
  h7d: "ZANTO speichert automatisch. Vor Updates, Importen oder großen Änderungen ist eine exportierte Sicherung trotzdem ratsam.",
  h7l1: "Profile, Chats, Gruppen, Szenen, Lore und private Einstellungen werden gemeinsam gespeichert. Mit Passwortschutz verschlüsselt die App sie, bevor sie in die Datenbank geschrieben werden; Sprache und Anzeigewerte bleiben für den Sperrbildschirm lesbar.",
  h7l2: "„Datenbank exportieren“ schreibt immer eine verschlüsselte Sicherung mit einem eigenen Sicherungspasswort von mindestens zehn Zeichen.",
  h7l3: "Ein Import ersetzt die Daten. Verschlüsselte Sicherungen brauchen ihr Passwort; ältere unverschlüsselte Sicherungen werden nach einer deutlichen Warnung angenommen.",
  h7l4: "App-Einstellungen: Sprache, Farbschema, Akzentfarbe, Chat-Schriftart, Oberflächengröße und Vollbild. Die Abschnittsleiste springt zu Datenschutz, Sicherung, Text-KI, Eingabe, Handlung, Werkzeugleiste und Darstellung. Die automatische Größe folgt der nutzbaren Fensterfläche und der Systemskalierung; Alt+Enter wechselt den Fenstermodus.",
  h7l5: "Der Systemmonitor zeigt Phase, verstrichene Zeit, geschätzte Eingabe-Tokens, empfangene Ausgabe-Tokens, die Zeit bis zum ersten Token (vom Senden bis zum ersten empfangenen Teil) und die Geschwindigkeit (aus den gestreamten Teilen); „—“, bis gemessen wurde. Bei etwa 95 Prozent VRAM erscheint eine Warnung.",
  h7l6: "„Failed to fetch“ bedeutet, dass ein lokaler Dienst nicht erreichbar ist: KoboldCpp Port 5001, AllTalk 7851, ComfyUI 8188.",
  h7l7: "ZANTO wartet bis zu fünf Minuten auf die Text-KI. Wiederholte Zeitüberschreitungen verlangen ein kleineres Modell oder weniger Kontext, Lore oder Max Tokens.",
  h7l8: "„Signal is aborted“ nach einem Fehler bedeutet, dass ZANTO eine hängende Anfrage abgebrochen hat.",
  h7l9: "Zeigt ein gebautes Programm nur eine lokale Entwicklungsadresse, verweist seine Build-Konfiguration auf den Entwicklungsserver statt auf die gebauten Web-Dateien.",
  h7l10:
    "Sauberer Neustart: KI stoppen, warten, die optionalen Server schließen und jeden Dienst einzeln wieder starten.",
  h7l11:
    "Die Rechtschreibprüfung gewöhnlicher Textfelder lässt sich in den Einstellungen umschalten. Die App-Sprache wird an die Webansicht übergeben, Vorschläge kommen aus den unter Windows installierten Wörterbüchern; Adressen, Dateinamen und englische Bild-Tags bleiben ausgenommen.",
  h7l12:
    "„Text prüfen“ korrigiert nur mit der geladenen lokalen Text-KI, zeigt Original und Korrektur nebeneinander, ändert nichts vor dem Übernehmen und verwirft unvollständige, kommentierte, übersetzte oder stark gekürzte Antworten nach einem strengen zweiten Versuch.",
  h7l13:
    "Antworten können Wort für Wort wachsen oder erst vollständig erscheinen; das Streaming läuft in beiden Fällen weiter.",
  h7l14:
    "Beenden: im Vollbild über „Beenden“ oder Escape, wenn kein Dialog offen ist, sonst über den Schließen-Knopf des Fensters. Nach der Bestätigung wird zuerst alles gespeichert, dann stoppen Erzeugung, Sprachausgabe, Theater und ein von ZANTO gestartetes KoboldCpp. Schlägt das Speichern fehl, bleibt die App offen.",
  h7l15:
    "Passwortschutz: ein zufälliger Datenschlüssel, entsperrt durch das App-Passwort, einen einmaligen Wiederherstellungsschlüssel oder Windows Hello; automatische Sperre nach 5, 15, 30 oder 60 Minuten. Nach dem Entsperren kehren letzter Arbeitsbereich, Auswahl, sichere Entwürfe und Bildlaufposition zurück; laufende KI-, Sprach- oder Bildaufträge starten nicht neu. Der Windows-Konto-Modus ist schwächer als eine Hello-Abfrage. Profile, Lore-Dateien und Sicherungen nutzen eigene Passwörter. Der Schutz ergänzt eine Festplattenverschlüsselung, ersetzt sie aber nicht.",
};
