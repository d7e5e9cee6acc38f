// The games' guide, shown by the help compendium as its section on the games: a heading, an
// introduction and one item per game in menu order.
import type { LanguageTable } from "../../shell/languages";
import { MAZE_GAME_TITLE } from "./frame-strings";

export interface GameHelpStrings {
  title: string;
  intro: string;
  memoryTitle: string;
  memory: string;
  minesTitle: string;
  mines: string;
  game2048Title: string;
  game2048: string;
  lightsTitle: string;
  lights: string;
  connectTitle: string;
  connect: string;
  tetrisTitle: string;
  tetris: string;
  sokobanTitle: string;
  sokoban: string;
  snakeTitle: string;
  snake: string;
  stixTitle: string;
  stix: string;
  pacmanTitle: string;
  pacman: string;
}

export const GAME_HELP_STRINGS: LanguageTable<GameHelpStrings> = {
  de: {
    title: "Spiele während der KI-Wartezeit",
    intro:
      "Alle Spiele sind jederzeit über „Spiele“ im Werkzeugmenü verfügbar und laufen vollständig lokal. Ist eine KI-Aufgabe aktiv, arbeitet sie im Hintergrund weiter; Status und Abbruch bleiben im Spiel sichtbar. „Zum Ergebnis“ schließt das Spiel, sobald die Aufgabe fertig ist.",
    memoryTitle: "Memory",
    memory:
      "Decke immer zwei Karten auf. Gleiche Paare werden nach dem Fund entfernt. Gewonnen ist das Spiel, wenn alle acht Paare verschwunden sind.",
    minesTitle: "Minesweeper",
    mines:
      "Decke alle sicheren Felder auf. Zahlen zeigen die Minen in den acht Nachbarfeldern. Markiere vermutete Minen mit „Markieren“ oder per Rechtsklick. Der erste aufgedeckte Zug ist sicher.",
    game2048Title: "2048",
    game2048:
      "Verschiebe alle Kacheln mit Pfeiltasten, WASD oder den Richtungsschaltern. Gleiche Zahlen verschmelzen einmal pro Zug. Ziel ist die Kachel 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Ein Klick wechselt das gewählte Licht sowie seine direkten Nachbarn oben, unten, links und rechts. Schalte das gesamte 5×5-Feld aus. Jedes erzeugte Rätsel ist lösbar.",
    connectTitle: "Vier gewinnt",
    connect:
      "Wähle eine Spalte und setze abwechselnd mit dem lokalen ZANTO-Gegner einen Stein. Vier eigene Steine waagerecht, senkrecht oder diagonal gewinnen.",
    tetrisTitle: "Tetris",
    tetris:
      "Bewege die fallenden Steine mit Pfeiltasten oder WASD. Pfeil nach oben dreht in der am kleinen ↻/↺-Knopf gewählten Richtung, Leertaste legt sofort ab. Volle Reihen verschwinden. Punkte, Linien und Spielerprofil werden dauerhaft in einer Bestenliste gespeichert.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Schiebe in zehn Leveln alle Kisten auf markierte Ziele. Kisten lassen sich nur schieben, nicht ziehen. Pfeiltasten oder WASD bewegen, Z nimmt einen Zug zurück. Der Rekord zählt die wenigsten Züge je Level; bei Gleichstand die Schübe.",
    snakeTitle: "Snake",
    snake:
      "Sammle Futter mit Pfeiltasten oder WASD, ohne Wände oder deinen Körper zu berühren. Leertaste pausiert. Pro Futter gibt es zehn Punkte; die zehn besten Ergebnisse bleiben gespeichert.",
    stixTitle: "Stix",
    stix: "Ziehe mit Pfeiltasten oder WASD vom sicheren Rand durch die freie Fläche und verbinde deine Linie wieder mit einer sicheren Linie. Eine abgetrennte Seite wird eingefärbt; Liniengegner darin verschwinden. Du kannst dich nur auf sicheren Linien bewegen, nicht durch eingefärbte Flächen. Berührt ein Gegner deine unfertige Linie oder erwischt dich ein Randgegner, verlierst du ein Leben. Umschalt oder der Langsam-Knopf zeichnen langsamer für doppelte Punkte. 75 % Fläche reichen für das nächste Level; nach Level 20 ist das Spiel gewonnen. Leertaste pausiert; die zehn besten Ergebnisse werden gespeichert. Ab Level 2 ändern die Feldgegner unvorhersehbar Richtung und Tempo; später kommen weitere Feld- und Liniengegner hinzu. Auf sicheren Linien erscheinen Sterne (+500 Punkte), Schilde (fangen einen Treffer ab) und Frostsymbole (halten Gegner kurz an). Eingefärbte Bereiche zeigen wechselnde Hintergrundbilder. Ein Bild pro Level: die 20 bereitgestellten Pixelart-Städte. Nach jedem dritten geschafften Level vor dem Finale gibt es ein Leben zurück, höchstens fünf insgesamt. Ab Level 8 beginnt jeder Level mit einem Schild. Nach jedem abgeschlossenen Level wird das ganze Bild ohne Einblendung gezeigt. Klicke auf das Bild oder drücke Enter, um fortzufahren; nach Level 20 folgt die Sieganzeige.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Friss alle kleinen Punkte im 19×19-Labyrinth, um zum nächsten Level zu gelangen. Pfeiltasten oder WASD steuern, Leertaste pausiert. Zwei Geister verfolgen dich anfangs; später kommen weitere hinzu. Große Punkte machen sie kurz verwundbar: Berühre sie dann für Extrapunkte. Frucht-Boni bringen zusätzliche Punkte. Du startest mit drei Leben, kannst weitere gewinnen und behältst Punkte und Leben beim Levelwechsel. Die zehn besten Ergebnisse werden gespeichert.",
  },
  en: {
    title: "Games while waiting for AI",
    intro:
      "Every game is always available through Games in the tools menu and runs entirely locally. If an AI task is active, it continues in the background; status and cancellation remain visible. “View result” closes the game when the task is ready.",
    memoryTitle: "Memory",
    memory:
      "Reveal two cards at a time. Matching pairs are removed. You win when all eight pairs have disappeared.",
    minesTitle: "Minesweeper",
    mines:
      "Reveal every safe cell. Numbers show mines in the eight neighbouring cells. Flag suspected mines with Flag or right-click. The first revealed move is safe.",
    game2048Title: "2048",
    game2048:
      "Slide all tiles with arrow keys, WASD, or the direction buttons. Equal numbers merge once per move. Reach the 2048 tile.",
    lightsTitle: "Lights Out",
    lights:
      "A click toggles the selected light and its direct neighbours above, below, left, and right. Turn off the complete 5×5 board. Every generated puzzle is solvable.",
    connectTitle: "Connect Four",
    connect:
      "Choose a column and take turns with the local ZANTO opponent. Four of your own discs horizontally, vertically, or diagonally win.",
    tetrisTitle: "Tetris",
    tetris:
      "Move falling pieces with arrows or WASD. Up rotates in the direction selected by the small ↻/↺ button; Space drops instantly. Full rows disappear. Score, lines, and player profile are stored in a persistent high-score list.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Push every box onto a marked goal across ten levels. Boxes can only be pushed, never pulled. Move with arrows or WASD; Z undoes a move. The record uses the fewest moves per level, then pushes.",
    snakeTitle: "Snake",
    snake:
      "Collect food with arrows or WASD without touching the walls or your body. Space pauses. Each food gives ten points; the ten best scores are saved.",
    stixTitle: "Stix",
    stix: "Use arrows or WASD to draw a line from a safe line and reconnect it. One enclosed side is filled; enemies inside it disappear. You can move along safe lines but never through filled areas. If an enemy touches your unfinished line, or a border enemy catches you, you lose a life. Hold Shift or use Slow to draw slower for double points. Capture 75% to advance; clearing level 20 wins the game. Space pauses; top ten scores are saved. From level 2, field enemies vary their paths and speed; later levels add field and border enemies. Collect stars (+500 points), shields (absorb one hit) and snowflakes (briefly freeze enemies) on safe lines. Captured areas reveal changing background pictures. Each of the 20 levels reveals one of the supplied pixel-art city images. Every third completed level before the finale restores one life, up to five. From level 8, each level starts with a shield. After completing a level, the entire picture is shown without a message. Click the picture or press Enter to continue; after level 20 the victory screen appears.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Eat every small dot in the 19×19 maze to reach the next level. Steer with arrows or WASD; Space pauses. Two ghosts hunt you at first, with more on later levels. Large pellets make them vulnerable for a short time: catch them for extra points. Fruit adds a bonus. Start with three lives, earn more, and carry your score and lives into the next level. The ten best results are saved.",
  },
  fr: {
    title: "Jeux pendant l’attente de l’IA",
    intro:
      "Tous les jeux sont disponibles à tout moment via « Jeux » dans le menu des outils et fonctionnent entièrement en local. Si une tâche d’IA est active, elle continue en arrière-plan ; l’état et l’annulation restent visibles dans le jeu.",
    memoryTitle: "Memory",
    memory:
      "Retourne deux cartes à la fois. Les paires trouvées sont retirées. Tu gagnes quand les huit paires ont disparu.",
    minesTitle: "Démineur",
    mines:
      "Découvre toutes les cases sûres. Les nombres indiquent les mines dans les huit cases voisines. Marque les mines supposées avec « Marquer » ou par clic droit. Le premier coup est toujours sûr.",
    game2048Title: "2048",
    game2048:
      "Fais glisser toutes les tuiles avec les flèches, WASD ou les boutons de direction. Les nombres égaux fusionnent une fois par coup. Le but est la tuile 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Un clic inverse la lumière choisie et ses voisines directes en haut, en bas, à gauche et à droite. Éteins tout le plateau 5×5. Chaque énigme générée a une solution.",
    connectTitle: "Quatre en ligne",
    connect:
      "Choisis une colonne et joue à tour de rôle contre l’adversaire local ZANTO. Quatre pions à toi alignés horizontalement, verticalement ou en diagonale gagnent.",
    tetrisTitle: "Tetris",
    tetris:
      "Déplace les pièces qui tombent avec les flèches ou WASD. La flèche du haut tourne dans le sens choisi avec le petit bouton ↻/↺, Espace pose la pièce aussitôt. Les lignes pleines disparaissent. Score, lignes et profil du joueur sont enregistrés durablement dans un classement.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Pousse toutes les caisses sur les cibles marquées, à travers dix niveaux. Les caisses se poussent mais ne se tirent pas. Flèches ou WASD pour bouger, Z annule un coup. Le record retient le moins de coups par niveau, puis le moins de poussées.",
    snakeTitle: "Snake",
    snake:
      "Ramasse la nourriture avec les flèches ou WASD sans toucher les murs ni ton corps. Espace met en pause. Chaque repas rapporte dix points ; les dix meilleurs résultats sont enregistrés.",
    stixTitle: "Stix",
    stix: "Avec les flèches ou WASD, trace une ligne depuis un bord sûr à travers la surface libre et rejoins une ligne sûre. Le côté séparé est colorié ; les ennemis de ligne qui s’y trouvent disparaissent. Tu ne te déplaces que sur les lignes sûres, jamais à travers les surfaces coloriées. Si un ennemi touche ta ligne inachevée ou si un ennemi de bord t’attrape, tu perds une vie. Maj ou le bouton Lent tracent plus lentement pour des points doublés. 75 % de la surface suffisent pour le niveau suivant ; après le niveau 20, la partie est gagnée. Espace met en pause ; les dix meilleurs résultats sont enregistrés. Dès le niveau 2, les ennemis de surface changent de direction et de vitesse de façon imprévisible ; plus tard, d’autres ennemis de surface et de ligne s’ajoutent. Sur les lignes sûres apparaissent des étoiles (+500 points), des boucliers (arrêtent un coup) et des flocons (figent brièvement les ennemis). Les zones coloriées dévoilent des images de fond changeantes. Une image par niveau : les 20 villes en pixel art fournies. Après chaque troisième niveau réussi avant la finale, tu récupères une vie, cinq au plus. À partir du niveau 8, chaque niveau commence avec un bouclier. Après chaque niveau terminé, l’image entière s’affiche sans message. Clique sur l’image ou appuie sur Entrée pour continuer ; après le niveau 20 vient l’écran de victoire.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Mange tous les petits points du labyrinthe 19×19 pour passer au niveau suivant. Flèches ou WASD pour diriger, Espace met en pause. Deux fantômes te poursuivent au début, d’autres s’ajoutent ensuite. Les gros points les rendent brièvement vulnérables : touche-les alors pour des points bonus. Les fruits rapportent des points en plus. Tu commences avec trois vies, peux en gagner d’autres et gardes points et vies d’un niveau à l’autre. Les dix meilleurs résultats sont enregistrés.",
  },
  es: {
    title: "Juegos mientras esperas a la IA",
    intro:
      "Todos los juegos están disponibles en cualquier momento desde «Juegos» en el menú de herramientas y se ejecutan por completo en local. Si hay una tarea de IA activa, sigue en segundo plano; el estado y la cancelación siguen visibles en el juego.",
    memoryTitle: "Memory",
    memory:
      "Descubre dos cartas cada vez. Las parejas encontradas se retiran. Ganas cuando han desaparecido las ocho parejas.",
    minesTitle: "Buscaminas",
    mines:
      "Descubre todas las casillas seguras. Los números muestran las minas de las ocho casillas vecinas. Marca las minas sospechadas con «Marcar» o con clic derecho. La primera jugada es siempre segura.",
    game2048Title: "2048",
    game2048:
      "Desliza todas las fichas con las flechas, WASD o los botones de dirección. Los números iguales se fusionan una vez por jugada. El objetivo es la ficha 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Un clic cambia la luz elegida y sus vecinas directas de arriba, abajo, izquierda y derecha. Apaga todo el tablero de 5×5. Todos los acertijos generados tienen solución.",
    connectTitle: "Cuatro en raya",
    connect:
      "Elige una columna y juega por turnos contra el rival local ZANTO. Cuatro fichas propias en horizontal, vertical o diagonal ganan.",
    tetrisTitle: "Tetris",
    tetris:
      "Mueve las piezas que caen con las flechas o WASD. La flecha arriba gira en el sentido elegido con el pequeño botón ↻/↺; Espacio deja caer la pieza al instante. Las filas completas desaparecen. Puntos, líneas y perfil del jugador se guardan de forma permanente en una tabla de récords.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Empuja todas las cajas a los objetivos marcados en diez niveles. Las cajas solo se empujan, nunca se arrastran. Flechas o WASD para moverte, Z deshace una jugada. El récord cuenta las menos jugadas por nivel y, en caso de empate, los empujes.",
    snakeTitle: "Snake",
    snake:
      "Recoge comida con las flechas o WASD sin tocar las paredes ni tu cuerpo. Espacio pausa. Cada comida da diez puntos; se guardan los diez mejores resultados.",
    stixTitle: "Stix",
    stix: "Con las flechas o WASD, traza una línea desde un borde seguro a través del área libre y vuelve a unirla con una línea segura. El lado separado se colorea; los enemigos de línea que haya dentro desaparecen. Solo te mueves por líneas seguras, nunca a través de áreas coloreadas. Si un enemigo toca tu línea sin terminar o te atrapa un enemigo de borde, pierdes una vida. Mayús o el botón Lento dibujan más despacio por puntos dobles. El 75 % del área basta para el siguiente nivel; tras el nivel 20 ganas la partida. Espacio pausa; se guardan los diez mejores resultados. Desde el nivel 2, los enemigos del campo cambian de dirección y velocidad de forma imprevisible; más adelante se suman más enemigos de campo y de línea. En las líneas seguras aparecen estrellas (+500 puntos), escudos (detienen un golpe) y copos de nieve (congelan brevemente a los enemigos). Las áreas coloreadas muestran imágenes de fondo cambiantes. Una imagen por nivel: las 20 ciudades en pixel art incluidas. Tras cada tercer nivel superado antes del final recuperas una vida, cinco como máximo. Desde el nivel 8, cada nivel empieza con un escudo. Tras cada nivel completado se muestra la imagen entera sin mensaje. Haz clic en la imagen o pulsa Intro para seguir; después del nivel 20 llega la pantalla de victoria.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Cómete todos los puntos pequeños del laberinto de 19×19 para pasar al siguiente nivel. Flechas o WASD para moverte, Espacio pausa. Al principio te persiguen dos fantasmas; después llegan más. Los puntos grandes los vuelven vulnerables un momento: tócalos entonces para ganar puntos extra. La fruta da puntos adicionales. Empiezas con tres vidas, puedes ganar más y conservas puntos y vidas al cambiar de nivel. Se guardan los diez mejores resultados.",
  },
  it: {
    title: "Giochi durante l’attesa dell’IA",
    intro:
      "Tutti i giochi sono sempre disponibili da «Giochi» nel menu degli strumenti e funzionano interamente in locale. Se è attiva un’attività IA, continua in background; stato e annullamento restano visibili nel gioco.",
    memoryTitle: "Memory",
    memory:
      "Scopri due carte alla volta. Le coppie trovate vengono rimosse. Vinci quando tutte le otto coppie sono sparite.",
    minesTitle: "Campo minato",
    mines:
      "Scopri tutte le caselle sicure. I numeri indicano le mine nelle otto caselle vicine. Segna le mine sospette con «Segna» o con il clic destro. La prima mossa è sempre sicura.",
    game2048Title: "2048",
    game2048:
      "Fai scorrere tutte le tessere con le frecce, WASD o i pulsanti di direzione. I numeri uguali si uniscono una volta per mossa. L’obiettivo è la tessera 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Un clic cambia la luce scelta e le sue vicine dirette sopra, sotto, a sinistra e a destra. Spegni l’intero campo 5×5. Ogni enigma generato è risolvibile.",
    connectTitle: "Quattro in fila",
    connect:
      "Scegli una colonna e gioca a turno contro l’avversario locale ZANTO. Quattro tue pedine in orizzontale, verticale o diagonale vincono.",
    tetrisTitle: "Tetris",
    tetris:
      "Muovi i pezzi che cadono con le frecce o WASD. La freccia su ruota nel verso scelto con il piccolo pulsante ↻/↺, Spazio fa cadere subito il pezzo. Le righe piene spariscono. Punti, righe e profilo del giocatore vengono salvati in modo permanente in una classifica.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Spingi tutte le casse sugli obiettivi segnati in dieci livelli. Le casse si possono solo spingere, non tirare. Frecce o WASD per muoverti, Z annulla una mossa. Il record conta le mosse minime per livello e, a parità, le spinte.",
    snakeTitle: "Snake",
    snake:
      "Raccogli il cibo con le frecce o WASD senza toccare i muri o il tuo corpo. Spazio mette in pausa. Ogni cibo vale dieci punti; i dieci migliori risultati vengono salvati.",
    stixTitle: "Stix",
    stix: "Con le frecce o WASD traccia una linea da un bordo sicuro attraverso l’area libera e ricollegala a una linea sicura. Il lato separato viene colorato; i nemici di linea al suo interno spariscono. Ti muovi solo sulle linee sicure, mai attraverso le aree colorate. Se un nemico tocca la tua linea incompleta o un nemico di bordo ti prende, perdi una vita. Maiusc o il pulsante Lento disegnano più piano per punti doppi. Il 75 % dell’area basta per il livello successivo; dopo il livello 20 la partita è vinta. Spazio mette in pausa; i dieci migliori risultati vengono salvati. Dal livello 2 i nemici del campo cambiano direzione e velocità in modo imprevedibile; più avanti arrivano altri nemici di campo e di linea. Sulle linee sicure compaiono stelle (+500 punti), scudi (parano un colpo) e fiocchi di neve (bloccano per poco i nemici). Le aree colorate mostrano immagini di sfondo sempre diverse. Un’immagine per livello: le 20 città in pixel art fornite. Dopo ogni terzo livello superato prima del finale recuperi una vita, al massimo cinque. Dal livello 8 ogni livello inizia con uno scudo. Dopo ogni livello completato l’immagine intera viene mostrata senza messaggi. Fai clic sull’immagine o premi Invio per continuare; dopo il livello 20 arriva la schermata di vittoria.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Mangia tutti i puntini del labirinto 19×19 per passare al livello successivo. Frecce o WASD per muoverti, Spazio mette in pausa. All’inizio ti inseguono due fantasmi, poi se ne aggiungono altri. I puntini grandi li rendono vulnerabili per poco: toccali allora per punti extra. La frutta dà punti bonus. Parti con tre vite, puoi guadagnarne altre e mantieni punti e vite al cambio di livello. I dieci migliori risultati vengono salvati.",
  },
  pl: {
    title: "Gry na czas oczekiwania na AI",
    intro:
      "Wszystkie gry są zawsze dostępne przez „Gry” w menu narzędzi i działają w pełni lokalnie. Jeśli zadanie AI jest aktywne, działa dalej w tle; stan i anulowanie pozostają widoczne w grze.",
    memoryTitle: "Memory",
    memory:
      "Odkrywaj po dwie karty. Znalezione pary znikają. Wygrywasz, gdy znikną wszystkie osiem par.",
    minesTitle: "Saper",
    mines:
      "Odkryj wszystkie bezpieczne pola. Liczby pokazują miny w ośmiu sąsiednich polach. Oznaczaj podejrzane miny przyciskiem „Oznacz” lub prawym kliknięciem. Pierwszy ruch jest zawsze bezpieczny.",
    game2048Title: "2048",
    game2048:
      "Przesuwaj wszystkie kafelki strzałkami, WASD lub przyciskami kierunku. Równe liczby łączą się raz na ruch. Celem jest kafelek 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Kliknięcie przełącza wybrane światło i jego bezpośrednich sąsiadów powyżej, poniżej, z lewej i z prawej. Zgaś całą planszę 5×5. Każda wygenerowana zagadka ma rozwiązanie.",
    connectTitle: "Cztery w rzędzie",
    connect:
      "Wybierz kolumnę i wrzucaj krążki na zmianę z lokalnym przeciwnikiem ZANTO. Cztery własne krążki w poziomie, pionie lub po przekątnej wygrywają.",
    tetrisTitle: "Tetris",
    tetris:
      "Przesuwaj spadające klocki strzałkami lub WASD. Strzałka w górę obraca w kierunku wybranym małym przyciskiem ↻/↺, spacja od razu upuszcza klocek. Pełne rzędy znikają. Punkty, linie i profil gracza są trwale zapisywane na liście wyników.",
    sokobanTitle: "Sokoban",
    sokoban:
      "W dziesięciu poziomach przesuń wszystkie skrzynie na oznaczone cele. Skrzynie można tylko pchać, nie ciągnąć. Strzałki lub WASD poruszają, Z cofa ruch. Rekord liczy najmniej ruchów na poziom, a przy remisie pchnięcia.",
    snakeTitle: "Snake",
    snake:
      "Zbieraj jedzenie strzałkami lub WASD, nie dotykając ścian ani własnego ciała. Spacja wstrzymuje grę. Każde jedzenie daje dziesięć punktów; dziesięć najlepszych wyników zostaje zapisanych.",
    stixTitle: "Stix",
    stix: "Strzałkami lub WASD prowadź linię od bezpiecznej krawędzi przez wolne pole i połącz ją z powrotem z bezpieczną linią. Odcięta strona zostaje wypełniona; przeciwnicy liniowi w środku znikają. Poruszasz się tylko po bezpiecznych liniach, nigdy przez wypełnione obszary. Jeśli przeciwnik dotknie twojej niedokończonej linii albo złapie cię przeciwnik krawędziowy, tracisz życie. Shift lub przycisk Wolno rysują wolniej za podwójne punkty. 75% pola wystarcza na następny poziom; po poziomie 20 gra jest wygrana. Spacja wstrzymuje grę; dziesięć najlepszych wyników zostaje zapisanych. Od poziomu 2 przeciwnicy w polu nieprzewidywalnie zmieniają kierunek i tempo; później dochodzą kolejni przeciwnicy w polu i na liniach. Na bezpiecznych liniach pojawiają się gwiazdy (+500 punktów), tarcze (pochłaniają jedno trafienie) i płatki śniegu (na chwilę zatrzymują przeciwników). Wypełnione obszary odsłaniają zmieniające się obrazy tła. Jeden obraz na poziom: 20 dostarczonych miast w pixel arcie. Po każdym trzecim ukończonym poziomie przed finałem odzyskujesz jedno życie, najwyżej pięć. Od poziomu 8 każdy poziom zaczyna się z tarczą. Po każdym ukończonym poziomie cały obraz jest pokazywany bez komunikatu. Kliknij obraz lub naciśnij Enter, aby kontynuować; po poziomie 20 pojawia się ekran zwycięstwa.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Zjedz wszystkie małe kropki w labiryncie 19×19, aby przejść do następnego poziomu. Strzałki lub WASD sterują, spacja wstrzymuje grę. Na początku gonią cię dwa duchy, później dochodzą kolejne. Duże kropki czynią je na chwilę bezbronnymi: dotknij ich wtedy, aby zdobyć dodatkowe punkty. Owoce dają premię. Zaczynasz z trzema życiami, możesz zdobyć kolejne i zachowujesz punkty oraz życia przy zmianie poziomu. Dziesięć najlepszych wyników zostaje zapisanych.",
  },
  nl: {
    title: "Spellen tijdens het wachten op de AI",
    intro:
      "Alle spellen zijn altijd beschikbaar via ‘Spellen’ in het gereedschapsmenu en draaien volledig lokaal. Is er een AI-taak actief, dan werkt die op de achtergrond verder; status en annuleren blijven in het spel zichtbaar.",
    memoryTitle: "Memory",
    memory:
      "Draai steeds twee kaarten om. Gevonden paren worden weggehaald. Je wint als alle acht paren verdwenen zijn.",
    minesTitle: "Mijnenveger",
    mines:
      "Open alle veilige vakjes. Getallen tonen de mijnen in de acht buurvakjes. Markeer vermoede mijnen met ‘Markeren’ of met de rechtermuisknop. De eerste zet is altijd veilig.",
    game2048Title: "2048",
    game2048:
      "Schuif alle tegels met de pijltoetsen, WASD of de richtingsknoppen. Gelijke getallen smelten één keer per zet samen. Het doel is de tegel 2048.",
    lightsTitle: "Lights Out",
    lights:
      "Een klik schakelt het gekozen licht en zijn directe buren boven, onder, links en rechts om. Doe het hele 5×5-veld uit. Elke gemaakte puzzel is oplosbaar.",
    connectTitle: "Vier op een rij",
    connect:
      "Kies een kolom en speel om beurten tegen de lokale ZANTO-tegenstander. Vier eigen schijven horizontaal, verticaal of diagonaal winnen.",
    tetrisTitle: "Tetris",
    tetris:
      "Beweeg de vallende blokken met de pijltoetsen of WASD. Pijl omhoog draait in de richting die met het kleine ↻/↺-knopje is gekozen, spatie laat meteen vallen. Volle rijen verdwijnen. Punten, lijnen en spelersprofiel worden blijvend in een scorelijst bewaard.",
    sokobanTitle: "Sokoban",
    sokoban:
      "Duw in tien levels alle kisten op de gemarkeerde doelen. Kisten kun je alleen duwen, niet trekken. Pijltoetsen of WASD bewegen, Z maakt een zet ongedaan. Het record telt de minste zetten per level, bij gelijkspel de duwen.",
    snakeTitle: "Snake",
    snake:
      "Verzamel voer met de pijltoetsen of WASD zonder muren of je eigen lijf te raken. Spatie pauzeert. Elk voer levert tien punten op; de tien beste resultaten worden bewaard.",
    stixTitle: "Stix",
    stix: "Trek met de pijltoetsen of WASD een lijn vanaf een veilige rand door het vrije veld en verbind die weer met een veilige lijn. De afgesneden kant wordt ingekleurd; lijnvijanden daarin verdwijnen. Je beweegt alleen over veilige lijnen, nooit door ingekleurde vlakken. Raakt een vijand je onafgemaakte lijn of pakt een randvijand je, dan verlies je een leven. Shift of de knop Langzaam tekenen langzamer voor dubbele punten. 75% van het veld is genoeg voor het volgende level; na level 20 is het spel gewonnen. Spatie pauzeert; de tien beste resultaten worden bewaard. Vanaf level 2 veranderen de veldvijanden onvoorspelbaar van richting en tempo; later komen er meer veld- en lijnvijanden bij. Op veilige lijnen verschijnen sterren (+500 punten), schilden (vangen één treffer op) en sneeuwvlokken (zetten vijanden even stil). Ingekleurde vlakken tonen wisselende achtergrondbeelden. Eén beeld per level: de 20 meegeleverde pixelart-steden. Na elk derde gehaalde level vóór de finale krijg je een leven terug, hoogstens vijf. Vanaf level 8 begint elk level met een schild. Na elk voltooid level wordt het hele beeld zonder melding getoond. Klik op het beeld of druk op Enter om verder te gaan; na level 20 volgt het overwinningsscherm.",
    pacmanTitle: MAZE_GAME_TITLE,
    pacman:
      "Eet alle kleine stippen in het 19×19-doolhof op om naar het volgende level te gaan. Pijltoetsen of WASD sturen, spatie pauzeert. Eerst jagen twee spoken op je, later komen er meer bij. Grote stippen maken ze even kwetsbaar: raak ze dan aan voor extra punten. Fruit levert bonuspunten op. Je begint met drie levens, kunt er meer verdienen en houdt punten en levens bij een nieuw level. De tien beste resultaten worden bewaard.",
  },
};
