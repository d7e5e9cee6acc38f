import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, it } from "vitest";

// The built page's first script holds the first screen's code only: the dialogs and workspaces
// come with the chunk that loads on first use or in idle time. A view named by a feature's index
// must not arrive with the first screen because the first screen imports that index. Each view is
// recognised by a class name only it draws, a workspace's logic by a text only it writes.

const ASSETS = fileURLToPath(new URL("../../build/web/assets", import.meta.url));

const LATER_PARTS = [
  ["the new-chat dialog", "new-chat-actions"],
  ["the branch manager", "branch-checkpoint-form"],
  ["the chat overview", "chat-overview-cards"],
  ["the chat overview's texts", "Es werden nur Chats mit mindestens einer Spielernachricht"],
  ["the profile editor", "profile-editor-label"],
  ["the settings' data-protection section", "security-buttons"],
  ["the theater workspace with its turn engine", "theater-workspace"],
  ["the lorebook's online account link", "Die App-Verbindung wurde widerrufen"],
  ["the proofreader with its answer check", "INVALID_PROOFREADING_RESPONSE"],
  ["the draft enhancer with its answer check", "INVALID_PLAYER_DRAFT_ENHANCEMENT"],
  ["the message rewrite with its answer check", "The model returned the unchanged message"],
  ["the backup's export and import", "The backup has no version text."],
  ["the story-so-far workspace", "storyline-statistics"],
  ["the story-so-far workspace's texts", "Gespeicherte bisherige Handlung"],
  ["the story update run with its failure texts", "Die Text-KI hat keinen Zusammenfassungstext"],
  ["the settings' story section texts", "Weiches Wortziel statt harter Zeichengrenze"],
  ["the scene book's drafting tools", "Rewrite the following text completely"],
  ["the lorebook's draft generator", "LORE_NOT_EXPANDED"],
  ["the input mode's settings and help texts", "Eingabemethode: klassisch oder streng"],
  ["voice typing's settings and failure messages", "Lasse die Windows- und H-Taste los"],
  ["the model family block's and directory's texts", "Modell- und Familienverzeichnis"],
  ["the outside-service policy's messages", "Remote services are allowed over HTTPS only."],
  ["the speech output's channel", "zanto_tts"],
  ["a reply's turn notes", "The latest human contribution is visible scene narration"],
  ["the role-play prompt's rules", "Dies ist ein fiktives, immersives Rollenspiel."],
  ["the free chat's prompt", "Dies ist kein Rollenspiel. Antworte als KI-Assistent"],
] as const;

// German and English are the first screen's languages. Every other language's texts of the
// tables below are chunks of their own, each with one table in one language only, so a page in
// one of them loads its own texts and nothing of the others. Each is recognised by a text of its
// table (the build writes ASCII, so the marks are plain ASCII).
const TABLES = [
  "base",
  "data-protection",
  "tool bar",
  "chat control layout",
  "input mode",
  "profile file",
  "chat screen",
  "branch",
  "branch manager",
] as const;

const LATER_LANGUAGES = [
  [
    "French",
    [
      "Ceci est un chat de groupe. Qui doit commencer ?",
      "Protection par mot de passe et",
      "actions principales, histoire, sortie et",
      "interface habituelle. Les trois variantes",
      "Le texte complet du joueur est transmis tel quel",
      "Le fichier de profil contient uniquement les",
      "Commence une conversation normale, pose une",
      "Supprimer cette branche avec ses propres",
      "points de sauvegarde, le maximum possible.",
    ],
  ],
  [
    "Spanish",
    [
      "Elegir carpeta de modelos",
      "Desbloquear copia de seguridad",
      "Todas las herramientas visibles, ordenadas en",
      "con filas separadas para",
      "importante es necesaria antes del primer chat",
      "El perfil es demasiado grande para un archivo",
      "haz una pregunta o trabajad juntos",
      "Eliminar esta rama junto con sus propios",
      "Los puntos de control congelan los mensajes",
    ],
  ],
  [
    "Italian",
    [
      "(Oppure scrivi tu il primo messaggio",
      "Protezione con password e crittografia",
      "Tutti gli strumenti visibili, ordinati per",
      "Il design attuale di ZANTO, con righe separate",
      "Le virgolette doppie segnano il parlato",
      "Il file di profilo contiene solo i nomi delle",
      "Inizia una normale conversazione, fai una",
      "Eliminare questo ramo con i suoi checkpoint?",
      "I checkpoint congelano i messaggi e la trama",
    ],
  ],
  [
    "Polish",
    [
      "Plik wykonywalny KoboldCpp",
      "Zaszyfrowana kopia zapasowa",
      "po kolei, z zawijaniem wierszy.",
      "Klasyczny zachowuje dotychczasowy interfejs.",
      "tekst gracza jest przekazywany bez zmian",
      "pojedynczy plik profilu. Wybierz ponownie",
      "zadaj pytanie albo pracujcie razem nad",
      "wraz z jej punktami kontrolnymi?",
      "jeden, zanim zapiszesz kolejny.",
    ],
  ],
  [
    "Dutch",
    [
      "Dit is een groepschat. Wie moet beginnen?",
      "Wachtwoordbeveiliging instellen",
      "Deze keuze ordent alleen de extra",
      "Klassiek behoudt de vertrouwde interface.",
      "Dubbele aanhalingstekens markeren spraak",
      "Het profiel is te groot voor een afzonderlijk",
      "Begin een gewoon gesprek, stel een vraag of",
      "Deze tak inclusief zijn eigen checkpoints",
      "Checkpoints bevriezen de berichten en de",
    ],
  ],
] as const;

async function scripts(): Promise<{ first: string; later: string[] }> {
  const page = await readFile(join(ASSETS, "..", "index.html"), "utf8");
  const entry = /<script type="module"[^>]* src="\.\/assets\/([^"]+\.js)"/.exec(page)?.[1];
  if (entry === undefined) throw new Error("the built page names no module script");
  const others = (await readdir(ASSETS)).filter((name) => name.endsWith(".js") && name !== entry);
  const later = await Promise.all(others.map((name) => readFile(join(ASSETS, name), "utf8")));
  return { first: await readFile(join(ASSETS, entry), "utf8"), later };
}

it.each(LATER_PARTS)("loads %s after the first screen", async (_part, mark) => {
  const { first, later } = await scripts();
  // Whole scripts would fill the report: only whether each holds the view is compared.
  expect({ first: first.includes(mark), later: later.join("\n").includes(mark) }).toEqual({
    first: false,
    later: true,
  });
});

it.each(LATER_LANGUAGES)(
  "loads the %s texts of each table as a chunk of that table and language alone",
  async (_language, marks) => {
    const { first, later } = await scripts();
    const allMarks = LATER_LANGUAGES.flatMap(([, languageMarks]) => languageMarks);
    const placed = marks.map((mark, index) => {
      const chunks = later.filter((script) => script.includes(mark));
      return {
        table: TABLES[index],
        first: first.includes(mark),
        chunks: chunks.length,
        others: chunks.flatMap((chunk) =>
          allMarks.filter((other) => other !== mark && chunk.includes(other)),
        ),
      };
    });
    expect(placed).toEqual(TABLES.map((table) => ({ table, first: false, chunks: 1, others: [] })));
  },
);
